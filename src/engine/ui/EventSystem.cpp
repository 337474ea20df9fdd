/*
 * Keeps one shared pointer state and turns each frame's input into handler calls. Process brings
 * the canvases up to date, casts once at the pointer, and uses that single hit for hover changes,
 * then for each button's press, move or release, then for the wheel; the selected object is
 * updated last. A button's event data lives from its press to its release, so its handlers see the
 * same press position and targets. Objects are kept as Refs and read again between calls, since a
 * handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentCast.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
// One mouse button's press. It is active from Press until Release, which puts it back to its
// defaults.
struct ButtonState {
    bool active = false;
    PointerEventData data;
};

// All state that outlasts a pass, gathered in one struct so that the reset hook can clear it with
// one assignment.
struct EventState {
    EventSystem::WorldRaycaster worldRaycaster;
    float dragThreshold = 10;
    Ref<GameObject> selected;
    std::vector<Ref<GameObject>> hovered;  // the hovered object and its parents, leaf first
    std::array<ButtonState, InputState::kButtons> buttons;
    bool overUI = false;
};

// The state is built on first use, so code that runs during static initialisation can already
// reach it.
EventState& State() {
    static EventState state;
    return state;
}
// The comma expression registers the hook at start-up; the bool exists only to make that happen. A
// reset also drops the world raycaster and the drag threshold, which must then be set again.
const bool g_resetHook = (Engine::AddResetHook([] { State() = EventState{}; }), true);

// What an object's own components say about pointers, read in one pass over them: whether an enabled mask
// clips what lies below it, whether one of its enabled groups lets pointers through (below an object that
// takes pointers only its own groups can: a group ignoring its parents only matters to a parent that lets
// them through), and whether it has an enabled graphic that takes pointers.
struct OwnParts {
    bool masked = false;
    bool letsThrough = false;
    bool target = false;
};

OwnParts ReadOwnParts(const GameObject& go) {
    OwnParts parts;
    for (const auto& c : go.components()) {
        Component* component = c.get();
        if (component->IsDestroyRequested() || !component->enabled()) continue;
        if (auto* g = ComponentAs<Graphic>(component)) {
            parts.target = parts.target || g->raycastTarget;
        } else if (auto* group = ComponentAs<CanvasGroup>(component)) {
            parts.letsThrough = parts.letsThrough || !group->blocksRaycasts;
        } else if (ComponentAs<RectMask2D>(component)) {
            parts.masked = true;
        }
    }
    return parts;
}

// Asks the graphics for a precise hit, after ReadOwnParts has found at least one that takes
// pointers. The filters are repeated because an object may hold several graphics, and one hit is
// enough.
bool OwnGraphicHit(const GameObject& go, Vector2 screen) {
    for (const auto& c : go.components()) {
        auto* g = ComponentAs<Graphic>(c.get());
        if (g && !g->IsDestroyRequested() && g->enabled() && g->raycastTarget && g->Raycast(screen))
            return true;
    }
    return false;
}

// Whether pointers reach into the object's subtree at all: it is active, no mask of its own leaves the
// point outside, and its groups take pointers. `top` is the canvas itself, whose groups above it count too.
bool Reaches(GameObject& go, const OwnParts& parts, Vector2 screen, bool top) {
    if (!go.activeInHierarchy()) return false;
    // The walks test this on the way down, so a point that reaches a nested object has already
    // passed the masks of its ancestors within the canvas.
    if (parts.masked && !EnsureRectTransform(go).ContainsScreenPoint(screen)) return false;
    return top ? CanvasGroup::BlocksRaycasts(go) : !parts.letsThrough;
}

// Hits of one canvas subtree in draw order (topmost last); masks and groups stop what they hide.
void CollectHits(const Transform& t, Vector2 screen, std::vector<GameObject*>& out, bool top) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    const OwnParts parts = ReadOwnParts(go);
    if (!Reaches(go, parts, screen, top)) return;
    // A parent goes in before its children, which draw over it. A miss on the parent's own graphic
    // does not end the walk, as children may lie outside its rect.
    if (parts.target && OwnGraphicHit(go, screen)) out.push_back(&go);
    for (const Transform* child : t.children()) CollectHits(*child, screen, out, false);
}

// The topmost hit of one canvas subtree: the walk goes against draw order (last child first, an object
// after its children) and stops at the first hit, so what lies below it is never tested.
GameObject* TopHit(const Transform& t, Vector2 screen, bool top) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return nullptr;
    const OwnParts parts = ReadOwnParts(go);
    if (!Reaches(go, parts, screen, top)) return nullptr;
    const auto& children = t.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* hit = TopHit(**it, screen, false)) return hit;
    // The object's own graphic is tested only after its children have missed, because they cover
    // it.
    return parts.target && OwnGraphicHit(go, screen) ? &go : nullptr;
}

// Lists the object and its parents up to the root, leaf first; null gives an empty chain.
std::vector<Ref<GameObject>> ChainOf(GameObject* go) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}
}  // namespace

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) {
    State().worldRaycaster = std::move(raycaster);
}
float EventSystem::pixelDragThreshold() {
    return State().dragThreshold;
}
void EventSystem::SetPixelDragThreshold(float pixels) {
    // A negative threshold or NaN becomes 0. At 0 a drag begins on the first pass after the press,
    // even if the pointer has not moved.
    State().dragThreshold = std::max(0.0f, pixels);
}
bool EventSystem::IsPointerOverGameObject() {
    return State().overUI;
}
GameObject* EventSystem::currentSelectedGameObject() {
    return State().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    EventState& s = State();
    GameObject* old = s.selected.Get();
    // Selecting the same object again sends nothing. Null is allowed and only deselects.
    if (old == go) return;
    s.selected = go;  // first, so a handler that selects again wins
    if (old) Execute<IDeselectHandler>(*old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) Execute<ISelectHandler>(*go, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<GameObject*> EventSystem::RaycastAllUI(Vector2 screen) {
    std::vector<GameObject*> out;
    auto canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<GameObject*> hits;
        CollectHits((*it)->transform(), screen, hits, true);
        // Each canvas's hits are reversed, as the canvases are: canvas A with a1, a2 below canvas
        // B with b1, b2 gives b2, b1, a2, a1.
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

UIRaycastResult EventSystem::Raycast(Vector2 screen) {
    auto canvases = Canvas::RootCanvases();
    // Any UI hit wins over the world, however near the collider is. Root canvases are tried from
    // the last one back, to match the order in RaycastAllUI.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = TopHit((*it)->transform(), screen, true)) return {hit, true};
    if (const auto& raycaster = State().worldRaycaster) {
        if (RaycastHit2D hit = Physics2D::GetRayIntersection(raycaster(screen)))
            return {&hit.collider->gameObject(), false};
    }
    return {};
}

namespace {
// Sends exits leaf first, then enters root first, and only for objects whose state changed. Moving
// from C to its sibling D under B exits C and enters D, while B hears nothing. The loops run over
// local lists, so a handler that alters the stored state does not disturb them.
void UpdateHover(GameObject* target, PointerEventData& data) {
    EventState& s = State();
    auto chain = ChainOf(target);
    auto old = std::move(s.hovered);
    s.hovered = chain;
    for (const Ref<GameObject>& r : old)
        if (GameObject* go = r.Get(); go && !Contains(chain, go))
            EventSystem::Execute<IPointerExitHandler>(*go,
                                                      [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->Get(); go && !Contains(old, go))
            EventSystem::Execute<IPointerEnterHandler>(
                *go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// Ends a press in a fixed order: up, click, end of drag, then the reset. The targets are read
// again before each step because the previous handler may have destroyed them.
void Release(ButtonState& b, GameObject* hit) {
    PointerEventData& d = b.data;
    if (GameObject* press = d.pointerPress.Get())
        EventSystem::Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The click handler is looked up from what lies under the pointer now. Pressing a button,
    // sliding off and releasing elsewhere therefore sends the up but no click.
    GameObject* clickHandler = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    if (GameObject* press = d.pointerPress.Get(); press && press == clickHandler && d.eligibleForClick) {
        d.clickCount = 1;
        EventSystem::Execute<IPointerClickHandler>(*press,
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        EventSystem::Execute<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    b = ButtonState{};
}

void Press(ButtonState& b, int button, Vector2 pos, const UIRaycastResult& hit) {
    b.active = true;
    PointerEventData& d = b.data;
    d = PointerEventData{};
    // Mouse pointers get negative ids: button 0 is -1, button 1 is -2.
    d.pointerId = -1 - button;
    d.button = static_cast<PointerButton>(button);
    d.position = d.pressPosition = pos;
    d.eligibleForClick = true;
    d.pointerEnter = d.pointerCurrentRaycast = d.rawPointerPress = hit.gameObject;
    d.overUI = hit.isUI;
    // Only button 0 moves the selection, and pressing where no select handler is found clears it.
    // This comes before the down event, so a down handler can still select something else.
    if (button == 0)
        EventSystem::SetSelectedGameObject(EventSystem::GetEventHandler<ISelectHandler>(hit.gameObject));
    GameObject* pressed = EventSystem::ExecuteHierarchy<IPointerDownHandler>(
        hit.gameObject, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the nearest click handler counts as pressed, so a component that only
    // listens for clicks can still get one. If a child takes the down and a parent the click, the
    // two differ and Release sends no click.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(hit.gameObject);
    d.pointerPress = pressed;
    // The drag target is fixed at the press but hears nothing until Move passes the threshold.
    d.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(hit.gameObject);
}

void Move(ButtonState& b, Vector2 pos, float threshold) {
    PointerEventData& d = b.data;
    // The step since the last pass must be taken before the position is overwritten.
    d.delta = pos - d.position;
    d.position = pos;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    // What counts is the straight distance from the press point, not the path travelled: with a
    // threshold of 10, an offset of (6, 8) is just enough. Once begun, the drag goes on even if
    // the pointer returns.
    if (!d.dragging && (pos - d.pressPosition).Magnitude() >= threshold) {
        d.dragging = true;
        EventSystem::Execute<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken away from the pressed object ends its press without a click.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            EventSystem::Execute<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
        // A click survives a drag only when the pressed object is itself the drag handler.
        d.eligibleForClick = d.eligibleForClick && d.pointerPress.Get() == drag;
    }
    // A still pointer sends no drag event. The target is checked again because the begin handler
    // may have destroyed it; the first drag event can follow the begin in the same pass.
    if (d.dragging && d.delta != Vector2{} && d.pointerDrag)
        EventSystem::Execute<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(d); });
}
}  // namespace

void EventSystem::Process() {
    // Canvases are updated first, so the raycast tests current rects.
    Canvas::ForceUpdateCanvases();
    EventState& s = State();
    Vector2 pos{Input::mousePosition().x, Input::mousePosition().y};
    UIRaycastResult hit = Raycast(pos);
    // Stored before any handler runs, so a handler that asks IsPointerOverGameObject gets this
    // pass's answer.
    s.overUI = hit.isUI;

    PointerEventData hover;
    hover.position = pos;
    hover.pointerEnter = hit.gameObject;
    hover.overUI = hit.isUI;
    UpdateHover(hit.gameObject, hover);

    for (int button = 0; button < InputState::kButtons; ++button) {
        ButtonState& b = s.buttons[button];
        if (Input::GetMouseButtonDown(button) && !b.active) {
            Press(b, button, pos, hit);
            // A press ends this button's work for the pass, so its move and release come in a
            // later one.
            continue;
        }
        if (!b.active) continue;
        // Only the object under the pointer is refreshed; the press and drag targets stay as Press
        // chose them.
        b.data.pointerEnter = b.data.pointerCurrentRaycast = hit.gameObject;
        Move(b, pos, s.dragThreshold);
        // The second test catches a button that went down and up within one frame: its up event
        // was skipped with the press, but on the next pass it is no longer held.
        if (Input::GetMouseButtonUp(button) || !Input::GetMouseButton(button)) Release(b, hit.gameObject);
    }

    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel != Vector2{}) {
        PointerEventData d = hover;
        d.scrollDelta = wheel;
        // The wheel goes to the nearest scroll handler above the hit, so a list can scroll while
        // the pointer is over one of its rows.
        ExecuteHierarchy<IScrollHandler>(hit.gameObject, [&](IScrollHandler& h) { h.OnScroll(d); });
    }

    // The selection is read only now, so an object selected by this pass's press gets its first
    // update at once.
    if (GameObject* selected = s.selected.Get())
        Execute<IUpdateSelectedHandler>(*selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

}  // namespace vk
