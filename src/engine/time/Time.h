#pragma once
// Frame time: scaled and unscaled delta, clocks, frame count and the global time scale (0 pauses game time,
// the routines and tweens that use it).

#include <cstdint>

namespace vk {

struct TimeState {
    double gameTime = 0;      // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start (fixed steps when headless)
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

    static TimeState& State();
};

}  // namespace vk
