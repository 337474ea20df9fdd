// The task conditions over loaded story tasks: list kinds at their empty-list edges, None statuses, the
// postfix expression over done flags (a bad one is logged and not met), tasks that are not loaded, the
// base story's fixed day twins, the sea-border balance at its bounds, an item-in-booth question without a
// booth, and every kind loaded from its asset.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "contracts/IDecideSideEffectController.h"
#include "engine/assets/AssetDatabase.h"
#include "story/DayTaskConditions.h"
#include "story/ItemInBoothCondition.h"
#include "story/SoudiAbove25USAUnder90ChinaUnder90Condition.h"
#include "story/TaskConditions.h"
#include "support/ExpectLogError.h"
#include "support/TaskFixture.h"

namespace vk::test {
namespace {

// A sea-border component with values set by the test. It is placed in the scene and never passed
// to the condition, which has to find it by itself.
class FakeSeaBorder : public Component, public IDecideSideEffectController {
public:
    // at() throws for a parameter that was not set, so a condition reading an unexpected one fails
    // the test instead of getting a silent 0.
    int GetValueof(DecideSideEffectParameter p) const override { return values.at(p); }
    // The changing methods do nothing and drop their callbacks uncalled, so code that waits for
    // such a callback cannot be tested with this fake.
    void AddValueToParameter(int, DecideSideEffectParameter, std::function<void()>) override {}
    void InitAndLoad(int, int, MainStoryName) override {}
    void Save(int, int) override {}
    void Affect(const Entrant&, int) override {}
    int GetWarningThresholdValueof(DecideSideEffectParameter) const override { return 0; }
    void AddValueToParameterImmediatelyWithoutAnim(int, DecideSideEffectParameter,
                                                   std::function<void()>) override {}
    void SetValueToParameterImmediatelyWithoutAnim(int, DecideSideEffectParameter,
                                                   std::function<void()>) override {}
    void CommitPendingChanges() override {}
    float SmoothBarAnimDuration() const override { return 0; }
    std::map<DecideSideEffectParameter, int> values;
};

// Each test starts with four loaded tasks, one per state: "Won" done with success, "Lost" done
// with failure, "Open" active without a result, and "Idle" never activated.
class TaskConditionsTest : public TaskTest {
protected:
    void SetUp() override {
        // All four are added before Load, which makes them known to the manager; activation and
        // results come after it.
        for (const char* name : {"Won", "Lost", "Open", "Idle"}) AddTask(name);
        tasks->Load(0, 0);
        for (const char* name : {"Won", "Lost", "Open"}) tasks->ActivateTask(name, nullptr);
        tasks->FindTask("Won")->SetDone(TaskStatus::Success);
        tasks->FindTask("Lost")->SetDone(TaskStatus::Failure);
    }
    // One expectation for the list conditions: the named task of this story should have exactly
    // this status.
    static TaskConditionData Pair(const char* name, TaskStatus status) {
        return {MainStoryName::Ristova, name, status};
    }
    // Builds a postfix expression. The bool marks an element as an operator; false means a task
    // name whose done flag is the value.
    static std::vector<LogicalElement> Expr(std::vector<std::pair<const char*, bool>> elements) {
        std::vector<LogicalElement> out;
        for (auto [name, op] : elements) out.push_back({name, op});
        return out;
    }
};

TEST_F(TaskConditionsTest, ListKindsHoldByTheirPairs) {
    struct Row {
        const char* what;
        std::vector<TaskConditionData> pairs;
        bool all, any;
        int count;
    };
    // A pair holds when the loaded task has the wanted status. In "a mismatch" Won matches and
    // Lost, a failure, does not, so the count is 1, "any" holds and "all" does not. An empty list
    // satisfies "all" but not "any". A missing task never matches, even when None is asked for.
    const std::vector<Row> rows = {
        {"empty", {}, true, false, 0},
        {"one success", {Pair("Won", TaskStatus::Success)}, true, true, 1},
        {"an open task has no status", {Pair("Open", TaskStatus::None)}, true, true, 1},
        {"a mismatch", {Pair("Won", TaskStatus::Success), Pair("Lost", TaskStatus::Success)}, false, true, 1},
        {"none holds",
         {Pair("Idle", TaskStatus::Success), Pair("Lost", TaskStatus::Success)},
         false,
         false,
         0},
        {"a missing task", {Pair("Nowhere", TaskStatus::None)}, false, false, 0},
    };
    for (const Row& r : rows) {
        AllTaskCondition all;
        all._taskConditionDataList = r.pairs;
        AnyTaskCondition any;
        any._taskConditionDataList = r.pairs;
        TrueMoreThanCondition atLeast;
        atLeast._taskConditionDataList = r.pairs;
        EXPECT_EQ(all.IsTrue(), r.all) << r.what;
        EXPECT_EQ(any.IsTrue(), r.any) << r.what;
        EXPECT_EQ(atLeast.GetTrueTasksCount(), r.count) << r.what;
        // Tests the threshold on both sides: the exact count is enough and one more is not. The
        // empty list thus holds at 0 and fails at 1.
        atLeast._moreThanEqualTrueCount = r.count;
        EXPECT_TRUE(atLeast.IsTrue()) << r.what;
        atLeast._moreThanEqualTrueCount = r.count + 1;
        EXPECT_FALSE(atLeast.IsTrue()) << r.what;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(TaskConditionsTest, SimpleConditionsAndTheFixedDayTwinsSplitTheStatuses) {
    SimpleTaskCondition simple;
    simple._taskName = "Open";
    simple._taskStatus = TaskStatus::None;
    EXPECT_TRUE(simple.IsTrue());
    // Declared before the call that logs, so the error about the missing task is expected when it
    // comes.
    ExpectLogError gone{"condition on task Gone"};
    simple._taskName = "Gone";
    EXPECT_FALSE(simple.IsTrue()) << "a task that is not loaded never holds";

    // T2 succeeded, T3 failed, T5 is open, T6 was never activated; the silly man's task is not loaded.
    for (const char* name : {"T2", "T3", "T5", "T6", "T_poisoner"}) AddTask(name);
    // The new tasks are known only after another Load. T6 and T_poisoner are then loaded but left
    // inactive.
    tasks->Load(0, 0);
    for (const char* name : {"T2", "T3", "T5"}) tasks->ActivateTask(name, nullptr);
    tasks->FindTask("T2")->SetDone(TaskStatus::Success);
    tasks->FindTask("T3")->SetDone(TaskStatus::Failure);
    struct Row {
        std::unique_ptr<BaseCondition> condition;
        bool holds;
    };
    // Each of the five twin pairs must give opposite answers, so a task without success makes the
    // false twin hold. The last condition has no twin here; its task is not loaded, so it does not
    // hold and the error is logged.
    Row rows[] = {
        {std::make_unique<Day4GiveToDocsCondition>(), true},
        {std::make_unique<Day4GiveToDocsFalseCondition>(), false},
        {std::make_unique<Day5ApproveFirstPersonTrueCondition>(), false},
        {std::make_unique<Day5ApproveFirstPersonFalseCondition>(), true},
        {std::make_unique<Day9GiveAtariTrueCondition>(), false},
        {std::make_unique<Day9GiveAtariFalseCondition>(), true},
        {std::make_unique<Day13ApprovePersonTrueCondition>(), false},
        {std::make_unique<Day13ApprovePersonFalseCondition>(), true},
        {std::make_unique<Day6ApprovePoisonerTrueCondition>(), false},
        {std::make_unique<Day6ApprovePoisonerFalseCondition>(), true},
        {std::make_unique<SillyMAnDay10Condition>(), false},
    };
    // typeid on the dereferenced pointer names the actual class, so a failure shows which
    // condition was wrong.
    for (Row& r : rows) EXPECT_EQ(r.condition->IsTrue(), r.holds) << typeid(*r.condition).name();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "T_approve_silly_man"));
}

TEST_F(TaskConditionsTest, TheExpressionReadsDoneFlagsAndABadOneIsNotMet) {
    struct Row {
        const char* what;
        std::vector<LogicalElement> expression;
        bool holds;
    };
    // Reads done flags, not success, so the failed "Lost" counts as true. "Won Lost and not" goes
    // true, true, then true, then false; "Won Open AND Not" goes true, false, then false, then
    // true, and also shows that operator case does not matter. Expressions that cannot be
    // evaluated count as not met.
    const std::vector<Row> rows = {
        {"empty", {}, false},
        {"one done task", Expr({{"Lost", false}}), true},
        {"an open task is not done", Expr({{"Open", false}}), false},
        {"and not: both done", Expr({{"Won", false}, {"Lost", false}, {"and", true}, {"not", true}}), false},
        {"and not: one open", Expr({{"Won", false}, {"Open", false}, {"AND", true}, {"Not", true}}), true},
        {"or", Expr({{"Idle", false}, {"Won", false}, {"or", true}}), true},
        {"a missing task is not done", Expr({{"Nowhere", false}}), false},
        {"a bad operator", Expr({{"Won", false}, {"Lost", false}, {"xor", true}}), false},
        {"an operator short of values", Expr({{"Won", false}, {"and", true}}), false},
    };
    // Both guards are set before the loop, since the rows with the missing task and the lone
    // operator log while they run.
    ExpectLogError missing{"condition on task Nowhere"};
    ExpectLogError shortOfValues{"too few values"};
    for (const Row& r : rows) {
        TaskCondition condition;
        condition.Expression = r.expression;
        EXPECT_EQ(condition.IsTrue(), r.holds) << r.what;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid operator string"));
}

TEST_F(TaskConditionsTest, TheSeaBorderBalanceHoldsStrictlyInsideItsBounds) {
    SoudiAbove25USAUnder90ChinaUnder90Condition balance;
    ExpectLogError alone{"no sea-border parameters"};
    EXPECT_FALSE(balance.IsTrue()) << "without the story's parameters";
    // Added only after the first check. The same condition object must now find it, so an earlier
    // failed lookup must not stick.
    auto* sea = GameObject::Create("SeaBorder")->AddComponent<FakeSeaBorder>();
    using P = DecideSideEffectParameter;
    struct Row {
        int arabia, west, east;
        bool holds;
    };
    // The bounds themselves are outside. 26, 89, 89 holds, while an Arabia value of 25 or a west
    // or east value of 90 fails on its own with the other two in range.
    for (Row r :
         {Row{26, 89, 89, true}, Row{25, 50, 50, false}, Row{60, 90, 50, false}, Row{60, 50, 90, false}}) {
        sea->values = {{P::ArabiaBlock, r.arabia}, {P::WestBlock, r.west}, {P::EastBlock, r.east}};
        EXPECT_EQ(balance.IsTrue(), r.holds) << r.arabia << " " << r.west << " " << r.east;
    }
}

TEST_F(TaskConditionsTest, TheCoinFallsBothWays) {
    RandomTrueCondition coin;
    int heads = 0;
    // Each true adds 1. A fair coin gives about 100 heads in 200 throws with a deviation near 7,
    // so the limits of 60 and 140 lie more than five deviations away and a chance failure is very
    // rare.
    for (int i = 0; i < 200; ++i) heads += coin.IsTrue();
    EXPECT_GT(heads, 60);
    EXPECT_LT(heads, 140);
}

TEST_F(TaskConditionsTest, EveryKindLoadsFromItsAsset) {
    AssetDatabase& db = engine.Assets();
    // Loading through the shared interface checks that each asset exists and yields a condition;
    // their answers are tested above.
    for (const char* id :
         {"RandomTrue", "Day4GiveToDocs", "Day4GiveToDocsFalse", "Day5ApproveFirstPersonTrue",
          "Day5ApproveFirstPersonFalse", "Day6ApprovePoisonerTrue", "Day6ApprovePoisonerFalse",
          "Day9GiveAtariTrue", "Day9GiveAtariFalse", "Day13ApprovePersonTrue", "Day13ApprovePersonFalse",
          "SillyMAnDay10", "SoudiAbove25USAUnder90ChinaUnder90", "AlwaysTrue", "AlwaysFalse", "NoCondition"})
        EXPECT_NE(db.Load<IBaseCondition>(std::string("data/story/conditions/") + id), nullptr) << id;
    // Loading by the concrete type also checks the class, and the fields show that the asset's
    // data was read into it.
    auto* t2 = db.Load<SimpleTaskCondition>("data/story/conditions/Ristova/T2Succeeded");
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->_taskName, "T2");
    EXPECT_EQ(t2->_taskStatus, TaskStatus::Success);
    auto* console = db.Load<ItemInBoothCondition>("data/story/conditions/Ristova/ConsoleOutOfBooth");
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->_itemName, "Atari");
    EXPECT_FALSE(console->_inBooth);
}

// Without a booth no item lies in it; a condition that names no item is logged and sees none either (the
// booth's own item checks are played in the game scene).
TEST_F(TaskConditionsTest, AnItemInBoothConditionWithoutABoothOrANameSeesNoItem) {
    // Asks for the item to be absent. With no booth it lies nowhere, so this holds, while the copy
    // below with the flag turned round does not.
    ItemInBoothCondition absent;
    absent._itemName = "Atari";
    absent._inBooth = false;
    EXPECT_TRUE(absent.IsTrue());
    ItemInBoothCondition present = absent;
    present._inBooth = true;
    EXPECT_FALSE(present.IsTrue());
    ::vk::test::ExpectLogError unnamed{"names no item"};
    // The name is left unset. Such a condition must log its fault and not be met.
    ItemInBoothCondition blank;
    EXPECT_FALSE(blank.IsTrue());
}

}  // namespace
}  // namespace vk::test
