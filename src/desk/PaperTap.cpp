/*
 * Fires onTap for a click released at most _maxMovePixels from where it was pressed.
 */
#include "desk/PaperTap.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace vk {

VK_TYPE(PaperTap, Component, onTap, _maxMovePixels);

void PaperTap::OnPointerClick(PointerEventData& data) {
    if ((data.position - data.pressPosition).Magnitude() > _maxMovePixels) return;
    onTap.Invoke();
}

}  // namespace vk
