/*
 * Keeps the list of enabled canvases, fits the root ones to the screen and gathers what their
 * elements draw into one list per frame. Enabling a canvas registers it and attaches the shared
 * frame handler, which either builds the frame's draw list or just refreshes. A build runs in a
 * fixed order: root canvases are resized, pending layouts run, and then each hierarchy is walked
 * for draw items, so the items see settled rectangles. The canvas list, screen source and cached
 * draw list share one static state, which an engine reset replaces.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"

namespace vk {

VK_TYPE(Canvas, Component, renderMode, sortingOrder);
VK_ENUM(CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera);

namespace {
struct CanvasState {
    std::vector<Ref<Canvas>> canvases;  // in the order they were enabled
    std::function<Vector2()> screenSource;
    CanvasDrawList frameList;
    std::int64_t frameListFrame = -1;  // the frame frameList was built in
    bool collects = true;
};

CanvasState& State() {
    static CanvasState state;
    return state;
}

// The comma expression turns the registration into an initializer, so the hook is added during
// static initialization. A reset also drops the screen source, which must then be set again.
const bool g_resetHook = (Engine::AddResetHook([] { State() = CanvasState{}; }), true);

// Bit for bit: a root canvas is fitted to the screen twice a frame, and a rect's setter places its whole
// subtree again, which the layout rebuild right after does anyway.
bool SameBits(Vector2 a, Vector2 b) {
    // Unlike ==, this treats a NaN as equal to itself and 0 as different from -0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Appends an object's own graphics before those of its children, which gives back-to-front order.
// The context is passed by value, so a mask clips its own object and everything below it but not
// its siblings. An inactive object hides its whole subtree.
void CollectGraphics(const Transform& t, CanvasDrawList& list, UIDrawContext context) {
    const GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    for (RectMask2D* mask : go.GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        Rect r = EnsureRectTransform(const_cast<GameObject&>(go)).worldRect();
        // The first mask sets the clip and further ones narrow it: spans 0 to 100 and 50 to 150
        // leave 50 to 100.
        context.clipRect = context.clipped ? Rect::Intersect(context.clipRect, r) : r;
        context.clipped = true;
    }
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled()) g->AppendDrawItems(list, context);
    for (const Transform* child : t.children()) CollectGraphics(*child, list, context);
}
}  // namespace

// The search starts at the parent, so the canvas itself doesn't count. Canvases above that are
// disabled or about to be destroyed are passed over, which lets a nested canvas become a root.
bool Canvas::isRootCanvas() const {
    // Asked for every canvas several times a frame: the components are looked at in place.
    for (Transform* p = transform().parent(); p; p = p->parent())
        for (const auto& c : p->gameObject().components())
            if (auto* canvas = ComponentAs<Canvas>(c.get());
                canvas && !canvas->IsDestroyRequested() && canvas->enabled())
                return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ScaleFor(screenSize());
    return 1;
}

RectTransform& Canvas::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

// Leaves a nested canvas's rect alone. For a root, a 1280x720 screen at scale 2 gives a size of
// 640x360, a local scale of 2 and a position of (640, 360), so the scaled rect covers the screen
// exactly.
void Canvas::Refresh() {
    RectTransform& rt = rectTransform();
    if (isRootCanvas()) {
        Vector2 screen = screenSize();
        float scale = scaleFactor();
        // The canvas covers the screen: canvas units times the scale are screen pixels.
        const Vector2 centre{0.5f, 0.5f};
        if (!SameBits(rt.anchorMin(), centre)) rt.SetAnchorMin(centre);
        if (!SameBits(rt.anchorMax(), centre)) rt.SetAnchorMax(centre);
        if (!SameBits(rt.pivot(), centre)) rt.SetPivot(centre);
        if (!SameBits(rt.sizeDelta(), screen / scale)) rt.SetSizeDelta(screen / scale);
        transform().SetLocalScale({scale, scale, 1});
        transform().SetLocalRotation({});
        transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    }
}

void Canvas::CollectDrawItems(CanvasDrawList& list) const {
    UIDrawContext context;
    context.sortingOrder = sortingOrder;
    context.renderMode = renderMode;
    CollectGraphics(transform(), list, context);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : State().canvases)
        if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            out.push_back(canvas);
    // The sort must be stable, or canvases with equal sortingOrder could lose the order in which
    // they were enabled and swap places on screen.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) c->Refresh();
    // Runs after the loop so that size changes made by Refresh are laid out in this same call.
    LayoutChangeTracker::RunPending();
}

void Canvas::BuildDrawList(CanvasDrawList& list) {
    ForceUpdateCanvases();
    list.Clear();
    for (Canvas* c : RootCanvases()) c->CollectDrawItems(list);
}

const CanvasDrawList& Canvas::frameDrawList() {
    return State().frameList;
}

const CanvasDrawList& Canvas::BuildFrameDrawList() {
    CanvasState& s = State();
    // The stored frame begins at -1, so the first request builds. Changes made after the frame's
    // build show up in the next frame's list.
    if (s.frameListFrame != Time::FrameCount()) {
        BuildDrawList(s.frameList);
        s.frameListFrame = Time::FrameCount();
    }
    return s.frameList;
}

void Canvas::SetCollectsDrawItems(bool collects) {
    State().collects = collects;
}

Vector2 Canvas::screenSize() {
    const auto& source = State().screenSource;
    return source ? source() : Vector2{1280, 720};
}

void Canvas::SetScreenSizeSource(std::function<Vector2()> source) {
    State().screenSource = std::move(source);
}

void Canvas::OnEnable() {
    auto& list = State().canvases;
    // Removing an existing entry first prevents duplicates and moves a re-enabled canvas to the
    // end, on top of others with the same sortingOrder. Dead references are cleared along the way.
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    list.emplace_back(this);
    UIFrame::EnsureAttached([] {
        // The flag is read on each run, so SetCollectsDrawItems also works after the handler is
        // attached.
        if (State().collects)
            BuildFrameDrawList();
        else
            ForceUpdateCanvases();
    });
}

void Canvas::OnDisable() {
    std::erase_if(State().canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

}  // namespace vk
