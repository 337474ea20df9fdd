/*
 * Runs animators frame by frame on small hand-built controllers and checks state switches, events,
 * animated properties and looked-up objects. The fixture gives a figure an animator with a ready
 * controller. A test then sets parameters or hands over a controller of its own, steps the engine
 * at 1/60 s a frame, and reads the state, the transforms or what a recording component noted.
 * Animated properties reach the test components through bindings registered during static
 * initialisation, and event methods through the macros at the end. The curve test needs no engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// A receiver of animation events and a renderer-like type with a colour and a sprite.
class Repairman : public Component {
public:
    // Keeps the frame number and not just a count, so a test can pin the exact frame on which the
    // event fired.
    void OnRepaired() { repairedAt.push_back(Time::FrameCount()); }
    void OnWorkFinished() { ++finished; }
    // The callback has to be set before the event fires, since calling an empty std::function
    // throws.
    void SwapToOther() { onSwap(); }
    void SetLevel(int level) { levels.push_back(level); }
    void Say(const std::string& text) { said = text; }
    std::vector<int> levels;
    std::string said;
    std::vector<std::int64_t> repairedAt;
    int finished = 0;
    std::function<void()> onSwap;
};

// Has a colour behind a getter and setter and a sprite as a plain field, to cover both ways of
// binding a property.
class FakeRenderer : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    std::string sprite;

private:
    Color _color = Color::White();
};

// The lambda runs while the file's globals are initialised, so the bindings exist before a test
// body plays a clip. The bool is there just to give that call a place. Clips then name the type by
// the string given here and a colour channel as "color.a".
const bool g_registered = [] {
    AnimationBindings::RegisterColor<FakeRenderer>("FakeRenderer");
    AnimationBindings::RegisterString<FakeRenderer>(
        "FakeRenderer", "sprite", [](FakeRenderer& r, const std::string& s) { r.sprite = s; });
    return true;
}();

// The time is in seconds from the start of the clip. Arguments keep their defaults, and a test
// that needs one sets it afterwards.
AnimationEvent Event(float time, std::string method) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(method);
    return e;
}

// Gives a clip without tracks or events, and the length is in seconds. Callers add tracks and
// events before the controller is set.
AnimationClip Clip(std::string name, float length, bool loop = false) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    return c;
}

// Idle <-> Walk on the "Enter" trigger and the "EnterFromLeftSide" flag; Repair plays once and returns to
// Idle.
std::shared_ptr<AnimatorController> SideFigure() {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->SetName("SideFigure");
    ctl->parameters = {{"Enter", AnimatorParameterType::Trigger},
                       {"Repair", AnimatorParameterType::Trigger},
                       {"EnterFromLeftSide", AnimatorParameterType::Bool},
                       {"Speed", AnimatorParameterType::Float},
                       {"Variation", AnimatorParameterType::Int}};
    AnimatorState idle{"Idle", Clip("idle", 1, true), 1, {}};
    // This transition and the next share the trigger and want opposite values of the flag, so one
    // "Enter" leads to exactly one of the two walks.
    idle.transitions.push_back(
        {"WalkLeft",
         {{AnimatorConditionMode::If, "Enter"}, {AnimatorConditionMode::If, "EnterFromLeftSide"}}});
    idle.transitions.push_back(
        {"WalkRight",
         {{AnimatorConditionMode::If, "Enter"}, {AnimatorConditionMode::IfNot, "EnterFromLeftSide"}}});
    idle.transitions.push_back({"Repair", {{AnimatorConditionMode::If, "Repair"}}});
    // Strictly greater: a speed of 1.5 stays in Idle and 2.5 leaves it.
    idle.transitions.push_back({"Fast", {{AnimatorConditionMode::Greater, "Speed", 2}}});
    idle.transitions.push_back({"Variant", {{AnimatorConditionMode::Equals, "Variation", 3}}});

    AnimatorState walkLeft{"WalkLeft", Clip("walk", 1), 1, {}};
    // The empty path means the animator's own object. Its x runs from 0 to -2 in one second, so
    // the distance moved tells how many frames were played.
    walkLeft.clip.properties.push_back(
        {"", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, -2)});
    AnimatorState walkRight{"WalkRight", Clip("walk", 1), 1, {}};

    AnimatorState repair{"Repair", Clip("repair", 1), 1, {}};
    repair.clip.events.push_back(Event(0.5f, "OnRepaired"));
    repair.clip.events.push_back(Event(1.0f, "OnWorkFinished"));
    // No conditions but an exit time of 1: the state leaves by itself after one full play.
    repair.transitions.push_back({"Idle", {}, true, 1});

    AnimatorState fast{"Fast", Clip("fast", 1), 1, {}};
    AnimatorState variant{"Variant", Clip("variant", 1), 1, {}};
    // The states are copied here, so later changes to the local variables would not reach the
    // controller. Idle is at index 0, which a test below relies on when it adds a transition to
    // it.
    ctl->states = {idle, walkLeft, walkRight, repair, fast, variant};
    ctl->defaultState = "Idle";
    return ctl;
}

class Animators : public EngineTest {
protected:
    // The members are initialised in this order, after the base fixture: the figure has to exist
    // before components are added to it.
    GameObject* go = GameObject::Create("figure");
    Repairman* repairman = go->AddComponent<Repairman>();
    Animator* animator = go->AddComponent<Animator>();
    // Setting the controller enters its default state at once, so tests may check the state before
    // the first frame.
    void SetUp() override { animator->SetController(SideFigure()); }
};

TEST_F(Animators, StartInTheDefaultStateAndFollowTriggersAndFlags) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    static const int enter = Animator::StringToHash("Enter");
    static const int fromLeft = Animator::StringToHash("EnterFromLeftSide");
    animator->SetBool(fromLeft, true);
    EXPECT_TRUE(animator->GetBool(fromLeft));
    engine.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));  // a flag alone does nothing
    animator->SetTrigger(enter);
    engine.Step();
    EXPECT_TRUE(animator->IsInState("WalkLeft"));
    engine.RunFrames(30);
    // The step that switched the state also played one frame of the new one, so with the 30 after
    // it x is -2 * 31 / 60, about -1.033.
    EXPECT_NEAR(go->transform().localPosition().x, -31.f / 30.f, 1e-3f);  // 31 frames along the walk curve

    // Play switches without looking at conditions. With the flag now off, a trigger still set
    // would lead to WalkRight on the next step, so staying in Idle proves it was used up.
    animator->Play("Idle");
    animator->SetBool("EnterFromLeftSide", false);
    engine.Step();
    EXPECT_TRUE(animator->IsInState("Idle"));  // the trigger was consumed by the first walk
    animator->SetTrigger("Enter");
    engine.Step();
    EXPECT_TRUE(animator->IsInState("WalkRight"));
}

TEST_F(Animators, IntsAndFloatsDriveTransitionsAndResetTriggerCancels) {
    animator->SetTrigger("Repair");
    // Set and reset happen before a frame runs, so the animator never gets to act on the trigger.
    animator->ResetTrigger("Repair");
    animator->SetFloat("Speed", 1.5f);
    engine.Step();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetFloat("Speed", 2.5f);
    engine.Step();
    EXPECT_TRUE(animator->IsInState("Fast"));
    animator->Play("Idle");
    // Put back first, or the condition 2.5 > 2 would still hold in Idle and could lead to Fast
    // again in place of Variant.
    animator->SetFloat("Speed", 0);
    animator->SetInteger("Variation", 3);
    EXPECT_EQ(animator->GetInteger("Variation"), 3);
    engine.Step();
    EXPECT_TRUE(animator->IsInState("Variant"));
}

TEST_F(Animators, EventsFireOnTheFrameTheirTimeIsReachedAndExitTimeReturns) {
    animator->SetTrigger("Repair");
    engine.Step();  // frame 1: enters Repair and plays its first 1/60 s
    ASSERT_TRUE(animator->IsInState("Repair"));
    // Goes well past the event, to frame 41, so that a second firing would show.
    engine.RunFrames(40);
    // 0.5 s in: the 30th frame of the state, frame 30 of the run
    ASSERT_EQ(repairman->repairedAt.size(), 1u);
    EXPECT_EQ(repairman->repairedAt[0], 30);
    engine.RunFrames(19);  // frame 60: 1 s in
    EXPECT_EQ(repairman->finished, 1);
    EXPECT_TRUE(animator->IsStateFinished());
    // The clip ends on frame 60 and the state changes on frame 61: the last event fires before the
    // exit transition is taken.
    engine.Step();
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Two more seconds in Idle: the trigger was spent, so Repair does not start again.
    engine.RunFrames(120);
    EXPECT_EQ(repairman->repairedAt.size(), 1u);
}

TEST_F(Animators, LoopingClipsFireTheirEventsEveryLoop) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorState s{"Loop", Clip("loop", 0.5f, true), 1, {}};
    s.clip.events.push_back(Event(0.f, "OnWorkFinished"));
    // No default state is named here, and the single state plays all the same.
    ctl->states = {s};
    animator->SetController(ctl);
    engine.RunFrames(60);  // loops start at 0, 0.5 and 1.0 s
    EXPECT_EQ(repairman->finished, 3);
    // The normalised time counts whole loops and does not wrap: 1 s of a 0.5 s clip is 2.
    EXPECT_GE(animator->normalizedTime(), 2.f);
}

TEST_F(Animators, TheControllerCanBeSwappedOrClearedAtRunTime) {
    animator->SetTrigger("Repair");
    // Stops at 10 frames, before the old clip's event at 30, so the one repair counted below can
    // come only from the new controller.
    engine.RunFrames(10);
    auto other = std::make_shared<AnimatorController>();
    other->SetName("Other");
    AnimatorState only{"Only", Clip("only", 1), 1, {}};
    only.clip.events.push_back(Event(0.5f, "OnRepaired"));
    other->states = {only};
    animator->SetController(other);
    EXPECT_TRUE(animator->IsInState("Only"));
    // Asking for a parameter the controller does not have gives false and logs an error, which is
    // checked next.
    EXPECT_FALSE(animator->GetBool("EnterFromLeftSide"));  // the old parameters are gone
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lacks"));
    engine.RunFrames(30);
    EXPECT_EQ(repairman->repairedAt.size(), 1u);

    // Clearing is allowed in the middle of a clip. The state name becomes empty and no further
    // events arrive.
    animator->SetController(nullptr);
    engine.RunFrames(60);
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_EQ(repairman->repairedAt.size(), 1u);
}

TEST_F(Animators, ACopyOfAPlayingAnimatorStartsAtTheDefaultStateWithItsOwnParameters) {
    animator->SetBool("EnterFromLeftSide", true);
    animator->SetTrigger("Enter");
    engine.RunFrames(10);
    ASSERT_TRUE(animator->IsInState("WalkLeft"));
    // The copy is taken in mid-walk with the flag set, so state, time or parameters carried over
    // would show in the checks that follow.
    GameObject* copy = GameObject::Instantiate(*go);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_TRUE(copied->IsInState("Idle"));
    EXPECT_EQ(copied->normalizedTime(), 0);
    EXPECT_FALSE(copied->GetBool("EnterFromLeftSide"));
    copied->SetTrigger("Enter");
    engine.RunFrames(1);
    // The same trigger leads to the other walk because the copy's own flag is false, while the
    // original stays in WalkLeft.
    EXPECT_TRUE(copied->IsInState("WalkRight"));
    EXPECT_TRUE(animator->IsInState("WalkLeft"));
}

TEST_F(Animators, AConditionOnAParameterTheControllerLacksNeverHoldsAndIsReportedOnce) {
    auto ctl = SideFigure();
    // Put first and written as IfNot on purpose: if a missing parameter counted as false, this
    // condition would hold and the figure would go to Fast.
    ctl->states[0].transitions.insert(ctl->states[0].transitions.begin(),
                                      {"Fast", {{AnimatorConditionMode::IfNot, "Missing"}}});
    animator->SetController(ctl);
    engine.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Missing', which is not one of its parameters"));
    // Three frames tried the condition, yet there is one error in the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The conditions after it still find their parameters.
    animator->SetTrigger("Repair");
    engine.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Repair"));
}

TEST_F(Animators, AnEventCanSwapTheControllerMidClip) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorState s{"A", Clip("a", 1), 1, {}};
    // Both events have the same time, so they fall due in one frame and the swap happens between
    // them. The rest of the old clip's events have to be dropped.
    s.clip.events.push_back(Event(0.1f, "SwapToOther"));
    s.clip.events.push_back(Event(0.1f, "OnRepaired"));  // belongs to the clip that was swapped away
    ctl->states = {s};
    repairman->onSwap = [this] { animator->SetController(SideFigure()); };
    animator->SetController(ctl);
    engine.RunFrames(20);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(repairman->repairedAt.empty());
}

TEST_F(Animators, ADisabledAnimatorHoldsStill) {
    // Set while still enabled and not yet acted on. The trigger outlives the disabled second and
    // takes effect after enabling.
    animator->SetTrigger("Repair");
    animator->SetEnabled(false);
    engine.RunFrames(60);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetEnabled(true);
    // The event is due on the 30th frame after enabling, so 31 is just enough. The 60 disabled
    // frames added nothing to the clip's time.
    engine.RunFrames(31);
    EXPECT_EQ(repairman->repairedAt.size(), 1u);
}

TEST_F(Animators, ClipsAnimateRegisteredPropertiesOfChildrenAndSwapSprites) {
    auto* door = GameObject::Create("Door", &go->transform());
    auto* renderer = door->AddComponent<FakeRenderer>();
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorState s{"Open", Clip("open", 1), 1, {}};
    s.clip.properties.push_back({"Door", "FakeRenderer", "color.a", AnimationCurve::Linear(0, 1, 1, 0)});
    s.clip.properties.push_back({"Door", "Transform", "localScale.y", AnimationCurve::Linear(0, 1, 1, 3)});
    s.clip.properties.push_back(
        {"Door", "Transform", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90)});
    // A track whose object is not there is reported and left out, and the other tracks still play.
    s.clip.properties.push_back({"Missing", "Transform", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3)});
    s.clip.sprites.push_back({"Door", "FakeRenderer", "sprite", {{0, "closed"}, {0.5f, "open"}}});
    ctl->states = {s};
    animator->SetController(ctl);
    // The first pose is applied when the controller is set, before a frame runs.
    EXPECT_EQ(renderer->sprite, "closed");
    // Half a second, the middle of each curve: alpha 1 to 0 gives 0.5, scale 1 to 3 gives 2, and
    // the angle 0 to 90 gives 45. The sprite does not blend; it switches at its key at 0.5.
    engine.RunFrames(30);
    EXPECT_EQ(renderer->sprite, "open");
    EXPECT_NEAR(renderer->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(door->transform().localScale().y, 2.f, 1e-3f);
    EXPECT_NEAR(door->transform().localEulerAngles().z, 45.f, 1e-2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "which is not there"));
}

// A track whose values name objects: each key is looked up once while it holds, not every frame; an object
// freed meanwhile is looked up again, and a renderer replaced on the object is the one that gets it.
class FakeHolder : public Component {
public:
    GameObject* held = nullptr;
};

// Counts calls of the lookup registered below, which is the only way to see from outside whether a
// found object was kept.
int g_holderLookups = 0;
const bool g_holderRegistered = [] {
    AnimationBindings::RegisterReference<FakeHolder, GameObject>(
        "FakeHolder", "held",
        [](std::string_view name) {
            ++g_holderLookups;
            return GameObject::Find(name);
        },
        [](FakeHolder& h, GameObject* o) { h.held = o; });
    return true;
}();

TEST_F(Animators, ATrackOfNamedObjectsLooksEachKeyUpOnceWhileItsObjectLives) {
    // The counter is global and keeps its value between tests, so it starts again here.
    g_holderLookups = 0;
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    auto* slot = GameObject::Create("Slot", &go->transform());
    auto* holder = slot->AddComponent<FakeHolder>();
    auto ctl = std::make_shared<AnimatorController>();
    // Ten seconds long, so the clip neither ends nor loops during the test.
    AnimatorState s{"Show", Clip("show", 10), 1, {}};
    s.clip.sprites.push_back({"Slot", "FakeHolder", "held", {{0, "first"}, {0.5f, "second"}}});
    ctl->states = {s};
    animator->SetController(ctl);
    // 20 frames are 0.33 s, before the second key at 0.5. The next 20 reach 0.67 s, past it.
    engine.RunFrames(20);
    EXPECT_EQ(holder->held, first);
    EXPECT_EQ(g_holderLookups, 1);
    engine.RunFrames(20);
    EXPECT_EQ(holder->held, second);
    EXPECT_EQ(g_holderLookups, 2);

    // The object goes and another takes its name: the next pose finds the new one.
    Object::DestroyImmediate(second);
    // The old object is already gone at this point, so a search by name can find only this one.
    // The key has not changed, so the third lookup comes from the object's death alone.
    GameObject* again = GameObject::Create("second");
    engine.RunFrames(1);
    EXPECT_EQ(holder->held, again);
    EXPECT_EQ(g_holderLookups, 3);

    // The holder is replaced: the new one is posed, the old one (marked for destruction) no longer.
    Object::Destroy(holder);
    auto* replacement = slot->AddComponent<FakeHolder>();
    engine.RunFrames(2);
    EXPECT_EQ(replacement->held, again);
    // Replacing the holder costs no lookup, since the named object still lives and is simply set
    // on the new component.
    EXPECT_EQ(g_holderLookups, 3);
}

TEST_F(Animators, AnEventWithoutAReceiverIsReportedOnce) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorState s{"S", Clip("s", 0.1f, true), 1, {}};
    s.clip.events.push_back(Event(0.05f, "NobodyListens"));
    ctl->states = {s};
    animator->SetController(ctl);
    // One second of a 0.1 s loop passes the event about ten times, but it is reported once.
    engine.RunFrames(60);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NobodyListens"));
}

TEST_F(Animators, EventsPassTheirArgumentToOneArgumentMethods) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorState s{"S", Clip("s", 1), 1, {}};
    AnimationEvent level = Event(0.f, "SetLevel");
    // SetLevel takes an int and Say a string, so the type of the method's argument decides which
    // parameter of the event is passed.
    level.intParameter = 4;
    AnimationEvent say = Event(0.2f, "Say");
    say.stringParameter = "done";
    s.clip.events = {level, say};
    ctl->states = {s};
    animator->SetController(ctl);
    engine.RunFrames(20);
    EXPECT_EQ(repairman->levels, std::vector<int>{4});
    EXPECT_EQ(repairman->said, "done");
}

TEST(AnimationCurves, EaseInOutIsFlatAtTheEndsAndHoldsOutsideThem) {
    auto c = AnimationCurve::EaseInOut(0, 0, 1, 0.2f);
    // Before the first key the curve holds the first value, and past the last key it holds the
    // last one.
    EXPECT_EQ(c.Evaluate(-1), 0.f);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.1f, 1e-6f);
    // A straight line would be at 0.02 here, and the flat start has to keep the curve below half
    // of that.
    EXPECT_LT(c.Evaluate(0.1f), 0.02f * 0.5f);  // slower than linear at the start
    EXPECT_EQ(c.Evaluate(2), 0.2f);
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.f, 1e-6f);
}

}  // namespace
}  // namespace vk::test

namespace vk {
VK_TYPE_NO_FIELDS(test::Repairman, Component);
// Events name their method by string, so a method has to be listed here to be found. The macros
// stand in vk, outside the test namespace, and therefore write test:: before the type.
VK_METHODS(test::Repairman, OnRepaired, OnWorkFinished, SwapToOther, SetLevel, Say);
}  // namespace vk
