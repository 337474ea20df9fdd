#pragma once
// The games-service sign-in, started once per run after the launch. The desktop has no games service: the
// sign-in does nothing there, except in test mode with a web service configured, where the developers'
// substitute panel (MyEditorLoginService) asks for a user id. A success stores the user id as the web
// service's token and starts the web sign-in; a failure grants the first-open reward locally.

#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PlatformLoginManager : public PersistentBaseSingleton<PlatformLoginManager> {
    VK_REFLECTABLE;

public:
    static constexpr const char* Analytics_LoginDecision_FirstOpen_Key = "Analytics_LoginDecision_FirstOpen";

    void Login();
    void PlatformLogin();
    void LogOut();
    void LoginSuccess(const std::string& userId, const std::string& email);
    void LoginFailed();
    bool IsAuthenticatedBefore() const;
    bool IsAuthenticatedNow() const { return _isAuthenticatedNow; }
    int LoginCalls() const { return _loginCalls; }

private:
    void OnDevelopmentDecision(bool agreed);
    static void ReportFirstDecision(const char* eventName);

    int _loginCalls = 0;
    bool _isAuthenticatedNow = false;
};

}  // namespace vk
