#pragma once
// A float range of designer data, with linear remapping (no clamping: values outside map outside).

namespace vk {

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}
    friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;

    // 0 at Min, 1 at Max.
    constexpr float Remap01(float value) const { return (value - Min) / (Max - Min); }
    // value's place in this range, carried onto a..b.
    constexpr float Remap(float value, float a, float b) const { return (b - a) * Remap01(value) + a; }
};

}  // namespace vk
