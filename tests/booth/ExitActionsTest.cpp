// The exit actions an entrant's template may carry, each with the moment it lets the exit go on: at once
// after its work for most kinds; the bomb exits while their sequence runs outside; the repairman only when
// his repair has played, and only after a rightly declared flaw the player approved anyway.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/CanReceiveBombExitAction.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/EricRunExitAction.h"
#include "booth/EventRaiserExitAction.h"
#include "booth/JuicePoisonerExitAction.h"
#include "booth/RemoveItemsExitAction.h"
#include "booth/RepairmanExitAction.h"
#include "booth/SillyManWithDoozGameExitAction.h"
#include "contracts/IClock.h"
#include "contracts/IOutsideLocationController.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/PrefabBuilder.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"

namespace vk::test {
namespace {

// Registered as an asset so that a template's JSON can point at it by path. The answer comes from
// `holds` alone: the entrant handed to it is ignored, and a test can flip the answer between cases
// without building a new condition.
class FixedCondition : public IBaseCondition {
public:
    bool IsTrue() override { return holds; }
    void SetEntrant(const Entrant*) override {}
    bool holds = false;
};

// Writes down the two bomb sequences as text, in the order they are called, and lets the other
// calls pass without a trace. No sequence really plays, so a completion seen in these tests cannot
// have waited for one.
class FakeOutside : public Component, public IOutsideLocationController {
public:
    void ReturnEntrant() override {}
    bool EntrantsReturning() const override { return false; }
    void StartWar() override {}
    void StartTerroristAttack() override {}
    void StopWalkingEric() override {}
    void EricWalkToOffice() override {}
    void EricRunAndHasBeenExploded() override { calls.push_back("run"); }
    // The verdict becomes part of the text, so one comparison of `calls` checks both that the
    // blast was started and which way it was told the entrant went.
    void ExplodeEntrantReceivedBomb(bool approved) override {
        calls.push_back(approved ? "blast approved" : "blast denied");
    }
    std::vector<std::string> calls;
};

class CountingClock : public Component, public IClock {
public:
    void Initialize(float, int) override {}
    void StartClock() override { ++starts; }
    void StopClock() override {}
    void PauseClock() override {}
    void BeginClock() override {}
    void Activate() override {}
    void Deactivate() override {}
    void TimeFinished() override {}
    void PlayFinishSound() override {}
    bool IsTimeFinished() const override { return false; }
    bool IsActive() const override { return true; }
    float CurTime() const override { return 0; }
    // Grows over a whole test and is never reset; compare it with a value taken beforehand.
    int starts = 0;
};

struct RaisedCount : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};

class ExitActionsTest : public EngineTest {
protected:
    // Services and assets have to exist before an entrant is built: the templates name the channel
    // and the condition by the paths given here, "test/Event" and "test/Condition".
    ExitActionsTest() {
        GameObject* services = GameObject::Create("Services");
        inventory = services->AddComponent<FakeInventory>();
        outside = services->AddComponent<FakeOutside>();
        clock = services->AddComponent<CountingClock>();
        event = &engine.Assets().Add(std::make_unique<GameEvent>(), "test/Event");
        event->AddListener(&raised);
        condition = &engine.Assets().Add(std::make_unique<FixedCondition>(), "test/Condition");
    }
    // `raised` is a member of this fixture and dies before the base class does, so it leaves the
    // channel while both are still alive.
    ~ExitActionsTest() override { event->RemoveListener(&raised); }

    // An entrant whose template carries one exit action given as JSON, his controller on the root.
    template <typename T>
    T* Build(const nlohmann::json& action, bool withAnimator = false) {
        // The controller comes first and the action second, on one root object. The tests later
        // reach the verdict through that controller.
        nlohmann::json components = {{{"$type", "EntrantController"}}, action};
        // Needed only where the action's JSON refers to "#Animator", which must then be found
        // inside the same template.
        if (withAnimator) components.push_back({{"$type", "Animator"}});
        const nlohmann::json doc = {{"$prefab", "Leaver"},
                                    {"Root", {{"Name", "Leaver"}, {"Components", components}}}};
        std::vector<std::string> errors;
        // Each call replaces `entrant`, so it belongs to the action built last. In
        // `Act(Build<T>(...))` the argument is evaluated first, and `Act` therefore already sees
        // the new entrant.
        entrant = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. A failed build gives null, which `Act` then catches.
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return entrant ? entrant->GetComponent<T>() : nullptr;
    }

    // Acts as the visit's end does; `completed` counts the completions, and what had happened by then.
    void Act(ExitAction* action) {
        ASSERT_NE(action, nullptr);
        // The counts are copied inside the completion, not after `Act` returns. That is what
        // proves order: an action that completed first and raised its channel afterwards would end
        // with the same totals but leave a lower number here.
        action->Act(entrant, [this] {
            ++completed;
            raisedAtCompletion = raised.count;
            callsAtCompletion = outside->calls;
        });
    }

    FakeInventory* inventory = nullptr;
    FakeOutside* outside = nullptr;
    CountingClock* clock = nullptr;
    GameEvent* event = nullptr;
    FixedCondition* condition = nullptr;
    RaisedCount raised;
    GameObject* entrant = nullptr;
    int completed = 0;
    // Starts at -1 to tell "never completed" from 0, "completed before anything was raised".
    int raisedAtCompletion = -1;
    std::vector<std::string> callsAtCompletion;
};

TEST_F(ExitActionsTest, ChannelRaisersRaiseThenCompleteAtOnceAndAnEmptyChannelIsSkipped) {
    for (const char* kind : {"EventRaiserExitAction", "JuicePoisonerExitAction"}) {
        const std::string field =
            std::string(kind) == "EventRaiserExitAction" ? "_event" : "_playerPoisonedEvent";
        raised.count = 0, completed = 0;
        Act(Build<ExitAction>({{"$type", kind}, {field, {{"$ref", "test/Event"}}}}));
        EXPECT_EQ(completed, 1) << kind;
        EXPECT_EQ(raisedAtCompletion, 1) << kind << ": the channel is raised before the exit goes on";
        completed = 0;
        // The same kind with its channel field left out: the exit still completes, and the count
        // stays at the 1 from the raise above.
        Act(Build<ExitAction>({{"$type", kind}}));
        EXPECT_EQ(completed, 1) << kind << " without a channel";
        EXPECT_EQ(raised.count, 1) << kind;
    }
    // A missing completion is not called.
    Build<ExitAction>({{"$type", "EventRaiserExitAction"}, {"_event", {{"$ref", "test/Event"}}}})
        ->Act(entrant, {});
    // One raise is left from the last pass of the loop, which reset the count at its start, and
    // one comes from the action just run. The raise happens although there is no completion;
    // calling the empty function would have thrown.
    EXPECT_EQ(raised.count, 2);
}

TEST_F(ExitActionsTest, ItemTakersTakeOnlyTheFirstItemOfTheirNameAndTheBoardGameRestartsTheClock) {
    for (const char* kind :
         {"RemoveItemsExitAction", "ToyDealerExitAction", "SillyManWithDoozGameExitAction"}) {
        inventory->items.clear();
        inventory->removed.clear();
        // The order Toy, Apple, Toy makes the outcomes differ: taking the first leaves Apple, Toy;
        // taking the last would leave Toy, Apple; taking both would leave only Apple.
        inventory->Make("Toy");
        inventory->Make("Apple");
        inventory->Make("Toy");
        completed = 0;
        const int clockStarts = clock->starts;
        Act(Build<ExitAction>({{"$type", kind}, {"item_name", "Toy"}}));
        EXPECT_EQ(completed, 1) << kind;
        EXPECT_EQ(inventory->removed, std::vector<std::string>{"Toy"}) << kind;
        EXPECT_EQ(inventory->Names(), (std::vector<std::string>{"Apple", "Toy"})) << kind;
        const bool board = std::string(kind) == "SillyManWithDoozGameExitAction";
        EXPECT_EQ(clock->starts - clockStarts, board ? 1 : 0) << kind;
        // Nothing of that name on the desk: nothing leaves, the exit still goes on.
        completed = 0;
        Act(Build<ExitAction>({{"$type", kind}, {"item_name", "Kite"}}));
        EXPECT_EQ(completed, 1) << kind;
        EXPECT_EQ(inventory->Names().size(), 2u) << kind;
    }
}

TEST_F(ExitActionsTest, BombExitsStartTheirSequenceAndTheExitGoesOnWhileItRuns) {
    struct Case {
        const char* name;
        bool holds;
        int verdict;
        std::vector<std::string> calls;
    };
    // The condition decides whether there is a blast at all, the verdict only which one. Verdict 0
    // counts as approved; 1 and also -1, no verdict, count as denied.
    const Case cases[] = {
        {"condition false", false, 0, {}},
        {"approved", true, 0, {"blast approved"}},
        {"denied", true, 1, {"blast denied"}},
        {"no verdict", true, -1, {"blast denied"}},
    };
    for (const Case& c : cases) {
        outside->calls.clear();
        completed = 0;
        condition->holds = c.holds;
        auto* action =
            Build<CanReceiveBombExitAction>({{"$type", "CanReceiveBombExitAction"},
                                             {"_receivedBombCondition", {{"$ref", "test/Condition"}}}});
        // Set after the build, since every case has a new controller, and before `Act`, which
        // already needs the verdict.
        entrant->GetComponent<BaseEntrantController>()->VerificationType = c.verdict;
        Act(action);
        EXPECT_EQ(completed, 1) << c.name;
        // No frame has run since `Act`, so the blast was started and the exit released within that
        // one call, in this order.
        EXPECT_EQ(callsAtCompletion, c.calls) << c.name;
    }
    // This kind is given neither a condition nor a verdict: it starts its run regardless.
    outside->calls.clear();
    completed = 0;
    Act(Build<EricRunExitAction>({{"$type", "EricRunExitAction"}}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(callsAtCompletion, std::vector<std::string>{"run"});
}

// The repairman's animator: "Repair" on its trigger, a clip of 2 s whose events (when it has them) report
// the repair at 1 s and the end of the work at 2 s.
std::shared_ptr<AnimatorController> RepairAnimation(bool withEvents) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorParameter trigger;
    trigger.name = "Repair";
    trigger.type = AnimatorParameterType::Trigger;
    controller->parameters.push_back(trigger);
    AnimatorState idle;
    idle.name = "Idle";
    idle.clip.length = 1;
    idle.clip.loop = true;
    AnimatorState repair;
    repair.name = "Repair";
    repair.clip.length = 2;
    // Without the events the clip still plays its 2 s but tells nobody, which leaves the action to
    // end the wait by itself.
    if (withEvents) {
        AnimationEvent repaired, finished;
        repaired.time = 1;
        // The functions are named by strings, so the compiler does not notice when a name here and
        // its receiver drift apart.
        repaired.functionName = "OnRepaired";
        finished.time = 2;
        finished.functionName = "OnWorkFinished";
        repair.clip.events = {repaired, finished};
    }
    AnimatorTransition toRepair;
    toRepair.destination = "Repair";
    AnimatorCondition onTrigger;
    onTrigger.mode = AnimatorConditionMode::If;
    onTrigger.parameter = "Repair";
    toRepair.conditions.push_back(onTrigger);
    idle.transitions.push_back(toRepair);
    // The states are copied into the list, so the transition has to be added to `idle` before this
    // line.
    controller->states = {idle, repair};
    return controller;
}

TEST_F(ExitActionsTest, TheRepairmanRepairsOnlyWhenApprovedAfterHisFlawWasDeclared) {
    struct Case {
        const char* name;
        EntrantState state;
        int verdict;
        bool withEvents;
        bool repairs;
    };
    // The first case meets both conditions; each of the next three breaks just one of them, either
    // the declared state or the approval. The last meets both again, but with a clip that has no
    // events.
    const Case cases[] = {
        {"declared and approved", EntrantState::DiscrepancyDetected, 0, true, true},
        {"approved, nothing declared", EntrantState::Initial, 0, true, false},
        {"approved after an accepted offer", EntrantState::SomethingSuggested, 0, true, false},
        {"declared and denied", EntrantState::DiscrepancyDetected, 1, true, false},
        {"declared and approved, the clip never ends the work", EntrantState::DiscrepancyDetected, 0, false,
         true},
    };
    for (const Case& c : cases) {
        raised.count = 0;
        completed = 0;
        auto* repairman = Build<RepairmanExitAction>({{"$type", "RepairmanExitAction"},
                                                      {"_animator", {{"$obj", "#Animator"}}},
                                                      {"_repairedEvent", {{"$ref", "test/Event"}}}},
                                                     /*withAnimator=*/true);
        ASSERT_NE(repairman, nullptr);
        auto* animator = entrant->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // The animation is made in code and not named in the template, so it is put in after the
        // build, and before `Act` can start the repair.
        animator->SetController(RepairAnimation(c.withEvents));
        // Added by hand after the build, so the controller has to be told of it too. Its state is
        // set directly, without playing a declaration.
        auto* check = entrant->AddComponent<EntrantVerificationInteraction>();
        auto* controller = entrant->GetComponent<BaseEntrantController>();
        controller->SetInteractions({Ref<EntrantInteraction>(check)});
        check->EntrantState = c.state;
        controller->VerificationType = c.verdict;
        Act(repairman);
        if (!c.repairs) {
            EXPECT_EQ(completed, 1) << c.name << ": he goes at once";
            // Longer than the 2 s clip, so a repair wrongly started, or a second completion at its
            // end, would show up.
            engine.RunGameSeconds(3);
            EXPECT_EQ(raised.count, 0) << c.name << ": no repair plays";
            EXPECT_EQ(completed, 1) << c.name;
            continue;
        }
        EXPECT_EQ(completed, 0) << c.name << ": he stays for his work";
        EXPECT_TRUE(repairman->IsRepairing());
        // Falls between the two events at 1 s and 2 s: the repair is reported, the end of the work
        // is not.
        engine.RunGameSeconds(1.5f);
        EXPECT_EQ(raised.count, c.withEvents ? 1 : 0) << c.name << ": the repaired channel at the repair";
        EXPECT_EQ(completed, 0) << c.name;
        // Now 2.1 s in, just past the end event. Without events he is still waiting here.
        engine.RunGameSeconds(0.6f);
        EXPECT_EQ(completed, c.withEvents ? 1 : 0) << c.name << ": the exit goes on at the work's end";
        // At 3.1 s the clip without events must have been given up, between 2.1 s and now, while
        // the one with events must not complete a second time.
        engine.RunGameSeconds(1);
        EXPECT_EQ(completed, 1) << c.name << ": once, also when the clip never reports the end";
        if (!c.withEvents) {
            EXPECT_TRUE(log.Contains("never reported its end"));
        }
    }
}

}  // namespace
}  // namespace vk::test
