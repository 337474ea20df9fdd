#pragma once
// What the settings page's sign-in row asks of the games-service sign-in: the stored decision, signing in and
// signing out.

#include <string>

namespace vk {

class IPlatformLogin {
public:
    virtual ~IPlatformLogin() = default;
    // The stored decision: "Yes", "No" (the default) or whatever else a preference holds.
    virtual std::string AcceptPlatformLogin() const = 0;
    virtual void Login() = 0;
    // Marks the player signed out and stores "No".
    virtual void LogOut() = 0;
};

}  // namespace vk
