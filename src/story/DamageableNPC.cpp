/*
 * Starts a death animation through two animator parameters, doing nothing without an Animator.
 */
#include "story/DamageableNPC.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DamageableNPC, BaseDamageableNPC, _dieVariationCount);
VK_METHODS(DamageableNPC, Die);

void DamageableNPC::DoTakeDamage() {
    if (!_animator) return;
    // Set before the trigger, so the variation is in place when "Die" fires.
    _animator->SetFloat("DieVariation", static_cast<float>(Random::Range(0, _dieVariationCount)));
    _animator->SetTrigger("Die");
}

}  // namespace vk
