#include "desk/FingerprintSystem.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(FingerprintSystem, Component);

}  // namespace vk
