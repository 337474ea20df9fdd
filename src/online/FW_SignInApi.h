#pragma once
// The web service's sign-in, started by the platform sign-in with the player's user id as the token. The
// reply tells a new player ("register") from a known one ("login", "new_membership"), carries the version
// list and the player's support id; for a known player the profile follows 0.5 s later and goes to the coin
// wallet. A failed sign-in, or a reply without success, grants the first-open reward locally. While no
// service is configured nothing is sent: the status stays empty for the run.

#include <string>

#include "contracts/IFW_SignInApi.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class FW_SignInApi : public PersistentBaseSingleton<FW_SignInApi>, public IFW_SignInApi {
    VK_REFLECTABLE;

public:
    static constexpr std::size_t MaxSupportIdLength = 64;
    static constexpr float CloudDataDelaySeconds = 0.5f;
    // The status of the last good sign-in reply: "register", "login" or "new_membership"; empty before one.
    static inline std::string SignInStateText;

    std::string SignInState() const override { return SignInStateText; }

    void Init() { Init(false, false, false); }
    void Init(bool useSamplePlayerInfo) { Init(useSamplePlayerInfo, false, false); }
    void Init(bool useSamplePlayerInfo, bool reassignDataIfUserWasLogin, bool thisIsNewAcountIfUserWasLogin);
    std::string GetContent();
    void SendRequest();
    void ParseRequestResultJson();
    void LoadCloudData(float delay);
    bool DuringWork() const { return _duringWork; }

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);
    Routine IELoadCloudData(float delay);
    static void GiveFirstReward();

    static inline std::string _jsonStringCreated;
    std::string _apiUrl;
    std::string _resultJson;
    bool _duringWork = false;
    bool _useSamplePlayerInfo = false;
    bool _reassignDataIfUserWasLogin = false;
    bool _thisIsNewAcountIfUserWasLogin = false;
};

}  // namespace vk
