#pragma once
// The screen's aspect ratio against the 16:9 the layouts were designed for.

namespace vk {

class ScreenUtility {
public:
    static constexpr float BaseRatio = 16.f / 9.f;
    // Current screen width over height, in pixels.
    static float ComputeScreenRatio();
};

}  // namespace vk
