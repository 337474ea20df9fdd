/*
 * Turns pointer events and the interactable flag into one of four states and tints a graphic to
 * match. The handlers only record hover and press, then call ApplyState, which works the state out
 * anew from those flags and IsInteractable. Subclasses that override a handler must call the base
 * one to keep the tint right.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace vk {

VK_TYPE(ColorBlock, ColorBlock, normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier);
VK_TYPE(Selectable, Component, transition, colors, targetGraphic, _interactable);
VK_METHODS(Selectable, SetInteractable);
VK_ENUM(Selectable::Transition, None, ColorTint);

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority: disabled hides a press, and a press hides the hover. Releasing the
// button while still over the widget therefore gives Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyState() {
    Graphic* g = graphic();
    // With no graphic or with Transition::None the last tint is left as it was.
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    float m = colors.colorMultiplier;
    // Alpha is scaled as well: a multiplier of 0.5 turns the default disabled alpha of 0.5 into
    // 0.25.
    g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyState();
}
void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pressed = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pressed = false;
    ApplyState();
}

void Selectable::OnDisable() {
    // Forgetting both flags keeps a widget disabled in mid-press from coming back pressed or
    // hovered.
    _hovered = _pressed = false;
    ApplyState();
}

}  // namespace vk
