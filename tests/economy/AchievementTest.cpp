// The nine achievement rules on the player's real assets: one table at, below and above each threshold
// (with the days that have no verdicts, no order tasks, the better apartments and a death in the family),
// the design event of the hard-working rule, and an earned achievement that is never judged again and
// outlives a new story.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameConfig.h"
#include "economy/AchievementStatusUpdater.h"
#include "economy/HardWorkingAchievement.h"
#include "economy/HighSalaryAchievement.h"
#include "economy/KillTerroristAchievement.h"
#include "economy/LivingFamilyAchievement.h"
#include "economy/LuxuriousPlayerAchievement.h"
#include "economy/MemberOfTheOrderAchievement.h"
#include "economy/RichPlayerAchievement.h"
#include "economy/SkilledPlayerAchievement.h"
#include "economy/TooHonestAchievement.h"
#include "engine/platform/Preferences.h"
#include "story/TaskStatus.h"
#include "story/TerroristType.h"
#include "support/EconomyFixture.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {
namespace {

// Judges achievement rules against real player assets whose counters are filled through the game's
// own calls. A case sets the day index, makes a rule with known thresholds, plays the counters and
// calls TryUpdateStatus; the result is then read from HasAchievement and from the preference text
// behind it. Rules, assets and the day variable are shared through the fixture, so the order
// matters: clear the preferences and counters, set the day, make the rule, play, judge. Later
// tests cover the analytics event, test mode and the prefab's updater.
class AchievementTest : public EconomyTest {
public:  // the rule table's cases set the run up through the fixture
    // The story is chosen before InitData, which starts the run from that story; the new-story
    // test keeps the same order.
    AchievementTest() {
        PlayStory(MainStoryName::Ristova);
        assets = MakeAssets();
        assets->InitData();
        // Make hands this same variable to the rules, so writing its Value moves the day for rules
        // that already exist.
        day = engine.Assets().Load<IntVariable>("data/core/DayNumber");
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    }

    // A rule under its own object with the shipped data of its achievement.
    template <typename Rule>
    Rule* Make(const std::string& dataName) {
        // The caller gets a plain pointer to a component on a new object, which is valid until
        // that object is destroyed.
        Rule* rule = GameObject::Create(dataName)->AddComponent<Rule>();
        rule->_database.Reset(
            engine.Assets().Load<AchievementDatabase>("data/economy/achievements/AchievementDatabase"));
        rule->_data.Reset(engine.Assets().Load<AchievementData>("data/economy/achievements/" + dataName));
        // The requires test drops this line for a rule type without a _dayNumber member, so one
        // template serves rules with and without a day.
        if constexpr (requires { rule->_dayNumber; }) rule->_dayNumber.Reset(day);
        return rule;
    }
    // The right verdicts are entered first and the wrong ones last, so a call with any wrong one
    // ends with a broken run. The in-a-row cases depend on this order.
    void Verdicts(int d, int correct, int wrong) {
        for (int i = 0; i < correct; ++i) assets->IncreaseVerificationCount(d, true);
        for (int i = 0; i < wrong; ++i) assets->IncreaseVerificationCount(d, false);
    }
    // Successes and failures go to different terrorist types on purpose: 1 done and 2 failed must
    // count as 1 of 3, which works only if the rules add up both types.
    void OrderTasks(int done, int failed) {
        for (int i = 0; i < done; ++i)
            assets->IncreaseEzicTaskCount(TaskStatus::Success, TerroristType::RedDead);
        for (int i = 0; i < failed; ++i)
            assets->IncreaseEzicTaskCount(TaskStatus::Failure, TerroristType::BlueKnife);
    }

    PlayerAssetManager* assets = nullptr;
    IntVariable* day = nullptr;
    // Records the reported events as name and value pairs, so a test can check both their content
    // and their number.
    FakeAnalytics* analytics = nullptr;
};

// One row of the threshold table. The rule and its counters are functions, not ready values,
// because they must be made after the loop has reset the shared state.
struct RuleCase {
    const char* what;
    std::function<BaseAchievement*(AchievementTest&)> make;  // the rule with its thresholds
    int day;                                                 // the day index just finished
    std::function<void(AchievementTest&)> play;              // the counters of the run so far
    bool earned;
};

// All three thresholds must be met together. With 2, 0.9 and 10, 10 right of 11 is about 0.91 and
// earns, 10 of 12 is about 0.83 and fails on the share, and 9 of 9 fails on the count.
BaseAchievement* HardWorking(AchievementTest& t, int dayTh, float ratioTh, int countTh) {
    auto* rule = t.Make<HardWorkingAchievement>("HardWorking");
    rule->_dayNumberTh = dayTh;
    rule->_correctVerificationRatioTh = ratioTh;
    rule->_correctVerificationCountTh = countTh;
    return rule;
}
BaseAchievement* HighSalary(AchievementTest& t) {
    auto* rule = t.Make<HighSalaryAchievement>("HighSalary");
    rule->_dayNumberTh = 3;
    // The limit is inclusive: 150 earns and 149 does not.
    rule->_currentIncomeTh = 150;
    return rule;
}
BaseAchievement* KillTerrorist(AchievementTest& t) {
    auto* rule = t.Make<KillTerroristAchievement>("KillingTerrorist");
    rule->_killingCountTh = 2;
    rule->_dayNumberTh = 1;
    return rule;
}
BaseAchievement* LivingFamily(AchievementTest& t) {
    auto* rule = t.Make<LivingFamilyAchievement>("LivingFamily");
    // Nothing about the family needs playing for the good case, as its members start alive. Only
    // the day index decides between 4 and 5.
    rule->_dayNumberTh = 5;
    return rule;
}
BaseAchievement* Luxurious(AchievementTest& t) {
    auto* rule = t.Make<LuxuriousPlayerAchievement>("LuxuriousPlayer");
    // Class ids fall as apartments get better, so this is an upper limit: classes 1 and 0 earn, 2
    // and 3 do not.
    rule->_apartmentLevelTh = 1;
    return rule;
}
// The share of done tasks must reach the ratio: 1 of 2 meets 0.5, 1 of 3 does not. With no tasks
// there is no share, so even a ratio of 0 earns nothing.
BaseAchievement* MemberOfTheOrder(AchievementTest& t, float ratioTh) {
    auto* rule = t.Make<MemberOfTheOrderAchievement>("MemberOfTheOrder");
    rule->_doneTasksRatioTH = ratioTh;
    rule->_dayNumberTh = 2;
    return rule;
}
BaseAchievement* Rich(AchievementTest& t) {
    auto* rule = t.Make<RichPlayerAchievement>("RichPlayer");
    rule->_dayNumberTh = 1;
    rule->_moneyTh = 100;
    return rule;
}
BaseAchievement* Skilled(AchievementTest& t) {
    auto* rule = t.Make<SkilledPlayerAchievement>("SkilledPlayer");
    rule->_dayNumberTh = 0;
    // Counts right verdicts in an unbroken row, not the day's total.
    rule->_sequentialCorrectVerificationCountTh = 3;
    return rule;
}
// The comparison runs the opposite way to the order member's rule: the done share must not exceed
// the ratio. 0 of 2 and 1 of 5 pass at 0.2, 1 of 2 does not. No tasks at all earns nothing, even
// with a ratio of 1.
BaseAchievement* TooHonest(AchievementTest& t, float ratio) {
    auto* rule = t.Make<TooHonestAchievement>("TooHonest");
    rule->_honestRatio = ratio;
    rule->_dayNumberTh = 2;
    return rule;
}
// Moves the player n apartments up from the story's first one (class id 3).
void Apartment(AchievementTest& t, int classId) {
    while (t.assets->ApartmentClassId() > classId) t.assets->GoToNextApartment();
}

TEST_F(AchievementTest, EachRuleHoldsAtItsThresholdAndNotBelowIt) {
    auto hw = [](AchievementTest& t) { return HardWorking(t, 2, 0.9f, 10); };
    // The rows keep the other conditions satisfied where they can, so a refusal points to the one
    // limit named in the text.
    const RuleCase cases[] = {
        {"hard work before its day", hw, 1, [](auto& t) { t.Verdicts(1, 10, 1); }, false},
        {"hard work: 10 of 11", hw, 2, [](auto& t) { t.Verdicts(2, 10, 1); }, true},
        {"hard work: 9 of 9 is too few", hw, 2, [](auto& t) { t.Verdicts(2, 9, 0); }, false},
        {"hard work: 10 of 12 is too low a share", hw, 2, [](auto& t) { t.Verdicts(2, 10, 2); }, false},
        {"hard work: earlier days do not count", hw, 3, [](auto& t) { t.Verdicts(2, 12, 0); }, false},
        {"hard work: a day without verdicts, thresholds 0", [](auto& t) { return HardWorking(t, 0, 0.f, 0); },
         0, [](auto&) {}, false},
        {"income at 150", HighSalary, 3, [](auto& t) { t.assets->ChangeRewardMoney(150); }, true},
        {"income 149", HighSalary, 3, [](auto& t) { t.assets->ChangeRewardMoney(149); }, false},
        {"income before its day", HighSalary, 2, [](auto& t) { t.assets->ChangeGiftMoney(500); }, false},
        {"income from bribes, gift and bonus", HighSalary, 4,
         [](auto& t) {
             // 50 + 50 + 50 makes exactly 150, so leaving out any one source would fail the case.
             t.assets->ChangeBribesMoney(50);
             t.assets->ChangeGiftMoney(50);
             t.assets->ChangeShooterBonus(50);
         },
         true},
        {"two terrorists killed", KillTerrorist, 1,
         [](auto& t) {
             t.assets->SetTerroristKilled(0);
             t.assets->SetTerroristKilled(1);
         },
         true},
        {"one terrorist killed", KillTerrorist, 1, [](auto& t) { t.assets->SetTerroristKilled(1); }, false},
        {"kills before the rule's day", KillTerrorist, 0,
         [](auto& t) {
             // Two different arguments already reach the threshold of 2 in the earlier case, so
             // day index 0, below the rule's 1, is what refuses here.
             t.assets->SetTerroristKilled(0);
             t.assets->SetTerroristKilled(0);
             t.assets->SetTerroristKilled(1);
         },
         false},
        {"the family alive on its day", LivingFamily, 5, [](auto&) {}, true},
        {"the family alive a day early", LivingFamily, 4, [](auto&) {}, false},
        {"a member abroad counts as alive", LivingFamily, 5,
         [](auto& t) { t.assets->FamilyState().Members().front().IsAbroad = true; }, true},
        {"a death in the family", LivingFamily, 9,
         [](auto& t) { t.assets->FamilyState().Members().back().CurrentSicknessCapacity = 0; }, false},
        {"the first apartment (class 3)", Luxurious, 0, [](auto& t) { Apartment(t, 3); }, false},
        {"apartment class 2", Luxurious, 0, [](auto& t) { Apartment(t, 2); }, false},
        {"apartment class 1", Luxurious, 0, [](auto& t) { Apartment(t, 1); }, true},
        {"apartment class 0", Luxurious, 0, [](auto& t) { Apartment(t, 0); }, true},
        {"the order served: 1 of 2 at 0.5", [](auto& t) { return MemberOfTheOrder(t, 0.5f); }, 2,
         [](auto& t) { t.OrderTasks(1, 1); }, true},
        {"the order served: 1 of 3 at 0.5", [](auto& t) { return MemberOfTheOrder(t, 0.5f); }, 2,
         [](auto& t) { t.OrderTasks(1, 2); }, false},
        {"the order served before its day", [](auto& t) { return MemberOfTheOrder(t, 0.5f); }, 1,
         [](auto& t) { t.OrderTasks(2, 0); }, false},
        {"no order task, threshold 0", [](auto& t) { return MemberOfTheOrder(t, 0.f); }, 5, [](auto&) {},
         false},
        {"savings at 100", Rich, 1, [](auto& t) { t.assets->SetSavingMoney(100); }, true},
        {"savings 99", Rich, 1, [](auto& t) { t.assets->SetSavingMoney(99); }, false},
        {"savings before the rule's day", Rich, 0, [](auto& t) { t.assets->SetSavingMoney(1000); }, false},
        {"the day's new total is not yet savings", Rich, 2,
         [](auto& t) {
             // Savings of 40 are below the 100 needed. The 400 of current money would pass if the
             // rule read it instead.
             t.assets->SetSavingMoney(40);
             t.assets->SetCurrentMoney(400);
         },
         false},
        {"three right in a row", Skilled, 0,
         [](auto& t) {
             // One right and one wrong leave no run; the three that follow reach the threshold by
             // themselves.
             t.Verdicts(0, 1, 1);
             t.Verdicts(0, 3, 0);
         },
         true},
        {"the run is broken", Skilled, 0,
         [](auto& t) {
             // Four right verdicts in total, but the wrong one splits them into runs of two.
             t.Verdicts(0, 2, 1);
             t.Verdicts(0, 2, 0);
         },
         false},
        {"honest: none of 2 done", [](auto& t) { return TooHonest(t, 0.2f); }, 2,
         [](auto& t) { t.OrderTasks(0, 2); }, true},
        {"honest: 1 of 5 at the threshold", [](auto& t) { return TooHonest(t, 0.2f); }, 2,
         [](auto& t) { t.OrderTasks(1, 4); }, true},
        {"honest: 1 of 2 is above it", [](auto& t) { return TooHonest(t, 0.2f); }, 2,
         [](auto& t) { t.OrderTasks(1, 1); }, false},
        {"honest before its day", [](auto& t) { return TooHonest(t, 0.2f); }, 1,
         [](auto& t) { t.OrderTasks(0, 2); }, false},
        {"no order task, ratio 1", [](auto& t) { return TooHonest(t, 1.f); }, 5, [](auto&) {}, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An earned achievement lives in the preferences and is not judged again, so without this
        // the case of 9 of 9 would inherit the success of the 10 of 11 before it.
        Preferences::DeleteAll();
        // Sets the counters back, otherwise money, tasks and kills would add up from row to row.
        assets->InitData();
        day->Value = c.day;
        BaseAchievement* rule = c.make(*this);
        c.play(*this);
        // Playing the counters alone must not earn anything; only TryUpdateStatus does.
        EXPECT_FALSE(rule->HasAchievement());
        rule->TryUpdateStatus();
        EXPECT_EQ(rule->HasAchievement(), c.earned);
        // A refused rule must leave no text behind, not a stored "false".
        EXPECT_EQ(Preferences::GetString(rule->Data()->AchivementName()), c.earned ? "true" : "");
        // Each row makes its own object, so it is removed before the next. The rule pointer is
        // dead after this line.
        GameObject::DestroyImmediate(&rule->gameObject());
    }
}

TEST_F(AchievementTest, HardWorkIsReportedOnceWithTheDayAndNeverJudgedAgainEvenInANewStory) {
    day->Value = 2;
    // The cast is valid because HardWorking creates exactly this type and returns it as its base.
    auto* rule = static_cast<HardWorkingAchievement*>(HardWorking(*this, 2, 0.9f, 10));
    Verdicts(2, 10, 1);
    rule->TryUpdateStatus();
    ASSERT_TRUE(rule->HasAchievement());
    ASSERT_EQ(analytics->values.size(), 1u);
    // The event name is the prefix, spelled as here, followed by the stored name of the
    // achievement.
    EXPECT_EQ(analytics->values[0].first, "Achivement" + rule->Data()->AchivementName());
    // The day index is 2 and the reported value 3: the event counts days from one.
    EXPECT_FLOAT_EQ(analytics->values[0].second, 3.f);

    // Judged again on a day that would earn it: nothing more is reported.
    day->Value = 3;
    // 12 of 12 on day 3 passes all three thresholds, so only the stored success can hold back a
    // second event.
    Verdicts(3, 12, 0);
    rule->TryUpdateStatus();
    EXPECT_EQ(analytics->values.size(), 1u);

    // A new story starts from scratch; the achievement stays earned and unjudged.
    PlayStory(MainStoryName::TessuqeVirus);
    // InitData resets the run but leaves the preferences alone, which is why the achievement
    // survives.
    assets->InitData();
    day->Value = 0;
    rule->TryUpdateStatus();
    EXPECT_TRUE(rule->HasAchievement());
    EXPECT_EQ(analytics->values.size(), 1u);

    // Only the text "true" means earned.
    Preferences::SetString(rule->Data()->AchivementName(), "True");
    // The comparison is case-sensitive, so a capital letter is enough to make it unearned.
    EXPECT_FALSE(rule->HasAchievement());
}

TEST_F(AchievementTest, InTestModeHardWorkIsStoredButNotReported) {
    GameConfig* config = GameConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    // The flag sits on the shared config instance, so it is switched off again straight after the
    // judgement, before the checks.
    config->IsTestMode = true;
    day->Value = 2;
    BaseAchievement* rule = HardWorking(*this, 2, 0.9f, 10);
    // 10 of 10 meets the limits, so the missing event comes from test mode and not from a refused
    // rule.
    Verdicts(2, 10, 0);
    rule->TryUpdateStatus();
    config->IsTestMode = false;
    EXPECT_TRUE(rule->HasAchievement());
    EXPECT_TRUE(analytics->values.empty());
}

TEST_F(AchievementTest, TheUpdaterJudgesTheShippedRulesUnderItsRoot) {
    GameObject* root = Instantiate("prefabs/economy/Achievements");
    ASSERT_NE(root, nullptr);
    auto* updater = root->GetComponent<AchievementStatusUpdater>();
    ASSERT_NE(updater, nullptr);
    std::vector<BaseAchievement*> rules = updater->Rules();
    // Fixes the size before the loops, since an empty list would let them pass without checking
    // anything.
    ASSERT_EQ(rules.size(), 9u);
    // The first apartment on day 0 earns nothing; with the best one only the apartment rule holds.
    day->Value = 0;
    // The first pass must leave the rules open, as the same objects are judged again below.
    updater->TryUpdateStatus();
    for (BaseAchievement* rule : rules)
        EXPECT_FALSE(rule->HasAchievement()) << rule->Data()->AchivementName();
    // The day stays 0, so the move to class 0 is the only change between the two passes.
    Apartment(*this, 0);
    updater->TryUpdateStatus();
    for (BaseAchievement* rule : rules)
        EXPECT_EQ(rule->HasAchievement(), rule->Data()->Type() == AchievementType::LuxuriousPlayer)
            << rule->Data()->AchivementName();
}

}  // namespace
}  // namespace vk::test
