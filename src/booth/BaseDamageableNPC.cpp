/*
 * Lets a figure die once: the dead mark is set before the event is raised, so another hit from a
 * listener returns at once.
 */
#include "booth/BaseDamageableNPC.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BaseDamageableNPC, Component, _hitDamageEvent);
VK_METHODS(BaseDamageableNPC, TakeDamage);

void BaseDamageableNPC::TakeDamage() {
    if (_isDead) return;
    _isDead = true;
    if (_hitDamageEvent) _hitDamageEvent->Raise(&gameObject(), &gameObject());
    DoTakeDamage();
}

}  // namespace vk
