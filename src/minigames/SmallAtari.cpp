#include "minigames/SmallAtari.h"

namespace vk {

VK_TYPE(SmallAtari, Component, GuideBorder);

}  // namespace vk
