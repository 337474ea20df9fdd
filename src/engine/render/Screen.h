#pragma once
// The game's drawing area in pixels (the letterboxed part of the window; a fixed size headless).

#include <optional>

namespace vk {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Set by the window when it opens or resizes; reset to 1280x720 at 96 dpi when an engine starts.
    static void SetSize(int width, int height, float dpi = 96);

    // A resolution the game asks for (a cap on large mobile screens). The window may honour it; headless runs
    // only keep it. Reset when an engine starts.
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        int refreshRate = 0;  // preferred, in Hz
    };
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    static std::optional<ResolutionRequest> RequestedResolution();
};

}  // namespace vk
