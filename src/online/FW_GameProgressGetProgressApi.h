#pragma once
// The download of the progress saved at the web service, asked for by the day selection on the first start
// after an installation. One request at a time; refused while an update is forced. While no service is
// configured nothing is sent and no reply comes back.

#include <string>

#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FW_GameProgressGetProgressApi : public PersistentBaseSingleton<FW_GameProgressGetProgressApi>,
                                      public IFW_GameProgressGetProgressApi {
    VK_REFLECTABLE;

public:
    static constexpr const char* ApiPath = "/core/api/game-progress/get-progress";

    void Init(FinishAction finishAction) override;
    std::string GetContent();
    void SendRequest();
    void ParseRequestResultJson();
    bool DuringWork() const { return _duringWork; }

    // The reply's handling: a reply without success reaches the caller as none.
    void OnReply(const RootGameProgressGetProgress* reply);

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);

    static inline std::string _jsonStringCreated;
    std::string _resultJson;
    bool _duringWork = false;
    FinishAction _finishAction;
};

}  // namespace vk
