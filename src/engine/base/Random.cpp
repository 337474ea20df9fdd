/*
 * Forwards the static calls to one shared generator and keeps a second for enum draws, so drawing
 * from one never advances the other.
 */
#include "engine/base/Random.h"

#include <chrono>

namespace vk {

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

RandomSource& Random::EnumSource() {
    // The clock is read only on the first call; later calls return the same generator.
    static RandomSource source(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

void Random::InitState(std::uint64_t seed) {
    Source().Seed(seed);
}
void Random::SeedEnumSource(std::uint64_t seed) {
    EnumSource().Seed(seed);
}
int Random::Range(int min, int max) {
    return Source().Range(min, max);
}
float Random::Range(float min, float max) {
    return Source().Range(min, max);
}
float Random::Value() {
    return Source().Value();
}

}  // namespace vk
