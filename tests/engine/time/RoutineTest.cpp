// Routines: waits against game and real time, frame counts, nesting, stopping and ownership.

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

// Each method is a coroutine that does nothing when called: its body first runs when the routine
// is started or awaited. Marks then shows both how far a routine got and in which frame.
class Host : public Component {
public:
    std::vector<std::int64_t> Marks;  // frame numbers at which a step ran

    Routine WaitGame(float s) {
        Marks.push_back(Time::FrameCount());
        co_await WaitSeconds(s);
        Marks.push_back(Time::FrameCount());
    }
    Routine WaitReal(float s) {
        co_await WaitRealSeconds(s);
        Marks.push_back(Time::FrameCount());
    }
    Routine Forever() {
        for (;;) {
            Marks.push_back(Time::FrameCount());
            co_await NextFrame();
        }
    }
    Routine Frames(int n) {
        co_await WaitFrames(n);
        Marks.push_back(Time::FrameCount());
    }
    // The flag is read through the pointer on each check, so the caller's variable must outlive
    // the routine.
    Routine Until(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Marks.push_back(Time::FrameCount());
    }
    Routine Inner() {
        co_await WaitFrames(3);
        // 100 here, and 1 and 2 in Outer, are plain markers for the order of steps, not frame
        // numbers.
        Marks.push_back(100);
    }
    Routine Outer() {
        Marks.push_back(1);
        co_await Inner();
        Marks.push_back(2);
    }
    Routine Failing() {
        // Waiting first makes the exception surface while a frame is running and not inside
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine EndOfFrame(bool* sawEnd) {
        co_await WaitEndOfFrame();
        *sawEnd = true;
    }
    // Has no wait, so its mark would appear during StartRoutine itself. An empty list therefore
    // proves that the body never ran.
    Routine Immediate() {
        Marks.push_back(Time::FrameCount());
        co_return;
    }
};

using RoutineTest = test::EngineTest;

Host* MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndAZeroWaitYieldsOneFrame) {
    auto* h = MakeHost();
    h->StartRoutine(h->WaitGame(0));
    ASSERT_EQ(h->Marks.size(), 1u);
    EXPECT_EQ(h->Marks[0], 0);
    // A wait of 0 seconds still gives up control until the next frame, so a loop around such a
    // wait cannot hold up the frame.
    engine.RunFrames(1);
    ASSERT_EQ(h->Marks.size(), 2u);
    EXPECT_EQ(h->Marks[1], 1);
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime) {
    auto* h = MakeHost();
    h->StartRoutine(h->WaitGame(1.0f));
    // The fixture advances 1/60 s per frame: after 59 frames the second is not yet full, and frame
    // 60 completes it.
    engine.RunFrames(59);
    EXPECT_EQ(h->Marks.size(), 1u);
    engine.RunFrames(1);
    ASSERT_EQ(h->Marks.size(), 2u);
    EXPECT_EQ(h->Marks[1], 60);
}

TEST_F(RoutineTest, WaitSecondsDoesNotAdvanceAtTimeScaleZeroButRealSecondsDo) {
    auto* h = MakeHost();
    Time::SetTimeScale(0);
    h->StartRoutine(h->WaitGame(0.5f));
    h->StartRoutine(h->WaitReal(0.5f));
    engine.RunFrames(120);
    // Only the real-time wait finished, at frame 30.
    ASSERT_EQ(h->Marks.size(), 2u);
    EXPECT_EQ(h->Marks[1], 30);
    Time::SetTimeScale(1);
    // The 120 frames at scale zero added nothing to the game-time wait, so it needs its full 30
    // frames now.
    engine.RunFrames(30);
    EXPECT_EQ(h->Marks.size(), 3u);
}

TEST_F(RoutineTest, FramesAndConditionsAreCountedFromTheNextFrame) {
    auto* h = MakeHost();
    bool flag = true;
    h->StartRoutine(h->Frames(3));
    h->StartRoutine(h->Until(&flag));  // already true, still resumes on the next frame
    engine.RunFrames(3);
    // The condition's mark comes first, at frame 1, although its routine was started second; three
    // frames counted from frame 0 end at frame 3.
    EXPECT_EQ(h->Marks, (std::vector<std::int64_t>{1, 3}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsAChildAndTheParentGoesOnAfterIt) {
    auto* h = MakeHost();
    h->StartRoutine(h->Outer());
    // Outer marks 1 and enters Inner within StartRoutine, so Inner's three frames count from frame
    // 0. After two frames it is still waiting; within the next two it finishes and Outer goes on.
    engine.RunFrames(2);
    EXPECT_EQ(h->Marks, (std::vector<std::int64_t>{1}));
    engine.RunFrames(2);
    EXPECT_EQ(h->Marks, (std::vector<std::int64_t>{1, 100, 2}));
}

TEST_F(RoutineTest, StoppedRoutineNeverRunsAgainAndStopIgnoresForeignHandles) {
    auto* h = MakeHost();
    auto* other = MakeHost();
    auto handle = h->StartRoutine(h->Forever());
    engine.RunFrames(2);
    other->StopRoutine(handle);  // not started on `other`: ignored
    EXPECT_TRUE(handle.IsRunning());
    h->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    auto count = h->Marks.size();
    // Three more frames would each add a mark if the loop were still being resumed.
    engine.RunFrames(3);
    EXPECT_EQ(h->Marks.size(), count);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    auto* a = MakeHost();
    auto* b = MakeHost();
    auto ha = a->StartRoutine(a->Forever());
    auto hb = b->StartRoutine(b->Forever());
    a->gameObject().SetActive(false);
    // After this only b's handle is used and not b itself, because the frames that follow may
    // remove the object. The handle can still be asked.
    Object::Destroy(&b->gameObject());
    engine.RunFrames(2);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    // The single mark is from the first step inside StartRoutine; deactivation came before any
    // frame could resume the loop.
    EXPECT_EQ(a->Marks.size(), 1u);
    a->gameObject().SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(a->Marks.size(), 1u);  // a stopped routine does not come back
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
    auto* h = MakeHost();
    h->gameObject().SetActive(false);
    auto handle = h->StartRoutine(h->Immediate());
    // A refused start returns an empty handle, which tests as false, and logs a warning instead of
    // throwing.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(h->Marks.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto* h = MakeHost();
    auto bad = h->StartRoutine(h->Failing());
    // Started after the failing routine, so it also shows that the exception does not cut short
    // the others due in that frame.
    auto good = h->StartRoutine(h->Forever());
    engine.RunFrames(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failed"));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
    auto* h = MakeHost();
    bool sawEnd = false;
    h->StartRoutine(h->EndOfFrame(&sawEnd));
    // One step is enough: a wait begun before the frame ends with that frame, not with the one
    // after it.
    engine.Step();
    EXPECT_TRUE(sawEnd);
}

}  // namespace
}  // namespace vk
