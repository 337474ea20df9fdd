#pragma once
// The base of the interactive widgets: interactable, and a colour tint on a target graphic for the normal,
// highlighted (hovered), pressed and disabled states.

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace vk {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    VK_REFLECTABLE;

public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint };

    Selectable() = default;
    Selectable(const Selectable&) = default;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // when empty, the graphic on the same object

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and no canvas group above turns interaction off.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();
    Graphic* graphic() const;

private:
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace vk
