// The family's night with a seeded source: health first, then food and warmth; the share of members who go
// hungry or cold, with the dead and those abroad passed over; the sickness draws that read as the status
// they were drawn for; the forecasts of the sleep questions; saved records and the designer's start.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "economy/FamilyState.h"
#include "engine/assets/AssetDatabase.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class FamilyStateTest : public EngineTest {
protected:
    FamilyStateTest() {
        food = &Add<Food>("food");
        food->EnergyValue = 4;
        food->HungerEffectValue = 2;
        heater = &Add<Heater>("heater");
        heater->HeatValue = 4;
        heater->ColdnessEffectValue = 2;
        medicine = &Add<Medicine>("medicine");
        medicine->HealValue = 4;
        medicine->SickEffectValue = 1;
        family = &Add<Family>("family");
        family->_food.Set(food);
        family->_heater.Set(heater);
        family->_medicine.Set(medicine);
        for (FamilyMemberType t : {FamilyMemberType::Wife, FamilyMemberType::Son, FamilyMemberType::Daughter,
                                   FamilyMemberType::Mother})
            family->_familyMemberList.emplace_back(&MakeMember(t));
    }
    template <typename T>
    T& Add(const std::string& name) {
        return AssetDatabase::Current().Add(std::make_unique<T>(), "test/" + name + std::to_string(++made));
    }
    // Capacity 10 for every need; 7..10 fine, 4..7 in need, 3 and below in great need.
    FamilyMember& MakeMember(FamilyMemberType type) {
        FamilyMember& m = Add<FamilyMember>("member");
        m.FamilyMemberType = type;
        m.HungerCapacity = m.ColdnessCapacity = m.SicknessCapacity = 10;
        m.NormalHungryRange = m.NormalColdRange = m.NormalSickRange = {7, 10};
        m.HungryRange = m.ColdRange = m.SickRange = {3, 7};
        m.VeryHungryRange = m.VeryColdRange = m.VerySickRange = {-1, 3};
        return m;
    }

    Food* food = nullptr;
    Heater* heater = nullptr;
    Medicine* medicine = nullptr;
    Family* family = nullptr;
    int made = 0;
};

TEST_F(FamilyStateTest, ANightWithoutFoodMakesHalfTheFamilyHungryPassingOverTheDeadAndThoseAbroad) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        FamilyState state(family);
        state.Members()[1].CurrentSicknessCapacity = 0;  // the son is dead
        state.Members()[2].IsAbroad = true;              // the daughter is abroad
        state.UpdateHungerCapacity(false);
        int hungry = 0;
        for (const auto& m : state.Members()) hungry += m.CurrentHungerCapacity == 8 ? 1 : 0;
        // Two of the four are chosen; only the chosen who are at home go hungry, nobody replaces the others.
        EXPECT_LE(hungry, 2);
        EXPECT_EQ(state.Members()[1].CurrentHungerCapacity, 10);
        EXPECT_EQ(state.Members()[2].CurrentHungerCapacity, 10);
    }
}

TEST_F(FamilyStateTest, SelectionTakesExactlyTheCountAndEverySubsetCanComeUp) {
    Random::InitState(7);
    std::vector<int> list = {0, 1, 2, 3};
    std::set<std::set<int>> subsets;
    for (int i = 0; i < 400; ++i) {
        auto taken = FamilyState::SelcetRandomItem(list, 2);
        ASSERT_EQ(taken.size(), 2u);
        ASSERT_NE(taken[0], taken[1]);
        EXPECT_GT(taken[0], taken[1]);  // listed from the end of the list towards its start
        subsets.insert({taken[0], taken[1]});
    }
    EXPECT_EQ(subsets.size(), 6u);
    EXPECT_EQ(FamilyState::SelcetRandomItem(list, 4).size(), 4u);
    EXPECT_TRUE(FamilyState::SelcetRandomItem(list, 0).empty());
    // Three members at a share of one half: one is chosen.
    family->_familyMemberList.pop_back();
    FamilyState three(family);
    three.UpdateColdnessCapacity(false);
    int cold = 0;
    for (const auto& m : three.Members()) cold += m.CurrentColdnessCapacity < 10 ? 1 : 0;
    EXPECT_EQ(cold, 1);
}

TEST_F(FamilyStateTest, HealthIsJudgedFirstOnTheNeedsBeforeTonightsFoodAndHeat) {
    FamilyState state(family);
    FamilyMemberState& wife = state.Members()[0];
    wife.CurrentSicknessCapacity = 3;  // very sick
    wife.CurrentHungerCapacity = 2;    // very hungry
    wife.CurrentColdnessCapacity = 1;  // very cold
    EXPECT_EQ(state.GetSicknessValueFor(false, wife), -5);
    EXPECT_EQ(state.GetSicknessValueFor(true, wife), 0);
    EXPECT_TRUE(state.CanLoseAnyMembers(false));
    EXPECT_FALSE(state.CanLoseAnyMembers(true));

    FamilyState withMedicine = state;
    withMedicine.UpdateSicknessCapacity(true);
    withMedicine.UpdateHungerCapacity(true);
    withMedicine.UpdateColdnessCapacity(true);
    EXPECT_EQ(withMedicine.Members()[0].CurrentSicknessCapacity, 3);
    EXPECT_EQ(withMedicine.Members()[0].CurrentHungerCapacity, 6);

    state.UpdateSicknessCapacity(false);
    state.UpdateHungerCapacity(true);  // food comes after the health rule: too late
    EXPECT_EQ(wife.CurrentSicknessCapacity, 0);
    EXPECT_TRUE(wife.IsDead());
    // The dead never change again, and cannot go abroad.
    EXPECT_EQ(wife.CurrentHungerCapacity, 2);
    state.TrySetAbroad(FamilyMemberType::Wife, true);
    EXPECT_FALSE(wife.IsAbroad);
    EXPECT_EQ(state.GetLivingMembersCount(), 3);
    EXPECT_TRUE(state.AnyFamilyMembersDied());
    EXPECT_FALSE(state.AllFamilyMembersDied());
}

TEST_F(FamilyStateTest, ValuesStayWithinZeroAndTheCapacities) {
    FamilyState state(family);
    state.UpdateHungerCapacity(true);
    state.UpdateColdnessCapacity(true);
    for (int night = 0; night < 10; ++night) state.UpdateHungerCapacity(false);
    for (const auto& m : state.Members()) {
        EXPECT_GE(m.CurrentHungerCapacity, 0);
        EXPECT_LE(m.CurrentColdnessCapacity, 10);
    }
    FamilyState fed(family);
    fed.Members()[0].CurrentSicknessCapacity = 5;
    fed.UpdateSicknessCapacity(true);
    EXPECT_EQ(fed.Members()[0].CurrentSicknessCapacity, 9);
    fed.Members()[0].CurrentSicknessCapacity = 7;  // still sick: medicine heals up to the capacity only
    fed.UpdateSicknessCapacity(true);
    EXPECT_EQ(fed.Members()[0].CurrentSicknessCapacity, 10);
}

TEST_F(FamilyStateTest, AMemberMadeSickReadsAsSickAndOneAbroadIsLeftAlone) {
    Random::InitState(3);
    FamilyState state(family);
    FamilyMemberState& son = state.Members()[1];
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
        son.SetSicknessStatus(SicknessStatus::Sick);
        EXPECT_EQ(son.GetSicknessStatus(), SicknessStatus::Sick) << son.CurrentSicknessCapacity;
        drawn.insert(son.CurrentSicknessCapacity);
        son.SetSicknessStatus(SicknessStatus::OK);
        EXPECT_EQ(son.GetSicknessStatus(), SicknessStatus::OK) << son.CurrentSicknessCapacity;
        son.SetSicknessStatus(SicknessStatus::VerySick);
        EXPECT_EQ(son.GetSicknessStatus(), SicknessStatus::VerySick) << son.CurrentSicknessCapacity;
        if (son.IsDead()) son.Initialize();
    }
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6, 7}));
    FamilyMemberState& daughter = state.Members()[2];
    daughter.IsAbroad = true;
    daughter.SetSicknessStatus(SicknessStatus::Sick);
    EXPECT_EQ(daughter.CurrentSicknessCapacity, 10);
}

TEST_F(FamilyStateTest, ForecastsLookOnlyAtTheMembersAtHome) {
    FamilyState state(family);
    for (auto& m : state.Members()) m.CurrentSicknessCapacity = 1;
    // Sick without medicine, every member at home would die tonight.
    EXPECT_TRUE(state.CanLoseAllMembers(false));
    state.Members()[3].IsAbroad = true;
    EXPECT_TRUE(state.CanLoseAnyMembers(false));
    EXPECT_FALSE(state.CanLoseAllMembers(false));  // the mother abroad lives on
    // A member already dead is no forecast of a death tonight.
    FamilyState mourning(family);
    mourning.Members()[0].CurrentSicknessCapacity = 0;
    EXPECT_FALSE(mourning.CanLoseAnyMembers(false));
    EXPECT_FALSE(mourning.CanLoseAllMembers(false));
}

TEST_F(FamilyStateTest, SavedRecordsRestoreByTypeAndANewStoryStartsAtHome) {
    FamilyState state(family);
    state.Members()[2].IsAbroad = true;
    state.Members()[2].CurrentHungerCapacity = 5;
    FamilySaveData data = state.GetData();
    ASSERT_EQ(data.List.size(), 4u);
    data.List.push_back({FamilyMemberType::None, false, 1, 1, 1});  // a type the family lacks
    data.List[0].CurrentSicknessCapacity = 99;                      // out of range in the file

    FamilyState restored(family);
    restored.SetData(&data);
    EXPECT_TRUE(restored.Members()[2].IsAbroad);
    EXPECT_EQ(restored.Members()[2].CurrentHungerCapacity, 5);
    EXPECT_EQ(restored.Members()[0].CurrentSicknessCapacity, 10);
    restored.SetData(nullptr);
    EXPECT_TRUE(restored.Members()[2].IsAbroad);

    restored.Initialize();
    EXPECT_FALSE(restored.Members()[2].IsAbroad);
    EXPECT_EQ(restored.Members()[2].CurrentHungerCapacity, 10);
    EXPECT_TRUE(FamilyState(nullptr).AllFamilyMembersDied());
}

}  // namespace
}  // namespace vk::test
