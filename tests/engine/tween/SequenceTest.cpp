/*
 * Plays sequences of tweens frame by frame and checks when their steps, intervals and callbacks
 * take effect. Each test builds its sequence before running the frames it counts, so a time in
 * seconds turns into a frame number at 60 frames a second: 0.5 s is 30 frames. Callbacks write to
 * locals captured by reference, which have to outlive the frames that run them. Results are read
 * from the transform, the captured locals and the handles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class SequenceTimeline : public EngineTest {
protected:
    GameObject* go = GameObject::Create("avatar");
    // Bound from go, so go has to stay declared above it.
    Transform& tr = go->transform();
    float S() const { return tr.localScale().x; }
};

// grow 0.5 s, hold 0.5 s, shrink 0.5 s, then a callback
TEST_F(SequenceTimeline, StepsIntervalsAndCallbacksPlayInOrder) {
    tr.SetLocalScale(Vector3::Zero());
    std::vector<int> events;
    // The steps cover frames 0 to 30, 30 to 60 and 60 to 90. The appended callback takes no time,
    // so it falls on frame 90 together with the end of the shrink.
    auto seq = Tweens::Sequence()
                   .Append(Tweens::Scale(tr, 1.f, 0.5f).SetEase(Ease::Linear))
                   .AppendInterval(0.5f)
                   .Append(Tweens::Scale(tr, 0.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
                       events.push_back(2);
                   }))
                   .AppendCallback([&] { events.push_back(3); })
                   .OnComplete([&] { events.push_back(4); });
    engine.RunFrames(15);
    EXPECT_NEAR(S(), 0.5f, 1e-3f);
    engine.RunFrames(15);
    EXPECT_EQ(S(), 1.f);
    engine.RunFrames(30);
    EXPECT_NEAR(S(), 1.f, 1e-5f);  // holding (the next step has just begun)
    engine.RunFrames(15);
    EXPECT_NEAR(S(), 0.5f, 1e-2f);
    EXPECT_TRUE(events.empty());
    engine.RunFrames(15);
    EXPECT_EQ(S(), 0.f);
    // All three land on the same frame, from the inside out: the last step's own OnComplete, the
    // appended callback, then the sequence's OnComplete.
    EXPECT_EQ(events, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTimeline, JoinedAndInsertedStepsRunTogether) {
    bool mid = false;
    // Join starts its step along with the appended one, while Insert takes a time from the start
    // of the sequence. 0.25 s is frame 15, so z moves during the second half and all three axes
    // end on frame 30.
    Tweens::Sequence()
        .Append(Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(tr, 2.f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::LocalMoveZ(tr, 3.f, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { mid = true; });
    engine.RunFrames(14);
    EXPECT_FALSE(mid);
    // An inserted step must not write its target before its own start time.
    EXPECT_EQ(tr.position().z, 0.f);
    engine.RunFrames(1);
    EXPECT_TRUE(mid);
    EXPECT_NEAR(tr.position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(tr.position().y, 1.f, 1e-3f);
    engine.RunFrames(15);
    EXPECT_EQ(tr.position(), Vector3(1, 2, 3));
}

TEST_F(SequenceTimeline, ALaterStepStartsFromWhereTheEarlierOneEnded) {
    tr.SetLocalScale(Vector3::Zero());
    // The second step has to read its start when it begins. Frame 45 is halfway through it, so
    // from 1.4 to 1 the scale is 1.2; a start read while building would be 0 and give 0.5.
    Tweens::Sequence()
        .Append(Tweens::Scale(tr, 1.4f, 0.5f).SetEase(Ease::OutBack, 1.4f))
        .Append(Tweens::Scale(tr, 1.f, 0.5f).SetEase(Ease::Linear));
    engine.RunFrames(45);
    EXPECT_NEAR(S(), 1.2f, 1e-2f);
}

TEST_F(SequenceTimeline, KillingTheSequenceEndsItsSteps) {
    // Keeping the step's handle lets the test see that killing the sequence ends the step as well,
    // not just the sequence.
    auto step = Tweens::MoveX(tr, 1.f, 1.f).SetEase(Ease::Linear);
    auto seq = Tweens::Sequence().Append(step);
    engine.RunFrames(30);
    EXPECT_TRUE(step.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(tr));
    seq.Kill();
    EXPECT_FALSE(step.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(tr));
    engine.RunFrames(30);
    // The value stays where frame 30 of 60 left it: the kill neither completes the move nor lets
    // it run on.
    EXPECT_NEAR(tr.position().x, 0.5f, 1e-3f);
}

TEST_F(SequenceTimeline, AStepsTargetDestroyedEndsTheSequenceSilently) {
    auto* other = GameObject::Create("other");
    bool called = false;
    auto seq = Tweens::Sequence()
                   .Append(Tweens::MoveX(tr, 1.f, 0.5f))
                   .Append(Tweens::MoveX(other->transform(), 1.f, 0.5f))
                   .AppendCallback([&] { called = true; });
    engine.RunFrames(10);
    // Frame 10 lies inside the first step, so the second has not begun. Its target still exists,
    // and its unchanged x shows that the sequence doesn't skip ahead to the remaining steps.
    Object::Destroy(go);
    engine.RunFrames(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(other->transform().position().x, 0.f);
}

TEST_F(SequenceTimeline, RestartLoopsReplayStepsAndCallbacks) {
    int calls = 0;
    Tweens::Sequence()
        .Append(Tweens::MoveX(tr, 1.f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    // A loop lasts 15 frames. After 22 frames one loop is done and the second is 7 of 15 frames
    // in, so x is 7 / 15 = 0.4667.
    engine.RunFrames(15 + 7);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(tr.position().x, 0.4667f, 1e-2f);
    engine.RunFrames(30);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(tr.position().x, 1.f);
}

TEST_F(SequenceTimeline, AStartedTweenCannotJoinASequence) {
    auto running = Tweens::MoveX(tr, 1.f, 1.f);
    engine.RunFrames(2);
    // The tween has run for two frames, so Append refuses it and logs an error. The 58 frames that
    // follow complete its 60.
    auto seq = Tweens::Sequence().Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot join a sequence"));
    engine.RunFrames(58);
    EXPECT_EQ(tr.position().x, 1.f);  // it went on alone
    EXPECT_FALSE(seq.IsActive());     // the empty sequence ended at once
}

}  // namespace
}  // namespace vk::test
