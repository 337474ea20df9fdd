// The sea-border day result's rules: which ending the blocs call for on a day, the warnings text of the
// blocs near war or rule, the enemy's strength in a war, and the store's prices and effect labels.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/LocalizationSystem.h"
#include "economy/EndDayWarView.h"
#include "economy/KelvoraGameResultView.h"
#include "economy/ResourceAllocationStore.h"
#include "engine/base/Random.h"
#include "story/TaskConditions.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/TaskFixture.h"

namespace vk::test {
namespace {

using E = GameEndingType;
using B = EndDayWarView::BattleType;

// At day 3 the west reaching 90 with Arabia at 25 or more gives the day-4 colonizing ending, and
// Arabia reaching 90 gives the internal war. Both thresholds include their own value, while the
// general endings need a bloc strictly above 90.
TEST(KelvoraEndings, TheBlocsCallForTheirEndingByDay) {
    struct Case {
        int day, arabia, east, west;
        E expected;
    };
    // The rows also fix the precedence when several blocs pass 90: with 91, 91, 91 the west's
    // ending wins, and with the west at 50 the eastern one wins over Arabia's. Reordering the
    // checks in EndingFor would break these two rows.
    for (const Case& c : {
             Case{3, 25, 50, 90, E::Kelvora_USAColonizeIranAtDay4Ending},
             Case{3, 20, 50, 95, E::Kelvora_USAGreaterThan90AndColonizeIranEnding},  // Arabia below 25
             Case{3, 90, 50, 50, E::Kelvora_SoudiStartInternalWarInIranDay4Ending},
             Case{3, 60, 50, 89, E::None},
             Case{2, 90, 90, 90, E::None},  // exactly 90 is not above it
             Case{2, 91, 91, 91, E::Kelvora_USAGreaterThan90AndColonizeIranEnding},
             Case{5, 91, 91, 50, E::Kelvora_ChinaGreaterThan90AndColonizeIranEnding},
             Case{6, 95, 10, 10, E::Kelvora_SoudiGreaterThan90AndColonizeIranEnding},
         }) {
        // All rows share one assertion, so the trace is what tells which day and strengths failed.
        SCOPED_TRACE(testing::Message()
                     << "day " << c.day << " A " << c.arabia << " E " << c.east << " W " << c.west);
        // The order here is Arabia, east, west, but WarningsAndPrinciples in the next test takes
        // Arabia, west, east. All are plain ints, so a swap would compile without a complaint.
        EXPECT_EQ(KelvoraGameResultView::EndingFor(c.day, c.arabia, c.east, c.west), c.expected);
    }
}

// In both templates iii gives way to the bloc's name and jjj to the threshold, which is 40 for
// near war and 90 for near rule.
TEST(KelvoraEndings, TheWarningsTextPutsNearWarThenNearRuleLinesBeforeThePrinciples) {
    const auto text = [](int a, int w, int e) {
        return KelvoraGameResultView::WarningsAndPrinciples(a, w, e, "war:iii<=jjj", "rule:iii>=jjj", "P",
                                                            "A", "W", "E");
    };
    // Arabia's 35 is within 40 and the west's 95 is past 90, so each brings one line. The east at
    // 50 lies between the thresholds and brings none.
    EXPECT_EQ(text(35, 95, 50), "war:A<=40\nrule:W>=90\nP");
    EXPECT_EQ(text(60, 60, 30), "P") << "the eastern bloc alone brings no near-war lines";
    // Once the others are near war too, the east does get its own line, so its low strength is
    // ignored only when it stands alone.
    EXPECT_EQ(text(30, 20, 10), "war:A<=40\nwar:W<=40\nwar:E<=40\nP");
    EXPECT_EQ(text(95, 92, 99), "rule:A>=90rule:W>=90rule:E>=90\nP") << "near-rule lines are not separated";
}

class KelvoraResultRules : public EngineTest {};

TEST_F(KelvoraResultRules, TheEnemyIsDrawnFromTheHomeMilitaryByTheBattle) {
    struct Case {
        int home;
        B battle;
        int low, high;
    };
    // The range does not simply grow with the home strength. On day 8 a home of 19 or 29 meets a
    // fixed 35, while a home of 35 meets 27 to 29 and a home of 50 meets 40 to 42.
    for (const Case& c :
         {Case{15, B::Quick, 25, 25}, Case{45, B::Quick, 32, 35}, Case{25, B::Day4Arab, 17, 19},
          Case{35, B::Day4Arab, 25, 27}, Case{29, B::Day8USA, 35, 35}, Case{19, B::Day8USA, 35, 35},
          Case{35, B::Day8USA, 27, 29}, Case{50, B::Day8USA, 40, 42}}) {
        SCOPED_TRACE(testing::Message() << "home " << c.home << " battle " << static_cast<int>(c.battle));
        std::set<int> seen;
        // The widest range here has four values, 32 to 35, so with even draws 200 tries make it
        // practically impossible to miss one by chance.
        for (int draw = 0; draw < 200; ++draw) {
            const int enemy = EndDayWarView::EnemyStrength(c.home, c.battle);
            // ASSERT ends the test at the first value out of range, where EXPECT could repeat the
            // same failure up to 200 times.
            ASSERT_GE(enemy, c.low);
            ASSERT_LE(enemy, c.high);
            seen.insert(enemy);
        }
        // Since the loop kept the draws within the bounds, a count of distinct values equal to the
        // range size proves that each value came up: 35 - 32 + 1 = 4 for the second row.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << "both bounds are drawn";
    }
    EXPECT_EQ(EndDayWarView::RoundLimit(B::Quick), 6);
    EXPECT_EQ(EndDayWarView::RoundLimit(B::Day8USA), 200);
}

TEST_F(KelvoraResultRules, AStoreItemsMainEffectShowsOneSignBeforeItsSize) {
    ResourceAlocStoreItemData item;
    item.SubCat = DecideSideEffectParameter::IranPeopleFood;
    // The food effect stands second on purpose. The text must come from the entry whose parameter
    // equals SubCat, so taking the first entry would show 9.
    item.SideEffects = {{DecideSideEffectParameter::IranPeoplePower, false, 9, 0},
                        {DecideSideEffectParameter::IranPeopleFood, false, -5, 0}};
    EXPECT_EQ(item.MainEffectText(), "-5");
    // A negative number already carries its sign, while a positive one needs a plus put before it.
    // Adding a sign in both cases would spoil the -5 above.
    item.SideEffects[1].EffectValue = 5;
    EXPECT_EQ(item.MainEffectText(), "+5");
}

// The fifth day's text counts the western ships turned back: the pairs of the view's counting condition that
// hold (their tasks report the verdicts); without the condition the count is 0, logged.
class KelvoraShipsTurnedBack : public TaskTest {};

TEST_F(KelvoraShipsTurnedBack, TheModeThreeTextCountsThePairsThatHold) {
    const char* ships[] = {"WestShip1", "WestShip2", "WestShip3"};
    for (const char* name : ships) AddTask(name, 4, MainStoryName::StraitofKelvora);
    PlayStory(MainStoryName::StraitofKelvora);
    // Days count from 0, so the value 4 is the fifth day. The tasks are loaded for that same day
    // and activated before they get their verdicts.
    day->Value = 4;
    tasks->Load(4, 0);
    for (const char* name : ships) tasks->ActivateTask(name, nullptr);
    tasks->FindTask("WestShip1")->SetDone(TaskStatus::Success);
    tasks->FindTask("WestShip2")->SetDone(TaskStatus::Failure);
    tasks->FindTask("WestShip3")->SetDone(TaskStatus::Success);
    // The sentences compared below come from the story's own texts, so these are loaded before the
    // view is asked for a description.
    LocalizationSystem::GetInstance()->LoadMainStory(MainStoryName::StraitofKelvora);

    auto* view = GameObject::Create("Result")->AddComponent<KelvoraGameResultView>();
    KelvoraGameResultView::ConditionalEndDayResultData data;
    data.Mode = KelvoraGameResultView::ShowResultMode::ShowUSAShipsRejectedCountAtEndofDay5;
    data.MainStoryName = MainStoryName::StraitofKelvora;
    {
        // The block limits the expected error to this one call, made while the view has no
        // counting condition. The descriptions asked for later are outside it.
        ExpectLogError unwired{"no count of the western ships turned back"};
        EXPECT_EQ(view->GetEndDayResultDescription(data), "You turned away 0 western ships today.");
    }
    auto counting = std::make_unique<TrueMoreThanCondition>();
    // Each pair asks for Success, so WestShip2, which ended in Failure, is listed but not counted.
    // That gives 2 of 3.
    for (const char* name : ships)
        counting->_taskConditionDataList.push_back(
            {MainStoryName::StraitofKelvora, name, TaskStatus::Success});
    // The asset store takes over the condition and the view gets only its address, so the store
    // has to outlive the view's use of it.
    view->_trueMoreThanCondition = &engine.Assets().Add(std::move(counting), "test/WesternShipsTurnedBack");
    EXPECT_EQ(view->GetEndDayResultDescription(data), "You turned away 2 western ships today.");
    // Changing one verdict with no further call on the view must move the count from 2 to 3, so a
    // count cached by the view would fail here.
    tasks->FindTask("WestShip2")->SetDone(TaskStatus::Success);
    EXPECT_EQ(view->GetEndDayResultDescription(data), "You turned away 3 western ships today.")
        << "counted when the text is made";
}

}  // namespace
}  // namespace vk::test
