/*
 * Checks shakes of a position and of a free value: their size, their calming, whole-number
 * snapping and the exact return to the start. The offsets depend on a seed, so the tests assert
 * bounds and comparisons instead of exact positions. The fixture tests step a shared engine, while
 * the seed test builds and destroys an engine of its own for each run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class Shakes : public EngineTest {
protected:
    GameObject* go = GameObject::Create("camera");
    Transform& tr = go->transform();
    // Away from the origin, so that a shake which ended at zero instead of its start would fail.
    Vector3 rest{2, 3, -10};
    void SetUp() override { tr.SetLocalPosition(rest); }
};

TEST_F(Shakes, APositionShakeMovesWithinItsStrengthAndReturnsToTheStart) {
    bool done = false;
    Tweens::ShakePosition(tr, 0.5f, {1, 1, 0}).OnComplete([&] { done = true; });
    float maxX = 0, maxY = 0;
    bool moved = false;
    // Stops one frame short of the 30 that make up 0.5 s, so that the final frame, which restores
    // the start, is checked on its own.
    for (int i = 0; i < 29; ++i) {
        engine.Step();
        Vector3 off = tr.localPosition() - rest;
        maxX = std::max(maxX, std::fabs(off.x));
        maxY = std::max(maxY, std::fabs(off.y));
        moved = moved || off.Magnitude() > 0.05f;
        EXPECT_EQ(off.z, 0.f);
    }
    // Without this a shake that never moved would pass the bounds below.
    EXPECT_TRUE(moved);
    EXPECT_LE(maxX, 1.f + 1e-4f);
    EXPECT_LE(maxY, 1.f + 1e-4f);
    engine.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(tr.localPosition(), rest);
}

TEST_F(Shakes, FadingOutShakesCalmDownTowardsTheEnd) {
    Tweens::ShakePosition(tr, 1.f, {1, 1, 0}, 30, 90, false, true);
    float early = 0, late = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        float m = (tr.localPosition() - rest).Magnitude();
        // Compares peaks over several frames, because a strong shake can also pass close to the
        // rest position in a single frame.
        if (i < 20) early = std::max(early, m);
        if (i >= 50) late = std::max(late, m);
    }
    EXPECT_GT(early, 2 * late);
    EXPECT_EQ(tr.localPosition(), rest);
}

TEST_F(Shakes, SnappingKeepsWholeNumberOffsetsOfAnyValue) {
    Vector3 anchored{100, 50, 0};
    // 12 points a second over 0.5 s: six points, one every five frames.
    Tweens::Shake(
        *go, [&] { return anchored; }, [&](Vector3 v) { anchored = v; }, 0.5f,
        ShakeSettings{{50, 50, 0}, 12, 90, true, true});
    float travelled = 0;
    for (int point = 1; point <= 5; ++point) {
        // Samples on the points themselves at frames 5 to 25, as the value between two points need
        // not be whole. The sixth point is the end and is checked after the loop.
        engine.RunFrames(5);
        Vector3 off = anchored - Vector3{100, 50, 0};
        EXPECT_NEAR(off.x, std::round(off.x), 1e-2f) << point;
        EXPECT_NEAR(off.y, std::round(off.y), 1e-2f) << point;
        travelled += off.Magnitude();
    }
    // Zero offsets are whole numbers too, so the distance proves that there was movement.
    EXPECT_GT(travelled, 10.f);
    engine.RunFrames(5);
    EXPECT_EQ(anchored, Vector3(100, 50, 0));
}

TEST(ShakeRuns, TheSameSeedShakesTheSameWay) {
    auto run = [] {
        EngineConfig config;
        config.seeded = true;
        config.seed = 7;
        Engine e(config);
        auto* cam = GameObject::Create("c");
        Tweens::ShakePosition(cam->transform(), 0.5f, {1, 1, 0});
        // Frame 7 lies inside the 30-frame shake. At its end both runs would be back at the start
        // and would agree whatever the seed.
        e.RunFrames(7);
        return cam->transform().localPosition();
    };
    Vector3 a = run();
    Vector3 b = run();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Vector3::Zero());
}

}  // namespace
}  // namespace vk::test
