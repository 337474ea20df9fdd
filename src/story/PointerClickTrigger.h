#pragma once
// A click entry on an interface element that is no button: an answer option's bubble text. Code adds and
// removes listeners while the options are up; data may wire calls too.

#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class PointerClickTrigger : public Component, public IPointerClickHandler {
public:
    PointerClickTrigger() = default;
    PointerClickTrigger(const PointerClickTrigger&) = default;

    UIEvent<> onPointerClick;

    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
};

}  // namespace vk
