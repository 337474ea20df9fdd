#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
bool TakesPartInLayout(const GameObject& go) {
    for (const auto& c : go.components())
        if (ComponentAs<ILayoutElement>(c.get()) || ComponentAs<ILayoutController>(c.get())) return true;
    return false;
}

// The active objects below `t` that have a layout element or controller, parents first (most UI objects
// have neither, and each is visited four times per rebuild).
void CollectPreOrder(Transform& t, std::vector<GameObject*>& out) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (TakesPartInLayout(t.gameObject())) out.push_back(&t.gameObject());
    for (Transform* c : t.children()) CollectPreOrder(*c, out);
}

template <typename I, typename F>
void ForEach(GameObject& go, F&& f) {
    for (const auto& c : go.components()) {
        if (c->IsDestroyRequested() || !c->enabled()) continue;
        if (auto* i = ComponentAs<I>(c.get())) f(*i);
    }
}

// Fitters size the object before its group places the children in that size.
void RunControllers(GameObject& go, int axis) {
    auto run = [axis](ILayoutController& c) { axis == 0 ? c.SetLayoutHorizontal() : c.SetLayoutVertical(); };
    for (const auto& c : go.components())
        if (!c->IsDestroyRequested() && c->enabled() && ComponentAs<ContentSizeFitter>(c.get()))
            run(*ComponentAs<ILayoutController>(c.get()));
    for (const auto& c : go.components())
        if (!c->IsDestroyRequested() && c->enabled() && !ComponentAs<ContentSizeFitter>(c.get()))
            if (auto* ctl = ComponentAs<ILayoutController>(c.get())) run(*ctl);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<GameObject*> order;
    CollectPreOrder(root.transform(), order);
    LayoutChangeTracker::CountRebuild(static_cast<int>(order.size()));
    // The sizes the controllers set are the layout's own, not changes to lay out again.
    struct Laying {
        bool outer = !LayoutChangeTracker::laying();
        Laying() { LayoutChangeTracker::SetLaying(true); }
        ~Laying() {
            if (outer) LayoutChangeTracker::SetLaying(false);
        }
    } laying;
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            ForEach<ILayoutElement>(**it, [axis](ILayoutElement& e) {
                axis == 0 ? e.CalculateLayoutInputHorizontal() : e.CalculateLayoutInputVertical();
            });
        for (GameObject* go : order) RunControllers(*go, axis);
    }
    root.UpdateTransform();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    LayoutChangeTracker::MarkChanged(rect);
}

}  // namespace vk
