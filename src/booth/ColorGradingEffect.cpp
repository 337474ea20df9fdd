/*
 * Appends one "ColorGrade" pass to the caller's list, built from the current field values at each
 * call, so a changed field shows at the next collection.
 */
#include "booth/ColorGradingEffect.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ColorGradingEffect, Component, _saturation, _contrast, _brightness, _tint);

void ColorGradingEffect::CollectPostEffects(std::vector<PostEffect>& out) const {
    PostEffect pass("ColorGrade");
    pass.Float("_Saturation", _saturation).Float("_Contrast", _contrast).Float("_Brightness", _brightness);
    pass.params.vectors["_Tint"] = Vector4{_tint.r, _tint.g, _tint.b, _tint.a};
    out.push_back(std::move(pass));
}

}  // namespace vk
