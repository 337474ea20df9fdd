/*
 * Keeps the family's run-time values and applies the nightly rules to them. Food and heat move
 * hunger and warmth, and those two together with medicine move the sickness value, which is really
 * health: it falls with need, and 0 means death. Since the health change reads the hunger and cold
 * statuses of the moment, it matters whether food and heat are applied before it. The designer's
 * assets are only read, for capacities, bands and effect sizes. The CanLose methods work out the
 * same health change without applying it.
 */
#include "economy/FamilyState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

FamilyMemberState::FamilyMemberState(const FamilyMember& member)
    : _member(&member), _type(member.FamilyMemberType) {
    Initialize();
}

// Every need starts at full capacity. A state without its member asset keeps the values it has.
void FamilyMemberState::Initialize() {
    const FamilyMember* m = _member.Get();
    if (!m) return;
    CurrentHungerCapacity = m->HungerCapacity;
    CurrentColdnessCapacity = m->ColdnessCapacity;
    CurrentSicknessCapacity = m->SicknessCapacity;
    // A new story starts with the member where the designer put it, not where an earlier play left it.
    IsAbroad = m->IsAbroad;
}

// None means that the member asset is gone; it is not one of the bands.
HungerStatus FamilyMemberState::GetHungerStatus() const {
    const FamilyMember* m = _member.Get();
    return m ? m->HungerStatusOf(CurrentHungerCapacity) : HungerStatus::None;
}
ColdnessStatus FamilyMemberState::GetColdnessStatus() const {
    const FamilyMember* m = _member.Get();
    return m ? m->ColdnessStatusOf(CurrentColdnessCapacity) : ColdnessStatus::None;
}
SicknessStatus FamilyMemberState::GetSicknessStatus() const {
    const FamilyMember* m = _member.Get();
    return m ? m->SicknessStatusOf(CurrentSicknessCapacity) : SicknessStatus::None;
}

namespace {

void AddClamped(int& current, int value, int capacity) {
    // The sum is made in a wider type so that it cannot overflow before the clamp. With a capacity
    // of 100, 90 plus 20 stays at 100 and 30 minus 40 stops at 0. A negative capacity counts as 0,
    // because clamp needs its lower bound to be no higher than its upper one.
    long long next = static_cast<long long>(current) + value;
    current = static_cast<int>(std::clamp<long long>(next, 0, std::max(0, capacity)));
}

}  // namespace

// A member who is not at home is left unchanged here and in the two methods below, which is why
// the nightly updates can run over all members without checking.
void FamilyMemberState::ChangeHungerCapacity(int value) {
    if (IsAtHome() && _member) AddClamped(CurrentHungerCapacity, value, _member->HungerCapacity);
}
void FamilyMemberState::ChangeColdnessCapacity(int value) {
    if (IsAtHome() && _member) AddClamped(CurrentColdnessCapacity, value, _member->ColdnessCapacity);
}
void FamilyMemberState::ChangeSicknessCapacity(int value) {
    if (IsAtHome() && _member) AddClamped(CurrentSicknessCapacity, value, _member->SicknessCapacity);
}

void FamilyMemberState::SetSicknessStatus(SicknessStatus status) {
    const FamilyMember* m = _member.Get();
    if (!IsAtHome() || !m) return;
    // The draw stays inside the band the status rule reads (Min < value <= Max), so a member made sick
    // reads as sick: very sick up to the sick band's bottom (0 is death), sick inside it, well above it.
    const IntRange& sick = m->SickRange;
    // The upper bound of Range is left out of the draw, hence the + 1. With a sick band {20, 50}
    // and a capacity of 100, VerySick draws 0 to 20, Sick 21 to 50 and OK 51 to 100.
    switch (status) {
        case SicknessStatus::VerySick:
            CurrentSicknessCapacity = Random::Range(0, sick.Min + 1);
            break;
        case SicknessStatus::Sick:
            CurrentSicknessCapacity = Random::Range(sick.Min + 1, sick.Max + 1);
            break;
        case SicknessStatus::OK:
            CurrentSicknessCapacity = Random::Range(sick.Max + 1, m->SicknessCapacity + 1);
            break;
        default:
            return;
    }
    // The bands are set apart from the capacity, so a draw from a band reaching past it, or below
    // 0, is brought back into range.
    CurrentSicknessCapacity = std::clamp(CurrentSicknessCapacity, 0, std::max(0, m->SicknessCapacity));
}

// Entries that name no member are logged and left out, so positions here can differ from those in
// the asset's list. A null family gives a state with no members.
FamilyState::FamilyState(const Family* family) : _family(family) {
    if (!family) return;
    for (const auto& ref : family->FamilyMemberList()) {
        if (const FamilyMember* member = ref.Get())
            _members.emplace_back(*member);
        else
            Log::Error("Family {}: a member entry names no member ('{}')", family->path(), ref.path());
    }
    if (!family->Food() || !family->Heater() || !family->Medicine())
        Log::Error("Family {}: food, heater or medicine is missing; the missing effects count as 0",
                   family->path());
}

// Returns the first member of the type, as a pointer into _members that holds only while that
// container is not changed.
FamilyMemberState* FamilyState::FindMember(FamilyMemberType type) {
    for (auto& m : _members)
        if (m.FamilyMemberType() == type) return &m;
    return nullptr;
}

const FamilyMemberState* FamilyState::FindMember(FamilyMemberType type) const {
    // The const is cast away only to share the search above, which changes nothing; the result is
    // const again.
    return const_cast<FamilyState*>(this)->FindMember(type);
}

void FamilyState::Initialize() {
    for (auto& m : _members) m.Initialize();
}

FamilySaveData FamilyState::GetData() const {
    FamilySaveData data;
    for (const auto& m : _members)
        data.List.push_back({m.FamilyMemberType(), m.IsAbroad, m.CurrentHungerCapacity,
                             m.CurrentColdnessCapacity, m.CurrentSicknessCapacity});
    return data;
}

void FamilyState::SetData(const FamilySaveData* data) {
    // A day without family data leaves the current values untouched.
    if (!data) {
        Log::Info("FamilyData is null for this day");
        return;
    }
    // Members are matched by type and not by position. A saved type the family lacks is skipped,
    // and a member the save does not mention keeps the values it had.
    for (const FamilyMemberSaveData& saved : data->List) {
        FamilyMemberState* m = FindMember(saved.FamilyMemberType);
        if (!m || !m->Member()) continue;
        const FamilyMember& d = *m->Member();
        // A saved value outside the member's range (an edited or foreign file) is brought back into it.
        m->IsAbroad = saved.IsAbroad;
        m->CurrentHungerCapacity = std::clamp(saved.CurrentHungerCapacity, 0, std::max(0, d.HungerCapacity));
        m->CurrentColdnessCapacity =
            std::clamp(saved.CurrentColdnessCapacity, 0, std::max(0, d.ColdnessCapacity));
        m->CurrentSicknessCapacity =
            std::clamp(saved.CurrentSicknessCapacity, 0, std::max(0, d.SicknessCapacity));
    }
}

std::vector<FamilyMemberStatus> FamilyState::GetFamilyMembersStatus() const {
    std::vector<FamilyMemberStatus> out;
    for (const auto& m : _members)
        out.push_back({m.IsDead(), m.IsAbroad, m.FamilyMemberType(), m.GetHungerStatus(),
                       m.GetColdnessStatus(), m.GetSicknessStatus()});
    return out;
}

std::vector<const FamilyMemberState*> FamilyState::GetDeadMembers() const {
    std::vector<const FamilyMemberState*> out;
    for (const auto& m : _members)
        if (m.IsDead()) out.push_back(&m);
    return out;
}

int FamilyState::GetLivingMembersCount() const {
    return static_cast<int>(_members.size() - GetDeadMembers().size());
}

bool FamilyState::AnyFamilyMembersDied() const {
    return !GetDeadMembers().empty();
}

bool FamilyState::AllFamilyMembersDied() const {
    // A family without members also passes, since 0 equals 0.
    return GetDeadMembers().size() == _members.size();
}

// Anything but OK counts, so very sick members and those with status None are listed too. Neither
// death nor being abroad is checked.
std::vector<const FamilyMemberState*> FamilyState::GetSickMembers() const {
    std::vector<const FamilyMemberState*> out;
    for (const auto& m : _members)
        if (m.GetSicknessStatus() != SicknessStatus::OK) out.push_back(&m);
    return out;
}

// Missing assets make the effect 0, so callers need no check of their own.
int FamilyState::HungerEffect() const {
    const Family* f = _family.Get();
    return f && f->Food() ? f->Food()->HungerEffectValue : 0;
}

int FamilyState::ColdnessEffect() const {
    const Family* f = _family.Get();
    return f && f->Heater() ? f->Heater()->ColdnessEffectValue : 0;
}

// The change in health for one night, negative when health is lost. With a hunger effect of 10, a
// coldness effect of 15 and a heal value of 20, a sick member who is very hungry and very cold
// gets -10 - 15 + 20 = -5 with medicine. Plain hunger or cold costs nothing here, and medicine
// does nothing for a member who is OK.
int FamilyState::GetSicknessValueFor(bool medicineToggleEnabled, const FamilyMemberState& member) const {
    const Family* f = _family.Get();
    int value = 0;
    if (member.IsVeryHungry()) value -= HungerEffect();
    if (member.IsVeryCold()) value -= ColdnessEffect();
    SicknessStatus s = member.GetSicknessStatus();
    if ((s == SicknessStatus::Sick || s == SicknessStatus::VerySick) && f && f->Medicine())
        value += medicineToggleEnabled ? f->Medicine()->HealValue : -f->Medicine()->SickEffectValue;
    return value;
}

void FamilyState::UpdateSicknessCapacity(bool medicineToggleEnabled) {
    // Every value is judged before any member changes, so the order of the members does not matter.
    std::vector<int> values;
    for (const auto& m : _members) values.push_back(GetSicknessValueFor(medicineToggleEnabled, m));
    for (std::size_t i = 0; i < _members.size(); ++i) _members[i].ChangeSicknessCapacity(values[i]);
}

std::vector<std::size_t> FamilyState::ChooseRandomMembers() const {
    float share = _family ? _family->MemberCountEffect() : 0.f;
    double wanted = static_cast<double>(share) * static_cast<double>(_members.size());
    // The fraction is cut off: a share of 0.5 among five members gives 2.5 and so picks two. A
    // share above 1 is held at the whole family, and zero or less is sorted out before the cast,
    // since a negative number does not convert to an unsigned one.
    std::size_t count = wanted <= 0 ? 0 : std::min(_members.size(), static_cast<std::size_t>(wanted));
    std::vector<std::size_t> indices(_members.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    // Chosen among all members: one that is dead or abroad is passed over, and nobody is taken instead.
    return SelcetRandomItem(indices, count);
}

// Giving reaches every member, while withholding hits only a random share of them. The loss comes
// in as a positive number and is negated here: with a loss of 15 and a share of 0.5, two of four
// members are picked to lose 15 each. `change` selects the need, and its clamp keeps the result in
// range.
void FamilyState::UpdateNeed(bool given, int gain, int loss, void (FamilyMemberState::*change)(int)) {
    if (given) {
        for (auto& m : _members) (m.*change)(gain);
        return;
    }
    for (std::size_t i : ChooseRandomMembers()) (_members[i].*change)(-loss);
}

void FamilyState::UpdateHungerCapacity(bool foodToggleEnabled) {
    const Family* f = _family.Get();
    UpdateNeed(foodToggleEnabled, f && f->Food() ? f->Food()->EnergyValue : 0, HungerEffect(),
               &FamilyMemberState::ChangeHungerCapacity);
}

void FamilyState::UpdateColdnessCapacity(bool heatToggleEnabled) {
    const Family* f = _family.Get();
    UpdateNeed(heatToggleEnabled, f && f->Heater() ? f->Heater()->HeatValue : 0, ColdnessEffect(),
               &FamilyMemberState::ChangeColdnessCapacity);
}

// Judges by the hunger and cold statuses as they stand, so food or heat not yet applied is not
// foreseen. The sum needs no clamp, because 0 or less is exactly where the real update would stop
// at 0.
bool FamilyState::CanLoseAnyMembers(bool medicineToggleEnabled) const {
    for (const auto& m : _members)
        if (m.IsAtHome() && m.CurrentSicknessCapacity + GetSicknessValueFor(medicineToggleEnabled, m) <= 0)
            return true;
    return false;
}

bool FamilyState::CanLoseAllMembers(bool medicineToggleEnabled) const {
    bool anyAtHome = false;
    for (const auto& m : _members) {
        if (m.IsDead()) continue;
        if (m.IsAbroad) return false;  // a member abroad lives on whatever the night brings
        anyAtHome = true;
        if (m.CurrentSicknessCapacity + GetSicknessValueFor(medicineToggleEnabled, m) > 0) return false;
    }
    // False when no living member is at home, so a family already dead has nobody left to lose.
    return anyAtHome;
}

void FamilyState::TrySetAbroad(FamilyMemberType memberType, bool isAbroad) {
    FamilyMemberState* m = FindMember(memberType);
    if (!m) return;
    // A dead member is put back to not abroad whichever value was asked for.
    if (m->IsDead()) {
        Log::Info("Dead member can not abroad");
        m->IsAbroad = false;
        return;
    }
    Log::Info("SetAbroad {}, {}", isAbroad ? "true" : "false", EnumName(memberType));
    m->IsAbroad = isAbroad;
}

VK_TYPE(FamilyMemberSaveData, FamilyMemberSaveData, FamilyMemberType, IsAbroad, CurrentHungerCapacity,
        CurrentColdnessCapacity, CurrentSicknessCapacity);
VK_TYPE(FamilySaveData, FamilySaveData, List);

}  // namespace vk
