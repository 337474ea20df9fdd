// Running sums, permutations and range mapping.

#include "core/MathUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/Random.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using MathUtilityTest = test::EngineTest;

TEST_F(MathUtilityTest, CumulativeSumAddsEachElementToThoseBefore) {
    const float three[] = {1, 2, 3};
    // The sums run 1, 1 + 2 = 3 and 3 + 3 = 6.
    EXPECT_EQ(MathUtility::ComputeCumSum(three), (std::vector<float>{1, 3, 6}));
    const float one[] = {0.25f};
    EXPECT_EQ(MathUtility::ComputeCumSum(one), (std::vector<float>{0.25f}));
    // Empty input is an error here, unlike a permutation of length 0, which is simply empty.
    EXPECT_THROW(MathUtility::ComputeCumSum({}), std::invalid_argument);
}

TEST_F(MathUtilityTest, PermutationHoldsEveryIndexOnceAndVariesWithTheDraws) {
    EXPECT_TRUE(MathUtility::Permutate(0).empty());
    std::vector<int> sorted(8);
    std::iota(sorted.begin(), sorted.end(), 0);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 20; ++i) {
        std::vector<int> p = MathUtility::Permutate(8);
        orders.insert(p);
        std::sort(p.begin(), p.end());
        // Sorted, a permutation of 8 must be exactly 0 to 7, which rules out both repeated and
        // missing indexes.
        EXPECT_EQ(p, sorted);
    }
    // With 40320 possible orders, 20 draws seldom repeat one; the bound still allows up to four
    // repeats.
    EXPECT_GT(orders.size(), 15u);
    EXPECT_THROW(MathUtility::Permutate(-1), std::invalid_argument);
}

TEST_F(MathUtilityTest, PermutationFollowsTheSeededDraws) {
    // Pool 0..3; each pick is the engine's draw over what is left.
    Random::InitState(5);
    // This repeats the algorithm by hand, so the test fixes the number of draws and the way a pick
    // is removed: erasing keeps the rest in order, while swapping with the last element would give
    // another result.
    std::vector<int> expected, pool{0, 1, 2, 3};
    while (!pool.empty()) {
        // The result is used directly as an index, so the upper bound must be exclusive.
        int idx = Random::Range(0, static_cast<int>(pool.size()));
        expected.push_back(pool[static_cast<std::size_t>(idx)]);
        pool.erase(pool.begin() + idx);
    }
    // The same seed again makes Permutate see the same draws as the loop above.
    Random::InitState(5);
    EXPECT_EQ(MathUtility::Permutate(4), expected);
}

TEST_F(MathUtilityTest, IntegerMapTruncatesAndDoesNotClamp) {
    // Halfway through 0 to 10 lands halfway through 100 to 200. Inputs of 11 and -5 run on past
    // the ends to 210 and 50.
    EXPECT_EQ(MathUtility::Map(IntRange(0, 10), IntRange(100, 200), 5), 150);
    EXPECT_EQ(MathUtility::Map(IntRange(0, 10), IntRange(100, 200), 11), 210);
    EXPECT_EQ(MathUtility::Map(IntRange(0, 10), IntRange(100, 200), -5), 50);
    // The exact value is 0.3, which is cut to 0; the next line shows a target range that runs
    // downwards.
    EXPECT_EQ(MathUtility::Map(IntRange(0, 10), IntRange(0, 1), 3), 0);
    EXPECT_EQ(MathUtility::Map(IntRange(0, 10), IntRange(0, -10), 3), -3);
    // A source range without width would mean dividing by zero.
    EXPECT_THROW(MathUtility::Map(IntRange(4, 4), IntRange(0, 1), 4), std::invalid_argument);
}

TEST_F(MathUtilityTest, FloatMappingAndRemappingAreLinearWithoutClamping) {
    EXPECT_FLOAT_EQ(MathUtility::Map(FloatRange(0, 2), FloatRange(10, 20), 1), 15);
    EXPECT_FLOAT_EQ(MathUtility::Map(FloatRange(0, 2), FloatRange(10, 20), 3), 25);
    const FloatRange range(2, 6);
    // (3 - 2) / (6 - 2) is 0.25, and 8 gives 6 / 4 = 1.5. In the same way Remap takes 0 to -0.5,
    // and so to 50 in the range 100 to 200.
    EXPECT_FLOAT_EQ(range.Remap01(3), 0.25f);
    EXPECT_FLOAT_EQ(range.Remap01(8), 1.5f);
    EXPECT_FLOAT_EQ(range.Remap(3, 100, 200), 125);
    EXPECT_FLOAT_EQ(range.Remap(0, 100, 200), 50);
}

}  // namespace
}  // namespace vk
