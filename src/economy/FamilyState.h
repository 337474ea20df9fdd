#pragma once
// The family during a story: each member's current food, warmth and health and whether it is abroad, with
// the nightly rules that change them. It is built from the designer's Family and reset explicitly (a new
// story, a loaded day); the designer assets are never written.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "economy/Family.h"
#include "engine/base/Random.h"
#include "engine/object/Ref.h"

namespace vk {

// One member in the saved record of a day.
struct FamilyMemberSaveData {
    ::vk::FamilyMemberType FamilyMemberType = ::vk::FamilyMemberType::None;
    bool IsAbroad = false;
    int CurrentHungerCapacity = 0;
    int CurrentColdnessCapacity = 0;
    int CurrentSicknessCapacity = 0;
};

struct FamilySaveData {
    std::vector<FamilyMemberSaveData> List;
};

// What the result screen shows of one member.
struct FamilyMemberStatus {
    bool IsDead = false;
    bool IsAbroad = false;
    ::vk::FamilyMemberType FamilyMemberType = ::vk::FamilyMemberType::None;
    ::vk::HungerStatus HungerStatus = ::vk::HungerStatus::None;
    ::vk::ColdnessStatus ColdnessStatus = ::vk::ColdnessStatus::None;
    ::vk::SicknessStatus SicknessStatus = ::vk::SicknessStatus::None;
};

class FamilyMemberState {
public:
    explicit FamilyMemberState(const FamilyMember& member);

    const FamilyMember* Member() const { return _member.Get(); }
    ::vk::FamilyMemberType FamilyMemberType() const { return _type; }

    // The three values at their capacities, and home or abroad as the designer set it.
    void Initialize();
    HungerStatus GetHungerStatus() const;
    ColdnessStatus GetColdnessStatus() const;
    SicknessStatus GetSicknessStatus() const;
    bool IsDead() const { return CurrentSicknessCapacity <= 0; }
    bool IsVeryHungry() const { return GetHungerStatus() == HungerStatus::VeryHungry; }
    bool IsVeryCold() const { return GetColdnessStatus() == ColdnessStatus::VeryCold; }
    // Alive and at home: the only members the daily rules touch.
    bool IsAtHome() const { return !IsDead() && !IsAbroad; }

    // For a member at home: add the value, kept within 0 .. capacity. Otherwise nothing.
    void ChangeHungerCapacity(int value);
    void ChangeColdnessCapacity(int value);
    void ChangeSicknessCapacity(int value);
    // For a member at home: a new health value drawn from the band that reads as the status (0 is death).
    void SetSicknessStatus(SicknessStatus status);

    bool IsAbroad = false;
    int CurrentHungerCapacity = 0;
    int CurrentColdnessCapacity = 0;
    int CurrentSicknessCapacity = 0;

private:
    Ref<const FamilyMember> _member;
    ::vk::FamilyMemberType _type;
};

class FamilyState {
public:
    FamilyState() = default;
    // A state for the family's members (members the data leaves empty are logged and left out), initialised.
    explicit FamilyState(const Family* family);

    const Family* Data() const { return _family.Get(); }
    std::vector<FamilyMemberState>& Members() { return _members; }
    const std::vector<FamilyMemberState>& Members() const { return _members; }
    // The first member of the type, or null.
    FamilyMemberState* FindMember(FamilyMemberType type);
    const FamilyMemberState* FindMember(FamilyMemberType type) const;

    void Initialize();
    FamilySaveData GetData() const;
    // Each saved entry sets the first member of its type (values kept within the member's capacities);
    // entries of types the family lacks are skipped. No record: logged, nothing changes.
    void SetData(const FamilySaveData* data);

    std::vector<FamilyMemberStatus> GetFamilyMembersStatus() const;
    std::vector<const FamilyMemberState*> GetDeadMembers() const;
    // Members abroad count as living.
    int GetLivingMembersCount() const;
    bool AnyFamilyMembersDied() const;
    // True when every member is dead, so also for a family without members.
    bool AllFamilyMembersDied() const;
    // Members whose health is not OK, the dead included.
    std::vector<const FamilyMemberState*> GetSickMembers() const;

    // The night, health first: tonight's health change is judged on the food and warmth before tonight's
    // food and heat.
    void UpdateSicknessCapacity(bool medicineToggleEnabled);
    void UpdateHungerCapacity(bool foodToggleEnabled);
    void UpdateColdnessCapacity(bool heatToggleEnabled);
    int GetSicknessValueFor(bool medicineToggleEnabled, const FamilyMemberState& member) const;
    // Forecasts for the sleep questions, over the members at home (the dead cannot die again, and those
    // abroad are out of reach of the night): some member would die tonight; every member at home would,
    // and nobody is safe abroad.
    bool CanLoseAnyMembers(bool medicineToggleEnabled) const;
    bool CanLoseAllMembers(bool medicineToggleEnabled) const;
    void TrySetAbroad(FamilyMemberType memberType, bool isAbroad);

    // `count` distinct items of the list, each subset equally likely (selection sampling from the last item
    // towards the first; the result lists them in that order). Draws from the engine's shared source.
    template <typename T>
    static std::vector<T> SelcetRandomItem(const std::vector<T>& list, std::size_t count) {
        std::vector<T> taken;
        std::size_t needed = std::min(count, list.size());
        std::size_t remaining = list.size();
        for (std::size_t i = list.size(); i-- > 0 && needed > 0; --remaining) {
            // [0, 1): the engine's float draw includes 1, which would refuse an item that must be taken.
            double u = static_cast<double>(Random::Source().NextU32()) / 4294967296.0;
            if (u < static_cast<double>(needed) / static_cast<double>(remaining)) {
                taken.push_back(list[i]);
                --needed;
            }
        }
        return taken;
    }

private:
    int HungerEffect() const;
    int ColdnessEffect() const;
    // Fed or heated: every member gains; otherwise the chosen members lose.
    void UpdateNeed(bool given, int gain, int loss, void (FamilyMemberState::*change)(int));
    // The members chosen on a night without food or heat.
    std::vector<std::size_t> ChooseRandomMembers() const;

    Ref<const Family> _family;
    std::vector<FamilyMemberState> _members;
};

}  // namespace vk
