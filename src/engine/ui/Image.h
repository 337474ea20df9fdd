#pragma once
// A UI picture: a sprite (or plain colour) drawn whole, 9-sliced, or filled part-way (progress bars, timers).

#include <string>

#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace vk {

class Image : public Graphic {
    VK_REFLECTABLE;

public:
    Image() = default;
    Image(const Image&) = default;

    std::string sprite;   // sprite id ("sprites/booth#stamp"); empty draws plain colour
    SpriteBorder border;  // the sprite's 9-slice borders, used when sliced
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start edge
    bool fillClockwise = true;
    // Drawn in shades of grey (a locked or unearned picture), alpha kept.
    bool greyscale = false;

    // The program the image is drawn with (a shine); none draws it plainly.
    Material* material() const { return _material.Get(); }
    void SetMaterial(Material* m) { _material.Reset(m); }

    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void AppendDrawItems(CanvasDrawList& list, const UIDrawContext& context) const override;

private:
    float _fillAmount = 1;
    Ref<Material> _material;
};

}  // namespace vk
