/*
 * Builds the mask's quad in world space from its sprite, or from `_size` without one, and uses it
 * for both the bounds and the draw list. AppendShape emits the same quad for a push and a pop;
 * only the item's kind tells them apart.
 */
#include "engine/render/SpriteMask.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace vk {
namespace {

struct Shape {
    std::array<Vector3, 4> corners;
    TextureId texture = 0;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
};

Shape MakeShape(const SpriteMask& mask) {
    Shape s;
    const Matrix4& m = mask.transform().localToWorldMatrix();
    Vector2 size = mask.size(), pivot{0.5f, 0.5f};
    if (Sprite* sp = mask.sprite()) {
        size = sp->size();
        pivot = sp->pivot;
        // A placeholder gives its size and pivot but no texture, so it masks as a plain rectangle.
        if (!sp->placeholder) {
            s.texture = sp->texture;
            s.uvMin = sp->uvMin();
            s.uvMax = sp->uvMax();
        }
    }
    // The bottom-left corner relative to the pivot: pivot 0.5 and width 2 put the edges at -1 and
    // 1.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    s.corners = {m.MultiplyPlanePoint(x0, y0), m.MultiplyPlanePoint(x0 + size.x, y0),
                 m.MultiplyPlanePoint(x0 + size.x, y0 + size.y), m.MultiplyPlanePoint(x0, y0 + size.y)};
    return s;
}

}  // namespace

void SpriteMask::SetCustomRange(SortingPoint back, SortingPoint front) {
    _customRange = true;
    _back = std::move(back);
    _front = std::move(front);
}

Bounds SpriteMask::bounds() const {
    Shape s = MakeShape(*this);
    // Starts as a point and grows over the other corners, so a rotated mask gets an axis-aligned
    // box around it.
    Bounds b(s.corners[0], Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(s.corners[i]);
    return b;
}

void SpriteMask::AppendShape(DrawList& list, bool push) const {
    Shape s = MakeShape(*this);
    DrawItem& it = list.AddQuad(s.texture, s.corners, s.uvMin, s.uvMax, Color::White());
    it.kind = push ? DrawItemKind::MaskPush : DrawItemKind::MaskPop;
    // Without a texture there is no alpha to test, so the cutoff drops to 0.
    it.alphaCutoff = s.texture == 0 ? 0.f : _alphaCutoff;
    it.layer = gameObject().layer();
    it.source = Handle();
}

VK_TYPE(SortingPoint, SortingPoint, layer, order);
VK_TYPE(SpriteMask, Component, _sprite, _size, _alphaCutoff, _customRange, _back, _front);

}  // namespace vk
