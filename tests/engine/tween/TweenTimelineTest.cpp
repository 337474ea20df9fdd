/*
 * Drives single tweens frame by frame and checks the values they write, the callbacks they fire
 * and the life of their handles. A test creates its tweens, runs a counted number of frames and
 * reads the target; the handle serves to pause, kill or query the tween and may outlive it. Midway
 * values are compared with a tolerance, end values mostly exactly. The default ease and the tween
 * list belong to an engine run, which the last test checks with two engines in turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Anything with a colour or a volume can be faded; these stand in for sprites and sound sources.
class Tinted : public Component {
public:
    // This pair is the one way into the colour, so Fade and ColorTo have to work through it.
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }

private:
    Color _color = Color::White();
};

class Loud : public Component {
public:
    float volume() const { return _volume; }
    void SetVolume(float v) { _volume = v; }

private:
    float _volume = 1;
};

class TweenTimeline : public EngineTest {
protected:
    GameObject* go = GameObject::Create("mover");
    // Bound from go, so go has to stay declared above it.
    Transform& tr = go->transform();
    float X() const { return tr.position().x; }
};

// 1/60 s frames: a 0.5 s tween made before the first frame ends on frame 30.
TEST_F(TweenTimeline, LinearMoveReachesItsEndOnTimeAndCompletesOnce) {
    int completes = 0, kills = 0;
    auto h = Tweens::MoveX(tr, 3.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    engine.RunFrames(15);
    EXPECT_NEAR(X(), 1.5f, 1e-3f);
    EXPECT_TRUE(h.IsActive());
    engine.RunFrames(15);
    // Exact on purpose: the last frame has to write the end value itself, not an interpolation
    // that carries rounding from the summed frame times.
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(completes, 1);
    // OnKill also fires when a tween ends by completing, not just after a call to Kill.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());
    engine.RunFrames(5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTimeline, TweensWithoutAnEaseUseTheDefaultOutQuad) {
    Tweens::MoveX(tr, 1.f, 0.5f);
    engine.RunFrames(15);
    // Halfway, OutQuad gives 0.75 where a linear move would give 0.5, so the two halves of this
    // test tell the eases apart.
    EXPECT_NEAR(X(), 0.75f, 1e-3f);

    // The first move is only half done. Left alive, it would go on writing x against the second
    // one.
    Tweens::Kill(tr);
    Tweens::SetDefaultEase(Ease::Linear);
    tr.SetPosition({});
    Tweens::MoveX(tr, 1.f, 0.5f);
    engine.RunFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(TweenTimeline, ADelayedMoveWaitsAndReadsItsStartWhenItBegins) {
    Tweens::MoveX(tr, 2.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.RunFrames(29);
    EXPECT_EQ(X(), 0.f);
    // Frame 29 is still inside the 30-frame delay. The move then runs from 1 to 2 and stands at
    // 1.5 on frame 45; a start read at creation would give 1.
    tr.SetPosition({1, 0, 0});  // moved by someone else during the delay
    engine.RunFrames(16);
    EXPECT_NEAR(X(), 1.5f, 1e-2f);
    engine.RunFrames(15);
    EXPECT_EQ(X(), 2.f);
}

// The expected x after 15 and 45 frames, the middles of the two loops, and after the last frame,
// 60.
struct LoopCase {
    LoopType type;
    float at15, at45, atEnd;
};

// Takes the parameter interface alone because TweenTimeline is already a test fixture;
// TestWithParam would bring in a second Test base.
class TweenLoops : public TweenTimeline, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, TwoLoopsPlayAsTheirTypeSays) {
    const auto& c = GetParam();
    int completes = 0;
    auto h = Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
        ++completes;
    });
    engine.RunFrames(15);
    EXPECT_NEAR(X(), c.at15, 1e-3f);
    engine.RunFrames(30);
    EXPECT_NEAR(X(), c.at45, 1e-3f);
    // One loop is over by now, so this shows that OnComplete waits for the whole tween and doesn't
    // fire per loop.
    EXPECT_EQ(completes, 0);
    engine.RunFrames(15);
    EXPECT_EQ(X(), c.atEnd);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

// Both types pass 0.5 in the middle of each loop, Restart going up and Yoyo coming back. Just the
// end value separates them.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 0.5f, 0.5f, 1.f},
                                           LoopCase{LoopType::Yoyo, 0.5f, 0.5f, 0.f}));

TEST_F(TweenTimeline, AnEndlessYoyoPulseRunsUntilKilled) {
    // A loop count of -1 never runs out, so nothing but a kill ends this tween.
    auto h = Tweens::Scale(tr, 2.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    engine.RunFrames(30);
    EXPECT_NEAR(tr.localScale().x, 2.f, 1e-3f);
    engine.RunFrames(30);
    EXPECT_NEAR(tr.localScale().x, 1.f, 1e-3f);
    // The total is 675 frames. A grow and shrink cycle takes 60, so 11 cycles and 15 frames have
    // passed, which is halfway up: 1.5. The wider tolerance allows for the time added up over so
    // many frames.
    engine.RunFrames(15 + 600);
    EXPECT_NEAR(tr.localScale().x, 1.5f, 1e-2f);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(tr));
}

TEST_F(TweenTimeline, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
    int completes = 0, kills = 0;
    auto h = Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    engine.RunFrames(15);
    h.Kill(false);
    // Runs past frame 30, where the move would have completed.
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTimeline, KillWithCompletingJumpsToTheEndEvenBeforeTheDelayEnds) {
    int completes = 0;
    auto h = Tweens::MoveX(tr, 4.f, 0.5f).SetDelay(1.f).OnComplete([&] { ++completes; });
    engine.RunFrames(3);
    // Only 3 of the 60 delay frames have passed, so the tween has not begun, yet completing still
    // applies the end value and fires OnComplete.
    h.Kill(true);
    EXPECT_EQ(X(), 4.f);
    EXPECT_EQ(completes, 1);
    // The handle's tween is gone by now, so a second completing kill must not fire OnComplete
    // again.
    h.Kill(true);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTimeline, KillingATargetEndsAllItsTweensAndOnlyThose) {
    auto* other = GameObject::Create("other");
    auto* tint = go->AddComponent<Tinted>();
    Tweens::MoveX(tr, 1.f, 1.f);
    Tweens::Scale(tr, 2.f, 1.f);
    Tweens::Fade(*tint, 0.f, 1.f);
    auto keep = Tweens::MoveX(other->transform(), 1.f, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(tr));
    EXPECT_TRUE(Tweens::IsTweening(*tint));

    // The transform is the target of the move and the scale, hence 2. The fade targets the Tinted
    // component, so it survives this call.
    EXPECT_EQ(Tweens::Kill(tr, true), 2);
    EXPECT_EQ(X(), 1.f);
    EXPECT_EQ(tr.localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(Tweens::IsTweening(tr));
    EXPECT_TRUE(Tweens::IsTweening(*go));  // the fade of its renderer is still running
    // Killing by game object reaches tweens whose target is one of its components, here the fade,
    // but not those of other objects.
    EXPECT_EQ(Tweens::Kill(*go), 1);
    EXPECT_FALSE(Tweens::IsTweening(*go));
    EXPECT_TRUE(keep.IsActive());
}

TEST_F(TweenTimeline, ADestroyedTargetTakesItsTweenWithItSilently) {
    int calls = 0;
    auto h = Tweens::MoveX(tr, 1.f, 0.5f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
        ++calls;
    });
    engine.RunFrames(5);
    // OnUpdate has already counted some frames, so the test compares with this value instead of
    // zero.
    int before = calls;
    Object::Destroy(go);
    // Checked before another frame runs: destroying the target ends the tween at once.
    EXPECT_FALSE(h.IsActive());
    engine.RunFrames(40);
    EXPECT_EQ(calls, before);
    h.Kill(true);  // a handle outliving its tween is harmless
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTimeline, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    auto* other = GameObject::Create("ui");
    Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveX(other->transform(), 1.f, 0.5f).SetEase(Ease::Linear).SetUnscaledTime();
    engine.RunFrames(6);
    Time::SetTimeScale(0);
    // Game time stands still for these 24 frames, so x keeps the 6 / 30 = 0.2 it had. The unscaled
    // move counts them and finishes its 30.
    engine.RunFrames(24);
    EXPECT_NEAR(X(), 0.2f, 1e-3f);
    EXPECT_EQ(other->transform().position().x, 1.f);
    Time::SetTimeScale(1);
    engine.RunFrames(24);
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTimeline, PausedTweensHoldUntilPlayed) {
    auto h = Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(15);
    h.Pause();
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_FALSE(h.IsPlaying());
    // A paused tween still counts as tweening its target; IsPlaying is what tells it from a
    // running one.
    EXPECT_TRUE(Tweens::IsTweening(tr));
    h.Play();
    engine.RunFrames(15);
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTimeline, SeveralTweensShareOneObjectAxisByAxis) {
    Tweens::MoveX(tr, 2.f, 0.5f);
    // Ends on frame 15 while the x and z moves go on to 30. Its result survives only if each move
    // writes its own axis and leaves the others alone.
    Tweens::MoveY(tr, -3.f, 0.25f);
    Tweens::LocalMoveZ(tr, 5.f, 0.5f);
    Tweens::Scale(tr, Vector3{0, 0, 0}, 0.5f);
    engine.RunFrames(30);
    EXPECT_EQ(tr.position(), Vector3(2, -3, 5));
    EXPECT_EQ(tr.localScale(), Vector3::Zero());
}

TEST_F(TweenTimeline, RelativeMovesGoByAnOffsetFromWhereTheyStart) {
    tr.SetPosition({0, 10, 0});
    // The target value is taken as an offset, so the move ends at 10 - 7 = 3 and not at -7.
    Tweens::MoveY(tr, -7.f, 0.6f).SetRelative().SetEase(Ease::InCubic);
    engine.RunGameSeconds(0.7);
    EXPECT_NEAR(tr.position().y, 3.f, 1e-5f);
}

TEST_F(TweenTimeline, RotationsTakeTheShortWayRound) {
    tr.SetEulerAngles({0, 0, 350});
    Tweens::Rotate(tr, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(15);
    float z = tr.eulerAngles().z;
    // The short way from 350 to 10 is 20 degrees, so the middle lies at 0, which may also read as
    // just under 360. The long way would pass 180 here.
    EXPECT_TRUE(std::fabs(z) < 0.5f || std::fabs(z - 360.f) < 0.5f) << z;
    engine.RunFrames(15);
    EXPECT_NEAR(tr.eulerAngles().z, 10.f, 1e-2f);
}

TEST_F(TweenTimeline, ValueTweensStepThroughTheirSetter) {
    std::vector<float> seen;
    bool done = false;
    Tweens::Value<float>(*go, 10.f, 20.f, 0.1f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::OutCubic)
        .OnComplete([&] { done = true; });
    engine.RunFrames(6);
    // 0.1 s is six frames with one setter call each and none at creation. ASSERT stops the test
    // here on a wrong count, since front and back need a non-empty vector.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 10.f);
    EXPECT_EQ(seen.back(), 20.f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTimeline, FadesAndVolumesWorkOnAnyTypeWithTheProperty) {
    auto* tint = go->AddComponent<Tinted>();
    auto* loud = go->AddComponent<Loud>();
    Tweens::Fade(*tint, 0.2f, 0.5f);
    // Ends on frame 15, halfway through the fade. From then on the fade alone writes the colour,
    // so the final alpha is its 0.2 and not this target's 1.
    Tweens::ColorTo(*tint, Color(1, 0, 0, 1), 0.25f).SetEase(Ease::Linear);
    Tweens::Volume(*loud, 0.f, 0.5f).SetEase(Ease::Linear);
    engine.RunFrames(15);
    EXPECT_NEAR(loud->volume(), 0.5f, 1e-3f);
    EXPECT_EQ(tint->color().g, 0.f);
    engine.RunFrames(15);
    EXPECT_NEAR(tint->color().a, 0.2f, 1e-6f);
    EXPECT_EQ(loud->volume(), 0.f);
}

TEST_F(TweenTimeline, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    bool secondDone = false;
    // Both moves end on the same frame. The exception from this callback must not keep the other
    // tween from completing, and its text has to reach the log.
    Tweens::MoveX(tr, 1.f, 0.1f).OnComplete([] { throw std::runtime_error("broken callback"); });
    Tweens::MoveY(tr, 1.f, 0.1f).OnComplete([&] { secondDone = true; });
    engine.RunFrames(10);
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken callback"));
}

TEST_F(TweenTimeline, ATweenStartedFromACallbackBeginsOnTheNextFrame) {
    // The new tween must not advance during the frame that creates it. X is therefore exactly 1 on
    // frame 30 and halfway back, at 0.5, after 15 more.
    Tweens::MoveX(tr, 1.f, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        Tweens::MoveX(tr, 0.f, 0.5f).SetEase(Ease::Linear);
    });
    engine.RunFrames(30);
    EXPECT_EQ(X(), 1.f);
    engine.RunFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST(TweenRuns, ANewRunStartsWithNoTweensAndTheDefaultEase) {
    {
        Engine first;
        // Long enough to be still active when its engine goes, so a list that outlived the run
        // would show up in the second count.
        Tweens::MoveX(GameObject::Create("a")->transform(), 1.f, 5.f);
        Tweens::SetDefaultEase(Ease::Linear);
        first.RunFrames(2);
        EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
    }
    Engine second;
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

}  // namespace
}  // namespace vk::test
