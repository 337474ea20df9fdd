/*
 * Keeps the grey amount between 0 and 1 and hands it to the first material, at load and on each
 * change.
 */
#include "shell/effects/GrayEffect.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace vk {

VK_TYPE(GrayEffect, BasePostProcessingEffect, _grayValue);
VK_TYPE_NO_FIELDS(GrayPostProcessingEffect, GrayEffect);

void GrayEffect::Load() {
    if (!BaseLoad()) return;
    ChangeGrayValue(_grayValue);
}

void GrayEffect::ChangeGrayValue(float value) {
    // A value of 1.4 is stored as 1.
    _grayValue = std::clamp(value, 0.0f, 1.0f);
    if (Material* material = FirstMaterial()) material->SetFloat("_GrayValue", _grayValue);
}

}  // namespace vk
