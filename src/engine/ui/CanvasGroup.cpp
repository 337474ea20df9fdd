/*
 * Combines the settings of all enabled groups that apply to an object. Each query passes a
 * callback to one shared walk, which climbs from the object to the root and ends early when the
 * callback returns false or a group ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CanvasGroup, Component, alpha, interactable, blocksRaycasts, ignoreParentGroups);
VK_METHODS(CanvasGroup, SetAlpha, SetInteractable);

namespace {
// Walks the groups from the object up, stopping after one that ignores its parents.
template <typename F>
void ForEachGroup(const GameObject& go, F&& f) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // Only noted here and acted on after the loop, so other groups on the same object
            // still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Nested groups multiply: 0.5 under 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    // The assignment doubles as the callback's result, so the first group that says no ends the
    // walk. Without groups the answer stays true.
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace vk
