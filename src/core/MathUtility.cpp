#include "core/MathUtility.h"

#include <stdexcept>

#include "engine/base/Random.h"

namespace vk {

std::vector<float> MathUtility::ComputeCumSum(std::span<const float> arr) {
    if (arr.empty()) throw std::invalid_argument("ComputeCumSum needs at least one element");
    std::vector<float> sums(arr.size());
    sums[0] = arr[0];
    for (std::size_t i = 1; i < arr.size(); ++i) sums[i] = sums[i - 1] + arr[i];
    return sums;
}

std::vector<int> MathUtility::Permutate(int count) {
    if (count < 0) throw std::invalid_argument("Permutate needs a count of 0 or more");
    std::vector<int> pool(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pool[static_cast<std::size_t>(i)] = i;
    std::vector<int> result;
    result.reserve(pool.size());
    // The draw order is part of the seeded run: one index per pick, later elements move down.
    while (!pool.empty()) {
        auto idx = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
        result.push_back(pool[idx]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(idx));
    }
    return result;
}

int MathUtility::Map(IntRange sourceRange, IntRange desRange, int x) {
    // A zero-width source has no place for x; the float division would give a value no int can hold.
    if (sourceRange.Max == sourceRange.Min) throw std::invalid_argument("Map needs a non-empty source range");
    float t = static_cast<float>(x - sourceRange.Min) / static_cast<float>(sourceRange.Max - sourceRange.Min);
    return static_cast<int>(t * static_cast<float>(desRange.Max - desRange.Min) +
                            static_cast<float>(desRange.Min));
}

float MathUtility::Map(FloatRange sourceRange, FloatRange desRange, float x) {
    return desRange.Min +
           (desRange.Max - desRange.Min) * ((x - sourceRange.Min) / (sourceRange.Max - sourceRange.Min));
}

}  // namespace vk
