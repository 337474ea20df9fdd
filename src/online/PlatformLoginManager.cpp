#include "online/PlatformLoginManager.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(PlatformLoginManager, Component);

void PlatformLoginManager::Login() {
    Log::Info("Start Login in PlatformLoginManager");
    ++_loginCalls;
    PlatformLogin();
}

void PlatformLoginManager::PlatformLogin() {
    Log::Info("#g# no games service on this platform: nothing to sign in to");
}

}  // namespace vk
