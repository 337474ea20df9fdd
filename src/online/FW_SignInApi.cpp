#include "online/FW_SignInApi.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_SignInApi, Component);

namespace {
// The status lasts for one run of the program.
const bool kResetHook = (Engine::AddResetHook([] { FW_SignInApi::SignInStateText.clear(); }), true);
}  // namespace

}  // namespace vk
