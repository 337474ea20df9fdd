/*
 * Checks the easing functions directly, without an engine. A parameterized suite compares curves
 * with tabled values at one point each, while the plain tests cover what a single table row can't
 * show: fixed end points, an adjustable overshoot, and the lookup of kinds from stored numbers and
 * names. The tests share no state, so a row or a test can be added alone.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"

namespace vk {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, GiveTheTextbookValueAtThePoint) {
    const auto& c = GetParam();
    // The tolerance leaves room for the table's rounded decimals. The message names the curve,
    // since a generated test name carries just the row's index.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}

// Many InOut rows sample 0.25, where the curve has half the In curve's value at 0.5: InQuad gives
// 0.25 there, so InOutQuad gives 0.125. InOutBack and InOutElastic don't follow this rule, so
// their values can't be derived by halving. Back and Elastic leave the 0 to 1 range on purpose.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurves,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.292893f},
        EaseCase{Ease::OutSine, 0.5f, 0.707107f}, EaseCase{Ease::InOutSine, 0.25f, 0.146447f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.25f, 0.015625f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InCirc, 0.5f, 0.133975f}, EaseCase{Ease::OutCirc, 0.5f, 0.866025f},
        EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Eases, AllStartAtZeroAndEndAtOne) {
    // Kinds without a table row, such as InOutFlash, get their values checked here. The bound has
    // to grow with the enum, or a new kind goes untested.
    for (int i = 1; i <= 35; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-5f) << EaseName(e);
    }
}

TEST(Eases, BackTakesItsOvershoot) {
    // in-back with overshoot k at 0.5 is 0.25 * (0.5 (k + 1) - k)
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 1.4f), 1.05f, 1e-5f);
    // With k = 1.4 this is 0.25 * (0.5 * 2.4 - 1.4) = -0.05, and OutBack mirrors it to 1 - (-0.05)
    // = 1.05.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 1.4f), -0.05f, 1e-5f);
}

// Pins samples spread over the whole range, so inserting or removing a kind in the middle of the
// enum shifts at least the later ones and fails here.
TEST(Eases, StoredNumbersKeepTheirMeaning) {
    EXPECT_EQ(EaseFromInt(1), Ease::Linear);
    EXPECT_EQ(EaseFromInt(4), Ease::InOutSine);
    EXPECT_EQ(EaseFromInt(9), Ease::OutCubic);
    EXPECT_EQ(EaseFromInt(14), Ease::InQuint);
    EXPECT_EQ(EaseFromInt(26), Ease::InBack);
    EXPECT_EQ(EaseFromInt(30), Ease::OutBounce);
    EXPECT_EQ(EaseFromInt(35), Ease::InOutFlash);
    EXPECT_EQ(EaseFromName("OutCubic"), Ease::OutCubic);
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

TEST(Eases, AnUnknownStoredNumberIsAnErrorAndGivesTheFallback) {
    LogCapture log;
    // 36 is one past the last kind. The caller's fallback comes back here, while the next call
    // passes none and gets Unset.
    EXPECT_EQ(EaseFromInt(36, Ease::Linear), Ease::Linear);
    EXPECT_EQ(EaseFromInt(-1), Ease::Unset);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown ease kind 36"));
}

}  // namespace
}  // namespace vk
