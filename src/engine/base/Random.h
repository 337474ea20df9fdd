#pragma once
// The engine's one shared random source, and the separate source that enum draws use. Both are seedable so a
// headless run is a pure function of its seed.

#include <cstdint>

#include "engine/base/RandomSource.h"

namespace vk {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // [min, max); max <= min gives min.
    static int Range(int min, int max);
    // [min, max], both bounds included.
    static float Range(float min, float max);
    static float Value();
    static RandomSource& Source();

    // The enum helper's own generator: seeded once from the clock unless a seed is given.
    static RandomSource& EnumSource();
    static void SeedEnumSource(std::uint64_t seed);
};

}  // namespace vk
