#pragma once
// Cuts what renderers with a mask interaction show: those "visible inside" show only where a mask covers,
// those "visible outside" only where none does. The mask is its sprite's shape (texels under the alpha cutoff
// do not count) or, without a sprite, a rectangle of `size`. It acts on the renderers of its sorting group
// (or of the whole scene outside groups); with a custom range, only on those whose layer and order lie in
// back..front.

#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace vk {

struct DrawList;

struct SortingPoint {
    std::string layer = "Default";
    int order = 0;
};

class SpriteMask : public Component {
    VK_REFLECTABLE;

public:
    SpriteMask() : Component(EngineRole::SpriteMask) {}
    SpriteMask(const SpriteMask&) = default;

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s) { _sprite.Reset(s); }
    // The rectangle's size in world units when there is no sprite, centred on the object.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }
    float alphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float a) { _alphaCutoff = a; }

    bool isCustomRangeActive() const { return _customRange; }
    // Both ends included.
    void SetCustomRange(SortingPoint back, SortingPoint front);
    void ClearCustomRange() { _customRange = false; }
    const SortingPoint& backSorting() const { return _back; }
    const SortingPoint& frontSorting() const { return _front; }

    Bounds bounds() const;
    // The mask's shape as one quad of the given kind (push or pop).
    void AppendShape(DrawList& list, bool push) const;

private:
    Ref<Sprite> _sprite;
    Vector2 _size{1, 1};
    float _alphaCutoff = 0.2f;
    bool _customRange = false;
    SortingPoint _back;
    SortingPoint _front;
};

}  // namespace vk
