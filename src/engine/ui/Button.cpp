/*
 * Registers the click event for reflection and invokes it only for left clicks while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Button, Selectable, onClick);

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace vk
