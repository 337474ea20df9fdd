#include "shell/ShowFPS.h"

namespace vk {

VK_TYPE(ShowFPS, Component, _label);

}  // namespace vk
