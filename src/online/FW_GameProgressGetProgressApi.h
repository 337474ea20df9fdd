#pragma once
// The download of the progress saved at the web service, in its local form: the request is built and handed
// to the requester, whose send step sends nothing while no service is configured, so no reply comes back.
// One request at a time; a second one while the first is under way is refused.

#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class FW_GameProgressGetProgressApi : public PersistentBaseSingleton<FW_GameProgressGetProgressApi>,
                                      public IFW_GameProgressGetProgressApi {
public:
    static constexpr const char* ApiPath = "/core/api/game-progress/get-progress";

    void Init(FinishAction finishAction) override;
    bool DuringWork() const { return _duringWork; }

    // The reply's handling: a reply without success reaches the caller as none.
    void OnReply(const RootGameProgressGetProgress* reply);

private:
    bool _duringWork = false;
    FinishAction _finishAction;
};

}  // namespace vk
