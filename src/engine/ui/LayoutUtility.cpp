/*
 * Answers what size a layout should use for a rect by polling the layout elements on its object.
 * All three sizes go through one shared selection, which differs only in the getter passed in.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
template <typename F>
float Property(const RectTransform& rect, float fallback, F&& get) {
    int bestPriority = -1000000;
    float best = fallback;
    bool any = false;
    for (const auto& c : rect.gameObject().components()) {
        if (c->IsDestroyRequested() || !c->enabled()) continue;
        auto* element = ComponentAs<const ILayoutElement>(c.get());
        if (!element) continue;
        float v = get(*element);
        // A negative value means no opinion, so it drops out before priorities are compared: -1 at
        // priority 1 and 30 at priority 0 give 30.
        if (v < 0) continue;
        int priority = element->layoutPriority();
        if (!any || priority > bestPriority) {
            best = v;
            bestPriority = priority;
            any = true;
        } else if (priority == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = Property(rect, 0, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); });
    // Keeps the preferred size from falling below the minimum: a minimum of 50 with a preferred 30
    // gives 50.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    // One enabled element with the flag is enough, whatever the others on the object say.
    for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace vk
