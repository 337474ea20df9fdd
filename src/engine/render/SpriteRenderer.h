#pragma once
// Draws a sprite at its object's transform: tinted, optionally mirrored, optionally shown only inside or only
// outside sprite masks. In sliced mode the sprite's 9-slice borders keep their size while the middle
// stretches to `size`. A placeholder sprite draws as a labelled box of its size.

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace vk {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced };

class SpriteRenderer : public Renderer {
    VK_REFLECTABLE;

public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite.Reset(sprite); }
    // Through the sprite library: "sprites/booth#stamp".
    void SetSprite(std::string_view reference);

    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode m) { _drawMode = m; }
    // The sliced size in world units; in simple mode the sprite's own size.
    Vector2 size() const;
    void SetSize(Vector2 s) { _size = s; }

    Bounds bounds() const override;
    void AppendDrawItems(DrawList& list) const override;

private:
    Ref<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
};

}  // namespace vk
