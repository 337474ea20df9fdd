#pragma once
// The inspector's family as the designer made it: its members in display and save order, and what food,
// heat and medicine do to them at night. The nightly rules work on a FamilyState, the run-time values.

#include <vector>

#include "economy/FamilyMember.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"

namespace vk {

class Food : public Asset {
public:
    int EnergyValue = 0;        // food added to a fed member
    int HungerEffectValue = 0;  // food taken from a hungry member, health from a very hungry one
};

class Heater : public Asset {
public:
    int HeatValue = 0;
    int ColdnessEffectValue = 0;
};

class Medicine : public Asset {
public:
    int HealValue = 0;        // health added to a sick member given medicine
    int SickEffectValue = 0;  // health taken from a sick member without medicine
};

class Family : public Asset {
public:
    const std::vector<AssetRef<FamilyMember>>& FamilyMemberList() const { return _familyMemberList; }
    const ::vk::Food* Food() const { return _food.Get(); }
    const ::vk::Heater* Heater() const { return _heater.Get(); }
    const ::vk::Medicine* Medicine() const { return _medicine.Get(); }
    float MemberCountEffect() const { return _memberCountEffect; }

    std::vector<AssetRef<FamilyMember>> _familyMemberList;
    AssetRef<::vk::Food> _food;
    AssetRef<::vk::Heater> _heater;
    AssetRef<::vk::Medicine> _medicine;
    // Share of the members that get hungry or cold on a night without food or heat.
    float _memberCountEffect = 0.5f;
};

}  // namespace vk
