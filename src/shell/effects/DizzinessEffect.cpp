/*
 * Hands the two sway vectors to the first material, at load and on each later change. Load leaves
 * the effect off and sends the stored values through the same setters callers use, so field and
 * shader get the same numbers.
 */
#include "shell/effects/DizzinessEffect.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DizzinessEffectBase, BasePostProcessingEffect, _speed, _displacement);
VK_TYPE_NO_FIELDS(ComplexDizzinessEffect, DizzinessEffectBase);
VK_TYPE_NO_FIELDS(ComplexDizzinessPostProcessingEffect, ComplexDizzinessEffect);
VK_TYPE_NO_FIELDS(DizzinessEffect, DizzinessEffectBase);
VK_TYPE_NO_FIELDS(DizzinessPostProcessingEffect, DizzinessEffect);

void DizzinessEffectBase::Load() {
    if (!BaseLoad()) return;
    Deactivate();
    ChangeSpeed(_speed.x, _speed.y, _speed.z, _speed.w);
    ChangeDisplacement(_displacement.x, _displacement.y, _displacement.z, _displacement.w);
}

void DizzinessEffectBase::ChangeSpeed(float x, float y, float z, float w) {
    _speed = {x, y, z, w};
    // Without a material the value is still kept in the field, which Load sends on.
    if (Material* material = FirstMaterial()) material->SetVector("_Speed", _speed);
}

void DizzinessEffectBase::ChangeDisplacement(float x, float y, float z, float w) {
    _displacement = {x, y, z, w};
    if (Material* material = FirstMaterial()) material->SetVector("_Displacement", _displacement);
}

}  // namespace vk
