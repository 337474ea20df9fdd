/*
 * Reads a member's food, warmth or health value as a status, by testing it against the normal band
 * and then the middle one. The three needs share one helper and differ only in the bands they pass
 * and the enum they cast to.
 */
#include "economy/FamilyMember.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// The results 0, 1 and 2 are cast straight to the status enums, so their numbering must stay in
// step. With a normal band {60, 100} and a middle band {30, 60}, 61 gives 0, 60 gives 1 and 30
// gives 2; a value above 100 also gives 2.
int BandStatus(int value, const IntRange& normal, const IntRange& middle) {
    if (IsInBand(value, normal)) return 0;
    return IsInBand(value, middle) ? 1 : 2;
}

}  // namespace

HungerStatus FamilyMember::HungerStatusOf(int value) const {
    return static_cast<HungerStatus>(BandStatus(value, NormalHungryRange, HungryRange));
}
ColdnessStatus FamilyMember::ColdnessStatusOf(int value) const {
    return static_cast<ColdnessStatus>(BandStatus(value, NormalColdRange, ColdRange));
}
SicknessStatus FamilyMember::SicknessStatusOf(int value) const {
    return static_cast<SicknessStatus>(BandStatus(value, NormalSickRange, SickRange));
}

VK_TYPE(FamilyMember, Asset, FamilyMemberType, Name, Avatar, HungerCapacity, NormalHungryRange, HungryRange,
        VeryHungryRange, ColdnessCapacity, NormalColdRange, ColdRange, VeryColdRange, SicknessCapacity,
        NormalSickRange, SickRange, VerySickRange, IsAbroad);
VK_ENUM(FamilyMemberType, None, (Wife, "result_section/family_member/Wife"),
        (Son, "result_section/family_member/Son"), (Daughter, "result_section/family_member/Daughter"),
        (Mother, "result_section/family_member/Mother"));
VK_ENUM(HungerStatus, None, (OK, "result_section/ok_health"), (Hungry, "result_section/hungry"),
        (VeryHungry, "result_section/very_hungry"));
VK_ENUM(ColdnessStatus, None, (OK, "result_section/ok_health"), (Cold, "result_section/cold"),
        (VeryCold, "result_section/very_cold"));
VK_ENUM(SicknessStatus, None, (OK, "result_section/ok_health"), (Sick, "result_section/sick"),
        (VerySick, "result_section/very_sick"));

}  // namespace vk
