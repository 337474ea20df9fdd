#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (fractions of the parent's rect), a
// pivot (fraction of its own rect), the pivot's offset from the anchors and the size beyond the anchors'
// span. It sits beside the object's Transform and keeps the Transform's local position in step, so world
// positions, parenting and scale work as for any object. Units are canvas units; a root canvas maps them to
// screen pixels.

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Rect.h"

namespace vk {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right in world (for a screen-space canvas: screen pixel)
    // units.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world rectangle around the corners.
    Rect worldRect() const;
    // Whether a world point (screen pixel) lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point in this rectangle's local units (relative to the pivot).
    Vector2 ScreenToLocal(Vector2 screen) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with this size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Rewrites the Transform's local position from the parent's rect, then does the same for every child
    // rect (a size change moves the children's anchors).
    void UpdateTransform();

    RectTransform* parentRect() const;

protected:
    // A rect shown again is laid out again where it is; one hidden leaves its group.
    void OnEnable() override;
    void OnDisable() override;

private:
    VK_REFLECTABLE;
    Vector2 ParentSize() const;
    // The rectangle for a parent of that size.
    Rect RectIn(Vector2 parentSize) const;
    // UpdateTransform with the parent's rect already known (null: no parent rect).
    void UpdateTransformIn(const Rect* parent);
    // A change of size or anchors queues the layout around it; a move only the group that places it.
    void Changed();
    void Moved();
    // A rect placed under another parent takes its place in the new parent's rect.
    static void OnParentChanged(Transform& transform);
    static const bool s_parentListener;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};

    // The parent's rect as last found: every rect depends on its parents' rects, and the canvases ask for
    // them many times a frame. A copy starts without it (its parent is another object).
    struct ParentRectCache {
        ParentRectCache() = default;
        ParentRectCache(const ParentRectCache&) {}
        ParentRectCache& operator=(const ParentRectCache&) { return *this; }
        Ref<RectTransform> rect;
    };
    mutable ParentRectCache _parentRectCache;
};

// The rect transform of an object, added when it has none (UI objects built in code).
RectTransform& EnsureRectTransform(GameObject& go);
// A new child rect of `parent` placed by its lower-left corner and size, in the parent's units from its
// lower-left corner (anchors and pivot at the lower-left), for UI built in code.
RectTransform& CreateChildRect(std::string name, Transform& parent, Rect r);

}  // namespace vk
