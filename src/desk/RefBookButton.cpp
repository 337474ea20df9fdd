#include "desk/RefBookButton.h"

namespace vk {

VK_TYPE(RefBookButton, Component, ClickEvent);

}  // namespace vk
