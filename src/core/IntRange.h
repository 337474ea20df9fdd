#pragma once
// An integer range of designer data (both ends as written).

namespace vk {

struct IntRange {
    int Min = 0;
    int Max = 0;

    constexpr IntRange() = default;
    constexpr IntRange(int min, int max) : Min(min), Max(max) {}
    friend constexpr bool operator==(const IntRange&, const IntRange&) = default;
};

}  // namespace vk
