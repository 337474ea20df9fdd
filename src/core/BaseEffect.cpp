#include "core/BaseEffect.h"

namespace vk {

VK_TYPE(BaseEffect, Component, _isEnabled);
VK_METHODS(BaseEffect, Activate, Deactivate);

}  // namespace vk
