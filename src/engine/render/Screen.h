#pragma once
// The game's drawing area in pixels (the letterboxed part of the window; a fixed size headless).

namespace vk {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Set by the window when it opens or resizes; reset to 1280x720 at 96 dpi when an engine starts.
    static void SetSize(int width, int height, float dpi = 96);
};

}  // namespace vk
