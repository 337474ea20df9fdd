// The movers of the outside view under fixed steps: straight-line walkers (speed, arrival, a target at the
// same x, the fright before running, idle variations), waypoint walkers (legs, stop distances, curves, time
// scale) and cars (obstacles that stop them or that they run over, parking and leaving).

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabBuilder.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "story/AutoCarController.h"
#include "story/Car.h"
#include "story/DamageableNPC.h"
#include "story/EntrantInQueue.h"
#include "story/Navigation.h"
#include "story/ParkableCarController.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// The helpers below create their objects inside the engine of the base fixture, so a test advances
// them by running that engine's frames and reads the result from the transforms.
class OutsideWalkersTest : public EngineTest {
protected:
    Transform* Marker(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return &go->transform();
    }
    // The default curve is a constant 1, which keeps the curve out of the arithmetic: a test that
    // gives no curve can count on the plain walking speed from the first step on.
    Navigation* Figure(Vector3 at, AnimationCurve curve = AnimationCurve::Constant(0, 1, 1)) {
        GameObject* go = GameObject::Create("Figure");
        go->transform().SetPosition(at);
        auto* nav = go->AddComponent<Navigation>();
        nav->SetSpeedCurve(std::move(curve));
        return nav;
    }
    // Wraps the root in a minimal prefab document and builds it. A build error marks the test as
    // failed but does not stop it, so the returned object may be incomplete in a failed run.
    GameObject* Build(nlohmann::json root) {
        std::vector<std::string> errors;
        GameObject* go = PrefabBuilder::BuildPrefab({{"$prefab", "Test"}, {"Root", std::move(root)}}, "test",
                                                    nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return go;
    }
};

TEST_F(OutsideWalkersTest, AWalkerCoversItsDistanceAtItsSpeedAndArrivesExactly) {
    Transform* root = Marker("Root", {2, 1, 0});
    GameObject* go = GameObject::Create("Walker");
    go->transform().SetPosition({3, 1.5f, 0});
    auto* walker = go->AddComponent<EntrantInQueue>();
    walker->Initialize(root);
    // Equal bounds leave nothing to chance: the drawn speed can only be 2, which the duration
    // check below relies on.
    walker->SetSpeedRang(2, 2);
    bool arrived = false;
    // The target is relative to the root at (2, 1): 2 + 5 = 7 and 1 + 0.5 = 1.5. From x = 3 that
    // leaves the 4 units, and y is already right.
    walker->Walk({5, 0.5f, 0}, [&] { arrived = true; });  // 4 units along x at 2 units per second
    const double started = Time::GameTime();
    ASSERT_TRUE(engine.RunUntil([&] { return arrived; }, 600));
    // 4 units at speed 2 take 2 s; the tolerance is two steps of 1/60 s.
    EXPECT_NEAR(Time::GameTime() - started, 2.0, 2.0 / 60);
    EXPECT_EQ(go->transform().position(), (Vector3{7, 1.5f, 0}));
    EXPECT_FLOAT_EQ(walker->CurrentSpeed(), 0);

    // A target at the same x: arrival on the next frame.
    arrived = false;
    // Only y differs now: 1 + 2 = 3 against the present 1.5. With no way to go along x the walk
    // takes no time, so y jumps by 1.5 in a single frame.
    walker->Walk({5, 2, 0}, [&] { arrived = true; });
    engine.RunFrames(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(go->transform().position(), (Vector3{7, 3, 0}));
}

TEST_F(OutsideWalkersTest, AFrightenedWalkerWaitsBeforeRunningAndAHitStopsHimWhereHeStands) {
    GameObject* go = GameObject::Create("Walker");
    auto* walker = go->AddComponent<EntrantInQueue>();
    walker->Initialize(nullptr);
    walker->Escape({-10, 0, 0});
    // 89 steps of 1/60 s make about 1.48 s; the 40 after them bring the total to 2.15 s, well past
    // the wait.
    engine.RunFrames(89);  // under 1.5 s: still frightened
    EXPECT_FLOAT_EQ(go->transform().position().x, 0);
    engine.RunFrames(40);
    EXPECT_LT(go->transform().position().x, 0);
    const float at = go->transform().position().x;
    GameObject* other = GameObject::Create("Other");
    // The second argument is the object that was hit. The walker compares it with his own, so the
    // same call stops him only when it names him.
    walker->OnHitDamage(nullptr, other);  // someone else was hit
    engine.RunFrames(2);
    EXPECT_LT(go->transform().position().x, at);
    const float hitAt = go->transform().position().x;
    walker->OnHitDamage(nullptr, go);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(go->transform().position().x, hitAt);
}

TEST_F(OutsideWalkersTest, IdleVariationsFollowTheirWeights) {
    // A fixed seed makes the 4000 draws repeatable, so the tolerances below cannot fail by chance
    // from run to run.
    Random::InitState(7);
    // Three variations but four slots: a draw that no weight catches returns the count itself,
    // here 3, and needs a place to be counted.
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) ++counts[DrawIdleVariation({0.5f, 0.1f, 0.4f}, 3)];
    // The expected counts are weight times 4000, and the tolerances are between four and five
    // standard deviations: for weight 0.5 one deviation is about 32, for 0.1 about 19.
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_NEAR(counts[1], 400, 90);
    EXPECT_NEAR(counts[2], 1600, 150);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(DrawIdleVariation({0.5f, 0.1f, 0.4f}, 0), 0);  // no variations: the count itself
    // The result 2 is one past the last index, so a caller must not use it as an index unchecked.
    EXPECT_EQ(DrawIdleVariation({0.0f, 0.0f}, 2), 2);        // weights that never reach the draw
}

TEST_F(OutsideWalkersTest, AWaypointWalkerGoesUpOrDownThenAcrossAndStopsShortByItsOffset) {
    Navigation* soldier = Figure({0, 0, 0});
    Transform* target = Marker("Target", {10, 3, 0});
    bool done = false;
    // The offset counts by its size, not its sign: -0.2 on y leaves a gap of 0.2 below the target,
    // and 6 on x a gap of 6.
    soldier->Move(target, Vector3{6, -0.2f, 0}, 1, [&] { done = true; });
    engine.RunFrames(2);
    EXPECT_EQ(soldier->Direction(), AnimationDirection::Up);
    EXPECT_FLOAT_EQ(soldier->transform().position().x, 0);  // the vertical leg first
    ASSERT_TRUE(engine.RunUntil([&] { return done; }, 600));
    // The leg ends within 0.01 of its stop distance, hence 0.21 and 6.01. A step at 5 units per
    // second is 5/60, so the figure may end up to one step closer or farther.
    EXPECT_NEAR(3 - soldier->transform().position().y, 0.21f, 5.0f / 60 + 0.001f);
    EXPECT_NEAR(10 - soldier->transform().position().x, 6.01f, 5.0f / 60 + 0.001f);
    EXPECT_FALSE(soldier->IsMoving());
    EXPECT_FLOAT_EQ(soldier->Speed(), 0);

    // A point already within 0.01: no move, and the callback still comes.
    done = false;
    Transform* here = Marker("Here", soldier->transform().position() + Vector3{0.005f, 0, 0});
    const Vector3 before = soldier->transform().position();
    soldier->Move(here, 1, [&] { done = true; });
    // No frame has run since Move, so the callback comes from inside that call. Code that starts a
    // move must be ready for this before Move returns.
    EXPECT_TRUE(done);
    EXPECT_EQ(soldier->transform().position(), before);
}

TEST_F(OutsideWalkersTest, WaypointSpeedFollowsTheCurveAndTheGameTimeScaleTwice) {
    // A curve that is 0 at the start: the first frame of a leg does not move.
    Navigation* slow = Figure({0, 0, 0}, AnimationCurve::Linear(0, 0, 1, 1));
    Transform* far = Marker("Far", {100, 0, 0});
    slow->Move(far, 1);
    // Checked straight after Move, before a frame has run: a step taken inside the call would be
    // multiplied by the curve's starting value of 0.
    EXPECT_FLOAT_EQ(slow->transform().position().x, 0);

    // Once the curve has risen a figure walks 5 x speed factor units per second; at time scale 5, 25 times
    // as far per real second.
    Navigation* walker = Figure({0, 10, 0});
    Transform* away = Marker("Away", {1000, 10, 0});
    walker->Move(away, 1);
    engine.RunFrames(60);
    const float atOne = walker->transform().position().x;
    // 60 frames are one second at 5 units per second; 0.1 allows a little more than one step of
    // 5/60.
    EXPECT_NEAR(atOne, 5, 0.1f);
    Time::SetTimeScale(5);
    engine.RunFrames(60);
    // The scale counts twice: 5 x 5 x 5 = 125 units in 60 frames. One frame at this pace covers
    // about 2 units, so the tolerance of 1 does not even forgive a single missing step.
    EXPECT_NEAR(walker->transform().position().x - atOne, 125, 1);
    Time::SetTimeScale(0);
    const float frozen = walker->transform().position().x;
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(walker->transform().position().x, frozen);
    // The scale is set through a static call and not on the figure, so the test puts it back.
    Time::SetTimeScale(1);
}

TEST_F(OutsideWalkersTest, ACarStopsForAnObstacleAndDrivesOnWithAWholeNewDrive) {
    // A mask of -1 has every bit set, so obstacles count on whatever layer they are.
    GameObject* carObj = Build({{"Name", "Car"},
                                {"Components",
                                 {{{"$type", "BoxCollider2D"}, {"_size", {1, 1}}},
                                  {{"$type", "Car"}, {"_layerMask", -1}, {"_carCollisionAction", "Stop"}}}}});
    auto* collider = carObj->GetComponent<BoxCollider2D>();
    Transform* start = Marker("Start", {0, 0, 0});
    Transform* end = Marker("End", {20, 0, 0});
    auto* car = carObj->GetComponent<Car>();
    GameObject* sender = nullptr;
    car->Drive(0, start, end, [&](GameObject* s) { sender = s; });
    // 40 frames are two thirds of a second, which leaves the car well inside a drive of at least 2
    // s.
    engine.RunFrames(40);
    const float moving = carObj->transform().position().x;
    EXPECT_GT(moving, 0);

    // An obstacle on its layers ahead of it: the car stands still until it has gone.
    GameObject* walker = GameObject::Create("Walker");
    // The car reaches 0.5 ahead of its centre and the obstacle begins at 0.25, so the two overlap
    // at once.
    walker->transform().SetPosition({moving + 0.5f, 0, 0});
    walker->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    engine.RunFrames(2);
    EXPECT_FALSE(car->IsMoving());
    // A stopped car stays active, unlike one that has arrived: it still has a drive to finish and
    // a callback to make.
    EXPECT_TRUE(car->IsActive());
    const float stopped = carObj->transform().position().x;
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(carObj->transform().position().x, stopped);
    // Destroyed at once and not at the end of the frame, so the next two frames already find the
    // road free.
    Object::DestroyImmediate(walker);
    engine.RunFrames(2);
    EXPECT_TRUE(car->IsMoving());
    // The rest of the way takes a whole new drive of 2 to 2.5 s.
    const double resumed = Time::GameTime();
    ASSERT_TRUE(engine.RunUntil([&] { return sender != nullptr; }, 400));
    // Finishing the old drive would take at most 2.5 - 40/60 = 1.83 s, so 1.95 tells a new drive
    // from a continued one. It lies three steps under 2 s because the car may have set off before
    // the clock was read.
    EXPECT_GE(Time::GameTime() - resumed, 1.95);
    EXPECT_EQ(sender, carObj);
    EXPECT_FLOAT_EQ(carObj->transform().position().x, 20);
    EXPECT_FALSE(collider->enabled());
}

TEST_F(OutsideWalkersTest, ACarThatRunsAWalkerOverMarksHimDeadWithoutAReportedHit) {
    auto* hits = &engine.Assets().Add(std::make_unique<ObjectGameEvent>(), "test/hits");
    struct Hits : IGameEventListenerT<GameObject*> {
        int count = 0;
        void OnEventRaised(GameObject*, GameObject*&) override { ++count; }
    } heard;
    hits->AddListener(&heard);
    GameObject* walker = GameObject::Create("Walker");
    walker->transform().SetPosition({3, 0, 0});
    walker->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* npc = walker->AddComponent<DamageableNPC>();

    GameObject* carObj = Build({{"Name", "Car"},
                                {"Components",
                                 {{{"$type", "BoxCollider2D"}, {"_size", {1, 1}}},
                                  {{"$type", "Car"}, {"_layerMask", -1}, {"_carCollisionAction", "Kill"}}}}});
    auto* car = carObj->GetComponent<Car>();
    Transform* end = Marker("End", {10, 0, 0});
    car->DriveTo(end, {});
    ASSERT_TRUE(engine.RunUntil([&] { return npc->IsDead(); }, 300));
    EXPECT_FALSE(walker->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(car->IsMoving());  // it drives through
    npc->TakeDamage();             // a shot at the body does nothing
    EXPECT_EQ(heard.count, 0);
    // The listener is a local of this test while the event belongs to the fixture's engine, so it
    // must be taken off before it goes out of scope.
    hits->RemoveListener(&heard);
}

TEST_F(OutsideWalkersTest, AParkedCarLeavesAndComesBackToItsStartPoint) {
    // All the objects are built as one prefab so that the controller's references can be resolved
    // by name; the part after # picks the component, as in Start#Transform.
    GameObject* scene =
        Build({{"Name", "Square"},
               {"Children",
                {{{"Name", "Start"}, {"Transform", {{"Position", {-5, 0, 0}}}}},
                 {{"Name", "Park"}, {"Transform", {{"Position", {4, 0, 0}}}}},
                 {{"Name", "Final"}, {"Transform", {{"Position", {30, 0, 0}}}}},
                 {{"Name", "BossCar"},
                  {"Components",
                   {{{"$type", "BoxCollider2D"}}, {{"$type", "Car"}, {"_carCollisionAction", "Ignore"}}}}},
                 {{"Name", "Parking"},
                  {"Components",
                   {{{"$type", "ParkableCarController"},
                     {"_startPoint", {{"$obj", "Start#Transform"}}},
                     {"_parkPoint", {{"$obj", "Park#Transform"}}},
                     {"_finalPoint", {{"$obj", "Final#Transform"}}},
                     {"_carObj", {{"$obj", "BossCar"}}}}}}}}}});
    GameObject* carObj = &scene->transform().Find("BossCar")->gameObject();
    auto* parking = scene->transform().Find("Parking")->gameObject().GetComponent<ParkableCarController>();
    bool parked = false;
    parking->Park([&](GameObject*) { parked = true; }, 0.5f);
    ASSERT_TRUE(engine.RunUntil([&] { return parked; }, 400));
    EXPECT_FLOAT_EQ(carObj->transform().position().x, 4);
    parking->DriveToFinalPoint({});
    // The car leaves 4 towards 30, away from -5, so it can only get there by being put back. It is
    // set to the point and not moved up to it, which is why an exact comparison works.
    ASSERT_TRUE(engine.RunUntil([&] { return carObj->transform().position().x == -5; }, 400));
}

}  // namespace
}  // namespace vk::test
