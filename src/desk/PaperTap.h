#pragma once
// A tap on a paper lying on the desk: the press and the release on the paper with the pointer moved no more
// than a few pixels. Papers are dragged by the drag manager, so a plain click would also fire after a drag.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class PaperTap : public Component, public IPointerClickHandler {
    VK_REFLECTABLE;

public:
    PaperTap() = default;
    PaperTap(const PaperTap&) = default;

    UIEvent<> onTap;
    float _maxMovePixels = 10;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace vk
