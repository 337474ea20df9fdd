// The stories' end-of-day effects on the game scene's day data: costs and income in the order they came,
// one line per key, sickness of a member at home only, and the migration costs fresh with every scene.

#include <gtest/gtest.h>

#include "economy/EndOfDayEvents.h"
#include "support/EconomyFixture.h"

namespace vk::test {
namespace {

class EndOfDayEventsTest : public EconomyTest {
protected:
    EndOfDayEventsTest() {
        PlayStory(MainStoryName::TessuqeVirus);
        assets = MakeAssets();
        assets->Load(0, 0);
        events = Instantiate("prefabs/sections/ResultSection")->GetComponent<EndOfDayEvents>();
    }
    PlayerAssetManager* assets = nullptr;
    EndOfDayEvents* events = nullptr;
};

TEST_F(EndOfDayEventsTest, CostsAndIncomeKeepTheirOrderAndOneAmountPerKey) {
    ASSERT_NE(events, nullptr);
    events->AddSisterToCostOfLiving();
    events->AddSonMigration();
    events->AddFirstTranslationMoney();
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(events->ExtraRemovedMoneyDic.Entries(),
              (Entries{{"end_of_day/day6/sister", 10}, {"end_of_day/day7/son_migration", 100}}));
    EXPECT_EQ(events->ExtraAddedMoneyDic.Entries(), (Entries{{"end_of_day/day5/translation_money", 20}}));
    EXPECT_EQ(events->ExtraRemovedMoneyDic.Sum(), 110);

    // Two payments under one key are one line with both amounts (the content never binds both to one day).
    events->AddSecondTranslationMoney();
    EXPECT_EQ(events->ExtraAddedMoneyDic.Entries(), (Entries{{"end_of_day/day5/translation_money", 60}}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    events->ClearExtraRemovedMoneyDic();
    events->ClearExtraAddedMoneyDic();
    EXPECT_TRUE(events->ExtraRemovedMoneyDic.Empty());
    EXPECT_TRUE(events->ExtraAddedMoneyDic.Empty());
}

TEST_F(EndOfDayEventsTest, SicknessReachesOnlyAMemberAtHome) {
    FamilyState& family = assets->FamilyState();
    events->MakeSonSick();
    EXPECT_EQ(family.FindMember(FamilyMemberType::Son)->GetSicknessStatus(), SicknessStatus::Sick);
    FamilyMemberState* wife = family.FindMember(FamilyMemberType::Wife);
    wife->CurrentSicknessCapacity = 0;
    events->MakeWifeSick();
    EXPECT_EQ(wife->CurrentSicknessCapacity, 0);
    FamilyMemberState* daughter = family.FindMember(FamilyMemberType::Daughter);
    daughter->IsAbroad = true;
    int before = daughter->CurrentSicknessCapacity;
    events->MakeDaughterSick();
    EXPECT_EQ(daughter->CurrentSicknessCapacity, before);
}

TEST_F(EndOfDayEventsTest, TheMigrationCostsStartAgainWithEveryGameScene) {
    events->YourselfMigrationCost += 55;
    auto* next = Instantiate("prefabs/sections/ResultSection")->GetComponent<EndOfDayEvents>();
    EXPECT_EQ(next->YourselfMigrationCost, 100);
    EXPECT_EQ(next->YourWifeMigrationCost, 100);
}

}  // namespace
}  // namespace vk::test
