/*
 * Moves a content rect inside a viewport in answer to drags, the wheel, scripted positions and
 * leftover speed. All of these end in SetContentAnchoredPosition, which holds a switched-off axis
 * still and raises onValueChanged when the content moves. CalculateOffset supplies the correction
 * back to the limits, measured in the viewport's local units. While a drag is on, OnDrag places
 * the content and LateUpdate only measures its speed; after release LateUpdate spends that speed
 * as inertia or springs the content back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(ScrollRect, Component, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
        decelerationRate, scrollSensitivity, onValueChanged);
VK_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped);

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Past the end the content follows the pointer less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = std::fabs(overStretching) * 0.55f / viewSize + 1;
    return (1 - 1 / s) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` reaching it in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Passing the target within one step would make the content swing around the end, so it lands
    // exactly there with no speed left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return EnsureRectTransform(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    return viewRect().rect();
}

// Going through world space takes in the content's own rotation and scale; the result is the
// axis-aligned box around its four corners, or an empty rect without content.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    RectTransform& view = viewRect();
    auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const Vector3& w : corners) {
        Vector3 p = view.transform().InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // The bounds are shifted by the planned move, so callers can test a position before
        // applying it.
        float lo = Get(bounds.min(), axis) + Get(delta, axis);
        float hi = Get(bounds.max(), axis) + Get(delta, axis);
        float viewLo = Get(view.min(), axis), viewHi = Get(view.max(), axis);
        // Content smaller than the view is held at the view's start (top for vertical, left for horizontal).
        float size = hi - lo, viewSize = viewHi - viewLo;
        if (size < viewSize) {
            float target = axis == 0 ? viewLo - lo : viewHi - hi;
            At(offset, axis) = target;
            continue;
        }
        // With a view of 0..100 and content of 0..300, a delta of 20 puts the low edge at 20 and
        // the offset becomes -20. Content at least as large as the view can break only one of the
        // two limits at a time.
        if (lo > viewLo)
            At(offset, axis) = viewLo - lo;
        else if (hi < viewHi)
            At(offset, axis) = viewHi - hi;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 old = c->anchoredPosition();
    if (!horizontal) p.x = old.x;
    if (!vertical) p.y = old.y;
    // Stopping here when nothing moved keeps resting content from raising the event every frame.
    // The event comes after the move, so listeners get the new normalized position.
    if (p == old) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    if (!content) return 0;
    Rect view = ViewBounds(), bounds = ContentBounds();
    float hidden = Get(bounds.size(), axis) - Get(view.size(), axis);
    if (hidden <= 0) return Get(view.min(), axis) > Get(bounds.min(), axis) ? 1.0f : 0.0f;
    // A view starting at 0 with 200 units hidden and content starting at -50 gives 0.25. Content
    // pulled past an end gives values outside 0..1.
    return (Get(view.min(), axis) - Get(bounds.min(), axis)) / hidden;
}

// The inverse of NormalizedOnAxis: it finds where the content's low edge must lie and shifts by
// the difference. The value is not clamped, and the speed of both axes is dropped so inertia does
// not carry the content off the requested place.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    float hidden = Get(bounds.size(), axis) - Get(view.size(), axis);
    float wantMin = Get(view.min(), axis) - value * hidden;
    Vector2 p = c->anchoredPosition();
    At(p, axis) += wantMin - Get(bounds.min(), axis);
    SetContentAnchoredPosition(p);
    _velocity = {};
}

// Each axis is applied on its own, so listeners may be called twice, first with only x changed.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !content) return;
    _velocity = {};
    _dragging = true;
    // The pointer is kept in viewport space because the content's own space moves along with the
    // drag.
    _pointerStartLocal = viewRect().ScreenToLocal(data.position);
    _contentStartPosition = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || !content) return;
    Vector2 local = viewRect().ScreenToLocal(data.position);
    // Worked out from the start of the drag and not from the last event, so rubber-banding and
    // clamping do not add up over many events.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewBounds();
        // Adding the offset has put the content at its limit; this gives part of the overshoot
        // back. The offset points inwards, hence the subtraction: an offset of -100 in a 200 unit
        // view leaves the content about 43 past the end.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    Vector2 delta = data.scrollDelta;
    // A vertical-only list takes a sideways wheel as vertical, and the other way round.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Wheel up shows what is above: the content moves down.
    Vector2 position = content->anchoredPosition() + Vector2{delta.x, -delta.y} * scrollSensitivity;
    // Elastic content may be wheeled past its end here, and LateUpdate then springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    // The speed measurement below divides by dt.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(_velocity, axis);
            if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
                float here = Get(position, axis);
                At(position, axis) = SmoothDamp(here, here + Get(offset, axis), v, elasticity, dt);
                // Speeds under one unit per second count as rest, so the movement ends instead of
                // fading forever.
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // a speed of 1000 is about 367 after half a second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 clampOffset = CalculateOffset(position - c->anchoredPosition());
            position += clampOffset;
            // Without this the content would keep pushing against the end it has just reached.
            if (clampOffset.x != 0) _velocity.x = 0;
            if (clampOffset.y != 0) _velocity.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia) {
        Vector2 newVelocity = (c->anchoredPosition() - _prevPosition) / dt;
        // Blending smooths uneven pointer movement: a 0.02 s frame takes 20% of the new speed, and
        // one of 0.1 s or longer takes it all. Holding the pointer still before release lets the
        // speed die away.
        _velocity = Vector2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Stored outside drags too, so the first frame of a drag measures from a recent position.
    _prevPosition = c->anchoredPosition();
}

}  // namespace vk
