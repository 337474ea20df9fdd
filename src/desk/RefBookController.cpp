#include "desk/RefBookController.h"

namespace vk {

VK_TYPE_NO_FIELDS(RefBookController, Component);

}  // namespace vk
