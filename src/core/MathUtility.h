#pragma once
// Running sums for weighted picks, random permutations and linear mapping between ranges.

#include <span>
#include <vector>

#include "core/FloatRange.h"
#include "core/IntRange.h"

namespace vk {

class MathUtility {
public:
    // Element i is the sum of the input's elements 0..i. An empty input throws std::invalid_argument.
    static std::vector<float> ComputeCumSum(std::span<const float> arr);
    // A uniformly random order of 0..count-1 drawn with the engine's random source. A negative count throws.
    static std::vector<int> Permutate(int count);
    // Computed in floats, truncated toward zero, not clamped. An empty source range throws.
    static int Map(IntRange sourceRange, IntRange desRange, int x);
    // Not clamped.
    static float Map(FloatRange sourceRange, FloatRange desRange, float x);
};

}  // namespace vk
