#pragma once
// The web service's sign-in, in its local form: no service is configured, so no sign-in request is sent and
// no reply arrives; the status stays empty for the run, which tells the day selection that there is no
// account whose progress could be restored.

#include <string>

#include "contracts/IFW_SignInApi.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class FW_SignInApi : public PersistentBaseSingleton<FW_SignInApi>, public IFW_SignInApi {
public:
    // The status of the last good sign-in reply: "register", "login" or "new_membership"; empty before one.
    static inline std::string SignInStateText;

    std::string SignInState() const override { return SignInStateText; }
};

}  // namespace vk
