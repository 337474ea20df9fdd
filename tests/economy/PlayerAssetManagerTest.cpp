// The player's assets with the game's own content: the data sets of each mode, the start of a story, the
// day record written and read back (arrays padded or cut, today's entries cleared), the day's pay and fine,
// the streak, the order tasks and the saving-money notice.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/SceneService.h"
#include "engine/reflect/JsonConverter.h"
#include "story/TaskStatus.h"
#include "story/TerroristType.h"
#include "support/EconomyFixture.h"

namespace vk::test {
namespace {

// The manager is made once per test but no day is loaded, so each test picks its own starting
// record. A repeated Load within a test serves as the reset between table rows.
class PlayerAssetManagerTest : public EconomyTest {
protected:
    PlayerAssetManagerTest() : assets(MakeAssets()) {}
    // This is the manager's own database, so a record written through it is the one that the next
    // Load finds, provided the day and the second number match.
    const DatabaseSystem& Store() { return *assets->_databaseSystem.Get(); }

    PlayerAssetManager* assets;
};

TEST_F(PlayerAssetManagerTest, TheFirstDayStartsFromTheInitialState) {
    ASSERT_NE(assets, nullptr);
    // The bribes are made non-zero before loading, so the 0 expected below proves that Load clears
    // them.
    assets->ChangeBribesMoney(30);
    assets->Load(0, 99);
    EXPECT_EQ(assets->SavingMoney(), assets->_initialMoney);
    EXPECT_EQ(assets->CurrentMoney(), assets->_initialMoney);
    EXPECT_EQ(assets->Bribes(), 0);
    EXPECT_EQ(assets->ApartmentClassId(), assets->ApartmentCollection()->GetInitialClassId());
    // On day 0 the per-day arrays hold one entry, for the day being opened. A day d starts with at
    // least d + 1 entries.
    EXPECT_EQ(assets->TotalVerificationCount(), std::vector<int>{0});
    EXPECT_EQ(assets->CorrectVerificationCount(), std::vector<int>{0});
    EXPECT_EQ(assets->ArrestCountList(), std::vector<int>{0});
    EXPECT_EQ(assets->TerroristKilledList(), std::vector<bool>{false});
    for (const auto& m : assets->FamilyState().Members()) {
        EXPECT_EQ(m.CurrentHungerCapacity, m.Member()->HungerCapacity);
        EXPECT_EQ(m.CurrentSicknessCapacity, m.Member()->SicknessCapacity);
        EXPECT_FALSE(m.IsAbroad);
    }
}

// InitData reads the mode from the holder's scene data, so each row changes the holder first and
// then lets the manager choose its sets again.
TEST_F(PlayerAssetManagerTest, EachModePlaysWithItsOwnDataSets) {
    struct Case {
        const char* name;
        // The choice is stored as a function because it has to run inside the loop, just before
        // InitData. Run while the table is built, the last choice would decide for all the rows.
        std::function<void()> choose;
        const char* family;
    };
    std::vector<Case> cases = {
        {"casual", [&] { PlayCasual(); }, "data/economy/family/Family_Casual"},
        {"endless", [&] { holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Endless); },
         "data/economy/family/Family_Casual"},
        {"virus story", [&] { PlayStory(MainStoryName::TessuqeVirus); },
         "data/economy/family/Family_TessuqeVirus"},
        {"player story under test",
         [&] { holder->YourStorySceneData.TestMode = YourStorySceneData::TestingMode::Normal; },
         "data/economy/family/Family_YS"},
    };
    // Nothing resets the holder between rows, so a choice is made on top of the earlier ones and
    // the order of the rows matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        assets->InitData();
        ASSERT_NE(assets->Family(), nullptr);
        EXPECT_EQ(assets->Family()->path(), c.family);
        EXPECT_NE(assets->SalaryList(), nullptr);
        EXPECT_NE(assets->CostOfLivingList(), nullptr);
        EXPECT_NE(assets->ApartmentCollection(), nullptr);
        // The members' running state is rebuilt along with the family. A size left from the
        // previous mode would show that the state was stale.
        EXPECT_EQ(assets->FamilyState().Members().size(), assets->Family()->FamilyMemberList().size());
    }
}

TEST_F(PlayerAssetManagerTest, AStoryWithoutDataSetsIsLoggedAndStillCounts) {
    PlayStory(MainStoryName::Endless);  // a scope no story list names
    assets->Load(0, 0);
    EXPECT_EQ(assets->Family(), nullptr);
    // Four matches the sets checked in the mode test above: family, salaries, living costs and
    // apartments. The bound is a minimum, so further errors are allowed.
    EXPECT_GE(log.Count(LogLevel::Error), 4);
    // Counting a verdict must work without a salary list. The salary then stays 0 even though this
    // verdict was right.
    assets->IncreaseVerificationCount(0, true);
    EXPECT_EQ(assets->GetSalary(0), 0);
    EXPECT_EQ(assets->GetLivingMembersCount(), 0);
}

// The rule depends on the save day s. Arrays of up to s + 1 entries are padded to s + 2, and
// longer ones are cut to s + 1.
TEST_F(PlayerAssetManagerTest, TheRecordPadsShortArraysToTwoDaysAheadAndCutsLongOnes) {
    struct Case {
        int entries, saveDay;
        std::size_t written;
    };
    // For day 3, 3 entries grow to 5, while 6 and also 5 are cut to 4. An array that already has s
    // + 2 entries is therefore shortened, not kept. For day 0, 1 entry grows to 2.
    for (Case c : {Case{3, 3, 5}, Case{6, 3, 4}, Case{5, 3, 4}, Case{1, 0, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries saved for day " << c.saveDay);
        assets->Load(0, 99);
        // Counting on a day past the end of the arrays extends them, so this loop brings the
        // single entry left by Load up to the wanted length.
        for (int d = 0; d < c.entries; ++d) assets->IncreaseVerificationCount(d, d % 2 == 0);
        // The killed flags have a setter of their own, so the last day is set here to give that
        // list the same length as the verdict counts.
        assets->SetTerroristKilled(c.entries - 1);
        PlayerAssetSaveData record = assets->GetSaveData(c.saveDay);
        EXPECT_EQ(record.TotalVerificationCount.size(), c.written);
        EXPECT_EQ(record.CorrectVerificationCount.size(), c.written);
        EXPECT_EQ(record.ArrestCountList.size(), c.written);
        EXPECT_EQ(record.TerroristKilledList.size(), c.written);
        EXPECT_EQ(record.TotalVerificationCount[0], 1);
        // The arrays in memory stay as they were.
        EXPECT_EQ(assets->TotalVerificationCount().size(), static_cast<std::size_t>(c.entries));
    }
}

TEST_F(PlayerAssetManagerTest, SavedRecordNamesItsTypesAndLoadsBackWithTodayCleared) {
    assets->Load(0, 99);
    // Two right verdicts and one wrong give a total of 3 and a correct count of 2, so mixing up
    // the two arrays would show after loading.
    for (bool correct : {true, true, false}) assets->IncreaseVerificationCount(0, correct);
    assets->IncreaseArrestCount(0);
    assets->IncreaseBribesAcceptedCount();
    assets->IncreaseEzicTaskCount(TaskStatus::Success, TerroristType::RedDead);
    assets->SetCurrentMoney(77);
    assets->GoToNextApartment();
    assets->FamilyState().Members()[0].CurrentHungerCapacity = 4;
    // The state earned on day 0 is stored under day 1, the day that will be opened from it. The
    // same call writes the mark that the first part is finished.
    assets->SaveDayPart1(1, 99);

    auto json = nlohmann::ordered_json::parse(Store().Read(IPlayerAssetManager::PlayerAssetKey, 1, 99));
    EXPECT_EQ(json["$type"], "PlayerAssetSaveData");
    EXPECT_EQ(json["Money"], 77);
    // One entry saved for day 1 is padded to three: day 0 keeps its 3, and days 1 and 2 start at
    // 0.
    EXPECT_EQ(json["TotalVerificationCount"]["$values"], nlohmann::json::parse("[3, 0, 0]"));
    EXPECT_EQ(json["FamilyData"]["List"]["$values"][0]["CurrentHungerCapacity"], 4);
    EXPECT_EQ(Store().Read(IPlayerAssetManager::DayPartFinishedKey, 1, 99), "1");
    EXPECT_TRUE(Store().DayPart1IsFinished(1, 99));

    // A stale count of the day being opened (left by an earlier play of it) starts again from zero.
    PlayerAssetSaveData record = assets->GetSaveData(1);
    // Index 1 is the day about to be opened. Load must turn this 9 and the flag below back to zero
    // and false, yet leave the 3 at index 0 alone.
    record.TotalVerificationCount[1] = 9;
    record.TerroristKilledList[1] = true;
    Store().Write(IPlayerAssetManager::PlayerAssetKey, JsonConverter::Serialize(record), 1, 99);

    assets->Load(1, 99);
    EXPECT_EQ(assets->SavingMoney(), 77);
    EXPECT_EQ(assets->CurrentMoney(), 77);
    // A lower class id is a better apartment, so one step up from the initial class subtracts 1.
    EXPECT_EQ(assets->ApartmentClassId(), assets->ApartmentCollection()->GetInitialClassId() - 1);
    EXPECT_EQ(assets->TotalVerificationCount(), (std::vector<int>{3, 0, 0}));
    EXPECT_EQ(assets->CorrectVerificationCount(), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(assets->ArrestCountList(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(assets->TerroristKilledList(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(assets->BribesAcceptedCount(), 1);
    EXPECT_EQ(assets->TotalEzicATaskCount(), 1);
    EXPECT_EQ(assets->EzicATaskDoneCount(), 1);
    EXPECT_EQ(assets->Bribes(), 0);
    // The three single verdicts belong to the day that was played and are not carried over, unlike
    // the totals per day and the count of accepted bribes.
    EXPECT_TRUE(assets->EntrantVerifiedCorrectlyList().empty());
    EXPECT_EQ(assets->FamilyState().Members()[0].CurrentHungerCapacity, 4);
}

TEST_F(PlayerAssetManagerTest, AMissingOrBrokenRecordGivesTheStartStateForThatDay) {
    // Nothing is stored for day 4. That is a normal start, not an error: the arrays get entries
    // for days 0 to 4 and the log stays empty.
    assets->Load(4, 99);
    EXPECT_EQ(assets->SavingMoney(), assets->_initialMoney);
    EXPECT_EQ(assets->TotalVerificationCount().size(), 5u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // This is well-formed JSON that names another type, so parsing alone does not reject it. The
    // record is refused with a logged error and the day starts as if there were none.
    Store().Write(IPlayerAssetManager::PlayerAssetKey, "{\"$type\": \"Salary\"}", 2, 99);
    // The savings are moved away from the initial amount first, otherwise the check after Load
    // could pass without any reset.
    assets->ChangeSavingMoney(500);
    assets->Load(2, 99);
    EXPECT_EQ(assets->SavingMoney(), assets->_initialMoney);
    EXPECT_EQ(assets->ArrestCountList().size(), 3u);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(PlayerAssetManagerTest, TheDaysPayFineAndAllowanceFollowTheSalaryRow) {
    // Casual pays 5 per correct verdict and arrest and fines 5 per wrong verdict beyond 2.
    struct Case {
        int correct, wrong, arrests;
        int salary, wrongCounted, remaining, penalty;
        float correctRatio, wrongRatio;
    };
    // In the second row 3 right verdicts pay 3 * 5 = 15. Of 3 wrong ones 2 are allowed, so 1
    // counts and costs 5. In the first row the arrest is paid like a verdict: (3 + 1) * 5 = 20.
    // The last row has no verdicts, and both ratios must be 0 instead of a division by zero.
    for (Case c : {Case{3, 0, 1, 20, 0, 2, 0, 1.f, 0.f}, Case{3, 3, 0, 15, 1, 0, 5, 0.5f, 0.5f},
                   Case{0, 1, 0, 0, 0, 1, 0, 0.f, 1.f}, Case{0, 0, 0, 0, 0, 2, 0, 0.f, 0.f}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.correct << " right, " << c.wrong << " wrong, " << c.arrests << " arrests");
        // No row saves anything, so loading day 0 again brings the counts back to zero for the
        // next row.
        assets->Load(0, 99);
        for (int i = 0; i < c.correct; ++i) assets->IncreaseVerificationCount(0, true);
        for (int i = 0; i < c.wrong; ++i) assets->IncreaseVerificationCount(0, false);
        for (int i = 0; i < c.arrests; ++i) assets->IncreaseArrestCount(0);
        EXPECT_EQ(assets->GetSalary(0), c.salary);
        EXPECT_EQ(assets->GetWrongVerificationCount(0), c.wrongCounted);
        EXPECT_EQ(assets->GetRemainingValidWrongVerification(0), c.remaining);
        EXPECT_EQ(assets->GetPenaltyValue(0), c.penalty);
        EXPECT_FLOAT_EQ(assets->GetCorrectVerificationRatio(0), c.correctRatio);
        EXPECT_FLOAT_EQ(assets->GetWrongVerificationRatio(0), c.wrongRatio);
    }
}

TEST_F(PlayerAssetManagerTest, TheStreakIsTheLongestRunOfRightVerdicts) {
    assets->Load(0, 99);
    EXPECT_EQ(assets->GetMaxSequentialCorrectVerificationCount(), 0);
    for (bool correct : {true, true, false, true, true, true}) assets->IncreaseVerificationCount(0, correct);
    EXPECT_EQ(assets->GetMaxSequentialCorrectVerificationCount(), 3);
    // The wrong verdict ends the run of 3. Without it the four that follow would make 7, not 4.
    assets->IncreaseVerificationCount(0, false);
    for (int i = 0; i < 4; ++i) assets->IncreaseVerificationCount(0, true);
    EXPECT_EQ(assets->GetMaxSequentialCorrectVerificationCount(), 4);
}

TEST_F(PlayerAssetManagerTest, OrderTasksCountByKindAndTheRatioIsZeroWithoutAny) {
    assets->Load(0, 99);
    EXPECT_FLOAT_EQ(assets->GetEzicTaskDoneRatio(), 0.f);
    // A task of no order is left out altogether, even when it succeeded. If it were counted, the
    // ratio further down would be 2 of 3 and not 0.5.
    assets->IncreaseEzicTaskCount(TaskStatus::Success, TerroristType::None);
    EXPECT_EQ(assets->TotalEzicATaskCount() + assets->TotalEzicBTaskCount(), 0);
    assets->IncreaseEzicTaskCount(TaskStatus::Failure, TerroristType::BlueKnife);
    EXPECT_EQ(assets->TotalEzicBTaskCount(), 1);
    EXPECT_EQ(assets->EzicBTaskDoneCount(), 0);
    assets->IncreaseEzicTaskCount(TaskStatus::Success, TerroristType::RedDead);
    EXPECT_FLOAT_EQ(assets->GetEzicTaskDoneRatio(), 0.5f);
    assets->SetTerroristKilled(0);
    // Day 3 lies beyond the single entry made by Load, so the list has to grow. The count is of
    // flagged days, and the days skipped between stay unflagged.
    assets->SetTerroristKilled(3);
    EXPECT_EQ(assets->GetTerroristKilledCount(), 2);
}

TEST_F(PlayerAssetManagerTest, EverySavingMoneyAssignmentIsAnnouncedAlsoWithoutChange) {
    assets->Load(0, 99);
    std::vector<std::pair<int, int>> seen;
    // The listener is connected after Load, so the assignments made while loading are not among
    // the recorded pairs.
    Connection c = assets->SavingMoneyPropertyChangedEvent.Connect(
        [&](PlayerAssetManager* sender, const PropertyChangedEventArgs<int>& args) {
            EXPECT_EQ(sender, assets);
            seen.emplace_back(args.OldValue, args.NewValue);
        });
    assets->ChangeSavingMoney(0);
    assets->ChangeSavingMoney(-15);
    // The savings start at 40. Adding 0 is still announced as 40 to 40, so a listener must not
    // take the event as proof of a change.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{40, 40}, {40, 25}}));
}

TEST_F(PlayerAssetManagerTest, TheBoothFindsTheAssetsThroughItsInterface) {
    IPlayerAssetManager* found = FindSceneService<IPlayerAssetManager>();
    // Both sides are compared as interface pointers, since the interface part of an object may lie
    // at another address than the object itself.
    ASSERT_EQ(found, static_cast<IPlayerAssetManager*>(assets));
    assets->Load(0, 99);
    found->IncreaseVerificationCount(0, false);
    EXPECT_EQ(found->GetRemainingValidWrongVerification(0), 1);
    EXPECT_EQ(found->GetSalaryRule(0).PenaltyValuePerVerification(), 5);
    found->SetFamilyMemberSicknessCapacity(FamilyMemberType::Wife, 0);
    EXPECT_EQ(found->GetFamilyMemberSicknessCapacity(FamilyMemberType::Wife), 0);
    EXPECT_EQ(found->GetLivingMembersCount(), 1);
    // The answer -1 differs from the 0 set for the wife above, so callers have to tell it apart
    // from a capacity that has run out.
    EXPECT_EQ(found->GetFamilyMemberSicknessCapacity(FamilyMemberType::Mother), -1);
}

}  // namespace
}  // namespace vk::test
