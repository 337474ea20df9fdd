/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and writes the matching
 * local position into the object's Transform. Setters store their value, then refresh this rect
 * and the rects below it, and after that tell the layout tracker when a layout may be affected.
 * Sizes are not stored but worked out from the parent's on request, so a change higher up has to
 * be pushed down to the children's positions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TransformEvents.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutChangeTracker.h"

namespace vk {

VK_TYPE(RectTransform, Component, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// The comma expression registers the listener during static initialisation and then yields true as
// the constant's value.
const bool RectTransform::s_parentListener =
    (TransformEvents::AddParentChangedListener(&OnParentChanged), true);

void RectTransform::OnParentChanged(Transform& t) {
    auto* rect = t.gameObject().GetComponent<RectTransform>();
    if (rect && rect->isActiveAndEnabled()) rect->Changed();
}

void RectTransform::Changed() {
    UpdateTransform();
    LayoutChangeTracker::MarkChanged(*this);
}

void RectTransform::Moved() {
    UpdateTransform();
    LayoutChangeTracker::MarkMoved(*this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Compared before the store. An equal value still refreshes the Transform but queues no
    // layout, so setting the same anchors repeatedly causes no rebuilds.
    const bool same = v == _anchorMin;
    _anchorMin = v;
    same ? UpdateTransform() : Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    const bool same = v == _anchorMax;
    _anchorMax = v;
    same ? UpdateTransform() : Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    // The pivot moves the rectangle without changing its size, so this counts as a move.
    _pivot = v;
    Moved();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Moved();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    const bool same = v == _sizeDelta;
    _sizeDelta = v;
    same ? UpdateTransform() : Changed();
}

void RectTransform::OnEnable() {
    LayoutChangeTracker::MarkChanged(*this);
}

void RectTransform::OnDisable() {
    // The group that placed it places its siblings without it.
    LayoutChangeTracker::MarkMoved(*this);
}

Vector2 RectTransform::offsetMin() const {
    return _anchoredPosition - Vector2{_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y};
}
Vector2 RectTransform::offsetMax() const {
    return _anchoredPosition + Vector2{_sizeDelta.x * (1 - _pivot.x), _sizeDelta.y * (1 - _pivot.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner while the upper-right stays put. With size 100, pivot 0.5 and
    // position 0, the offset is -50; setting -30 gives d = 20, size 80 and position 10, and the
    // upper offset is still 10 + 40 = 50.
    Vector2 d = v - offsetMin();
    _sizeDelta -= d;
    _anchoredPosition += Vector2{d.x * (1 - _pivot.x), d.y * (1 - _pivot.y)};
    Changed();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    // The mirror case: the size grows by d and the position takes the pivot's share of it, which
    // keeps the lower-left corner fixed.
    Vector2 d = v - offsetMax();
    _sizeDelta += d;
    _anchoredPosition += Vector2{d.x * _pivot.x, d.y * _pivot.y};
    Changed();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // Still valid while it lives on the same parent (reparenting and a removed rect are seen here).
    if (RectTransform* cached = _parentRectCache.rect.Get();
        cached && !cached->IsDestroyRequested() && &cached->transform() == p)
        return cached;
    RectTransform* found = p->gameObject().GetComponent<RectTransform>();
    // A null result is stored as well but never returned early, so a parent that gains a rect
    // later is found on the next call.
    _parentRectCache.rect.Reset(found);
    return found;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::rect() const {
    return RectIn(ParentSize());
}

Rect RectTransform::RectIn(Vector2 ps) const {
    // The anchors' span of the parent plus the size delta: a parent 400 wide with anchors 0.25 and
    // 0.75 and a delta of -20 gives 200 - 20 = 180. With pivot 0.5 the left edge is then at -90.
    Vector2 size{ps.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 ps.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    // A rotated rect can have any corner as its extreme, so all four are compared.
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    // Uses this object's own world z, since a screen point carries no depth.
    Vector3 local = transform().InverseTransformPoint({screen.x, screen.y, transform().position().z});
    return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    // RectIn solved for the size delta: to be 180 wide in a parent of 400 with an anchor span of
    // 0.5, the delta is 180 - 200 = -20.
    At(_sizeDelta, a) = size - Get(ParentSize(), a) * (Get(_anchorMax, a) - Get(_anchorMin, a));
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    At(_anchorMin, a) = anchor;
    At(_anchorMax, a) = anchor;
    At(_sizeDelta, a) = size;
    float pivot = Get(_pivot, a);
    // The position belongs to the pivot, and y points up, so insets from the top or right are
    // negative. Inset 10 from the top with size 40 and pivot 0.5 gives -10 - 20 = -30.
    At(_anchoredPosition, a) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    Changed();
}

void RectTransform::UpdateTransform() {
    RectTransform* p = parentRect();
    if (!p) {
        UpdateTransformIn(nullptr);
        return;
    }
    const Rect pr = p->rect();
    UpdateTransformIn(&pr);
}

void RectTransform::UpdateTransformIn(const Rect* parent) {
    // Each rect is worked out once on the way down, from its parent's, instead of again from the root for
    // every child.
    if (parent) {
        const Rect& pr = *parent;
        // The anchored position is measured from this point, which lies the pivot's fraction of
        // the way from the minimum to the maximum anchor.
        Vector2 anchorRef{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                          _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
        // Starts from the current position so that z is kept.
        Vector3 local = transform().localPosition();
        local.x = pr.x + pr.width * anchorRef.x + _anchoredPosition.x;
        local.y = pr.y + pr.height * anchorRef.y + _anchoredPosition.y;
        transform().SetLocalPosition(local);
    }
    // Without a parent rect the local position is left alone and the size is the size delta alone.
    const Rect mine = RectIn(parent ? parent->size() : Vector2{});
    // The children's parent rect is this one unless this object has another rect before it.
    const bool childrenSeeThis = gameObject().GetComponent<RectTransform>() == this;
    // The descent stops at a child without a rect. Rects below such a child have no parent rect,
    // because parentRect looks only at the direct parent.
    for (Transform* child : transform().children())
        if (auto* rt = child->gameObject().GetComponent<RectTransform>()) {
            if (childrenSeeThis)
                rt->UpdateTransformIn(&mine);
            else
                rt->UpdateTransform();
        }
}

RectTransform& EnsureRectTransform(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    auto* rt = go.AddComponent<RectTransform>();
    // Puts the new rect's defaults into the Transform, replacing its local x and y if the parent
    // has a rect.
    rt->UpdateTransform();
    return *rt;
}

RectTransform& CreateChildRect(std::string name, Transform& parent, Rect r) {
    GameObject* go = GameObject::Create(std::move(name), &parent);
    RectTransform& rt = EnsureRectTransform(*go);
    // With both anchors and the pivot at zero, the size delta is the size itself and the anchored
    // position is the lower-left corner.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
    return rt;
}

}  // namespace vk
