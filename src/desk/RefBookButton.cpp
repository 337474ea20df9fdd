/*
 * Registers the button type with its click event for reflection.
 */
#include "desk/RefBookButton.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookButton, Component, ClickEvent);

}  // namespace vk
