#pragma once
// The web service's sign-in as the day selection sees it: the status of the last sign-in reply tells a new
// player from one who has played before on another installation. The online front's FW_SignInApi
// implements it; find it with FindSceneService (none: no sign-in happened).

#include <string>

#include "core/SceneService.h"

namespace vk {

class IFW_SignInApi {
public:
    static constexpr const char* SignInStatus_Register = "register";
    static constexpr const char* SignInStatus_Login = "login";
    static constexpr const char* SignInStatus_NewMemberShip = "new_membership";

    virtual ~IFW_SignInApi() = default;

    // The status of the last sign-in reply; empty before one arrived.
    virtual std::string SignInState() const = 0;
};

}  // namespace vk
