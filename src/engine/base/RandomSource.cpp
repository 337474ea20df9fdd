/*
 * Advances a 64-bit state by multiply and add, and scrambles the old state into 32 output bits.
 * The integer and float draws are built on that step, so equal seeds give equal results only for
 * the same sequence of calls.
 */
#include "engine/base/RandomSource.h"

namespace vk {

void RandomSource::Seed(std::uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _inc = (seed << 1u) | 1u;
    NextU32();
    _state += seed;
    NextU32();
}

std::uint32_t RandomSource::NextU32() {
    std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection keeps the draw unbiased.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for span 10 it is 6, so low values 0 to 5 are redrawn.
        auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::Value() {
    return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0);
}

float RandomSource::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding may step past a bound; the range is inclusive, never outside.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v < max ? max : (v > min ? min : v);
}

}  // namespace vk
