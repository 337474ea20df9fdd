#pragma once
// A scroll view: the content rect moves inside the viewport by dragging and by the wheel, keeps moving with
// inertia after a drag (slowing by the deceleration rate per second), and springs back (elastic) or stops
// (clamped) at the ends. Steps on unscaled time, so a paused game still scrolls.

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // when empty, this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 1;
    UIEvent<Vector2> onValueChanged;  // the normalized position

    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    void StopMovement() { _velocity = {}; }

    // 0 shows the left/bottom end, 1 the right/top end; 0 when the content fits.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    RectTransform& viewRect() const;
    // Content and view bounds in the viewport's local units.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move (after moving by `delta`) to be back inside its limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    void SetContentAnchoredPosition(Vector2 p);

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
};

}  // namespace vk
