#pragma once
// The games-service sign-in, started once per run after the launch. The desktop has no games service, so the
// sign-in does nothing here; the stored decision and the web-service token stay as they are.

#include "core/PersistentBaseSingleton.h"

namespace vk {

class PlatformLoginManager : public PersistentBaseSingleton<PlatformLoginManager> {
public:
    static constexpr const char* Analytics_LoginDecision_FirstOpen_Key = "Analytics_LoginDecision_FirstOpen";

    void Login();
    void PlatformLogin();
    int LoginCalls() const { return _loginCalls; }

private:
    int _loginCalls = 0;
};

}  // namespace vk
