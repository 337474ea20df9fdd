#pragma once
// A clickable widget: a left click while interactable calls the onClick listeners.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace vk
