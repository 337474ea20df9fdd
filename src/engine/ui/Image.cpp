/*
 * Turns a picture's settings into one draw item appended to the canvas list, starting from the
 * base item with its corners and colour. Horizontal and vertical fills are cut here, by shrinking
 * the quad; radial fills pass their settings on with the quad whole. It also registers, at static
 * initialisation, the colour channels that animation clips can drive.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(ImageType, Simple, Sliced, Filled);
VK_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
VK_TYPE(SpriteBorder, SpriteBorder, left, bottom, right, top);
VK_TYPE(Image, Graphic, sprite, border, type, fillMethod, fillOrigin, fillClockwise, greyscale, _fillAmount,
        _material);
VK_METHODS(Image, SetFillAmount);

namespace {
// Clips tint a picture ("color.r" .. "color.a"), as they tint sprite renderers.
const bool kImageBindings = [] {
    // The init capture copies the member pointer, since C++17 lambdas cannot capture a structured
    // binding by name.
    for (auto [name, field] : {std::pair{"color.r", &Color::r}, std::pair{"color.g", &Color::g},
                               std::pair{"color.b", &Color::b}, std::pair{"color.a", &Color::a}})
        AnimationBindings::RegisterFloat<Image>("Image", name, [field = field](Image& image, float v) {
            // Changes one channel of the current colour, so clips driving different channels do
            // not overwrite each other.
            Color c = image.color;
            c.*field = v;
            image.SetColor(c);
        });
    return true;
}();
}  // namespace

void Image::SetFillAmount(float amount) {
    // NaN needs its own test: it fails both comparisons in clamp and would come out unchanged.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::AppendDrawItems(CanvasDrawList& list, const UIDrawContext& context) const {
    UIDrawItem item = MakeItem(UIDrawItem::Kind::Image, context);
    item.sprite = sprite;
    item.type = type;
    item.border = border;
    item.greyscale = greyscale;
    item.material = _material.Get();
    if (type == ImageType::Filled) {
        if (_fillAmount <= 0) return;  // nothing shows
        item.fillMethod = fillMethod;
        item.fillAmount = _fillAmount;
        item.fillOrigin = fillOrigin;
        item.fillClockwise = fillClockwise;
        bool linear = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
        if (linear) {
            // Cut the quad along the fill axis: corners and the texture range shrink together.
            bool vertical = fillMethod == FillMethod::Vertical;
            bool fromEnd = fillOrigin == 1;
            // The kept part of the axis: an amount of 0.25 gives 0 to 0.25, or 0.75 to 1 from the
            // far end. Only origin 1 counts as the far end.
            float lo = fromEnd ? 1 - _fillAmount : 0;
            float hi = fromEnd ? 1 : _fillAmount;
            // A copy of the uncut corners. 0 to 1 and 3 to 2 run up the sides, 0 to 3 and 1 to 2
            // run across, so cutting each pair at the same fractions keeps a rotated quad in
            // shape.
            const auto c = item.corners;
            auto lerp = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
            if (vertical) {
                item.corners = {lerp(c[0], c[1], lo), lerp(c[0], c[1], hi), lerp(c[3], c[2], hi),
                                lerp(c[3], c[2], lo)};
                item.uvMin.y = lo;
                item.uvMax.y = hi;
            } else {
                item.corners = {lerp(c[0], c[3], lo), lerp(c[1], c[2], lo), lerp(c[1], c[2], hi),
                                lerp(c[0], c[3], hi)};
                item.uvMin.x = lo;
                item.uvMax.x = hi;
            }
        }
    }
    list.items.push_back(std::move(item));
}

}  // namespace vk
