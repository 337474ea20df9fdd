/*
 * Registers the family asset and the food, heater and medicine assets it refers to, field by
 * field.
 */
#include "economy/Family.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Food, Asset, EnergyValue, HungerEffectValue);
VK_TYPE(Heater, Asset, HeatValue, ColdnessEffectValue);
VK_TYPE(Medicine, Asset, HealValue, SickEffectValue);
VK_TYPE(Family, Asset, _familyMemberList, _food, _heater, _medicine, _memberCountEffect);

}  // namespace vk
