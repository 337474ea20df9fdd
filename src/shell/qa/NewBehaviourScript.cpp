#include "shell/qa/NewBehaviourScript.h"

namespace vk {

VK_TYPE_NO_FIELDS(NewBehaviourScript, Component);

}  // namespace vk
