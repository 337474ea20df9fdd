#pragma once
// The player's web profile (coin balance, progress recorded at the service), fetched after the sign-in of a
// known player and handed to the coin wallet. Refused while an update is forced. A profile whose values
// cannot be the service's (a negative balance, an overlong support id) is refused as a whole.

#include <functional>
#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"
#include "online/FW_WebRecords.h"

namespace vk {

class FW_ProfileApi : public PersistentBaseSingleton<FW_ProfileApi> {
    VK_REFLECTABLE;

public:
    using FinishAction = std::function<void(const RootObjectProfile* profile)>;
    static constexpr std::size_t MaxSupportIdLength = 64;

    void Init(bool useSamplePlayerInfo);
    void Init(FinishAction finishAction, bool useSamplePlayerInfo);
    std::string GetContent();
    void SendRequest();
    void ParseRequestResultJson();
    bool DuringWork() const { return _duringWork; }

    // Why the service's values cannot be taken; empty when they can.
    static std::string RefusalOf(const Profile& profile);

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);
    void Finish(const RootObjectProfile* profile);

    static inline std::string _jsonStringCreated;
    std::string _apiUrl;
    std::string _resultJson;
    bool _useSamplePlayerInfo = false;
    bool _duringWork = false;
    FinishAction _finishAction;
};

}  // namespace vk
