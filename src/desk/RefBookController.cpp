#include "desk/RefBookController.h"

namespace vk {

VK_TYPE(RefBookController, Component);

}  // namespace vk
