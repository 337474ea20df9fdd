#pragma once
// A rectangle of an atlas texture with a pivot and a scale (pixels per unit), and optional 9-slice borders.
// Sprites are owned by their atlas; renderers keep a Ref<Sprite>, which reads empty once the atlas is gone.

#include <string>

#include "engine/math/Vector.h"
#include "engine/math/Vector4.h"
#include "engine/object/Object.h"
#include "engine/render/Texture.h"

namespace vk {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; y counted from the texture's top row
};

class Sprite final : public Object {
public:
    Sprite() = default;

    TextureId texture = 0;
    int textureWidth = 1;
    int textureHeight = 1;
    PixelRect rect;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left corner
    float pixelsPerUnit = 100;
    Vector4 border;  // 9-slice borders in pixels: left, bottom, right, top
    // Drawn as a labelled box: the sprite or its atlas image could not be loaded.
    bool placeholder = false;
    // "sprites/booth#stamp": the reference it was loaded under.
    std::string reference;

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Texture coordinates of the rect's bottom-left and top-right corners (v runs down from the top row).
    Vector2 uvMin() const;
    Vector2 uvMax() const;
    std::string ReferenceId() const override { return reference; }

protected:
    // The atlas owns its sprites: destroying one alone is refused.
    void DestroyObject(bool immediate) override;
};

}  // namespace vk
