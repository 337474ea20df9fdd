#pragma once
// The test overlays' frame-rate counter: averaged over half a second of game time, so it stands still while
// the game is paused.

#include <optional>

namespace vk {

class FrameRateCounter {
public:
    static constexpr float updateInterval = 0.5f;

    void Reset() {
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
    // One frame; the new rate when an interval has ended.
    std::optional<float> Step(float deltaTime, float timeScale) {
        timeleft -= deltaTime;
        if (deltaTime > 0) accum += timeScale / deltaTime;
        ++frames;
        if (timeleft > 0) return std::nullopt;
        fps = frames > 0 ? accum / static_cast<float>(frames) : 0;
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
        return fps;
    }

    float accum = 0;
    int frames = 0;
    float timeleft = updateInterval;
    float fps = 0;
};

}  // namespace vk
