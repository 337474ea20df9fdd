#pragma once
// A small seedable generator (PCG32) with the engine's range rules: an integer range excludes its upper bound
// (max <= min gives min), a float range includes both bounds. Our own mapping keeps runs identical
// everywhere.

#include <cstdint>

namespace vk {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();

    // [min, max); max <= min gives min.
    int Range(int min, int max);
    // [min, max], both bounds included.
    float Range(float min, float max);
    // [0, 1], both bounds included.
    float Value();

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
};

}  // namespace vk
