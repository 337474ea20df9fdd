/*
 * Gives access to one shared TimeState, created on first use; nothing here advances the clocks.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace vk {

TimeState& Time::State() {
    static TimeState state;
    return state;
}

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::GameTime() {
    return State().gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, and with 0.f as first argument so does NaN.
    State().timeScale = std::max(0.f, scale);
}

}  // namespace vk
