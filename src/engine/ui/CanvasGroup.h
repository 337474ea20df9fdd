#pragma once
// Fades a whole panel and switches its interaction and hit-testing off without touching each widget.

#include "engine/object/Component.h"

namespace vk {

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // For data bindings (buttons, animation events).
    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool on) { interactable = on; }

    // The product of the alphas of the enabled groups on the object and its parents.
    static float EffectiveAlpha(const GameObject& go);
    // False when an enabled group on the object or a parent turns interaction off.
    static bool AllowsInteraction(const GameObject& go);
    // False when an enabled group on the object or a parent lets pointers through.
    static bool BlocksRaycasts(const GameObject& go);
};

}  // namespace vk
