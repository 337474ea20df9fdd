#pragma once
// A window on the real display for the tests that draw with OpenGL. Without a display the test is skipped;
// with one set (CI runs under Xvfb) and no window opening, it fails: a skip would hide a broken set-up.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "backend_sdl/SdlWindow.h"

namespace vk::test {

// Call from SetUp and return when `window` stays null (the test is then skipped or failed).
inline void OpenTestWindow(const std::string& title, int width, int height,
                           std::unique_ptr<SdlWindow>& window) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display (DISPLAY is not set); run under Xvfb for this test";
    // The test preset asks SDL for its dummy driver; these tests want the real one.
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string reason;
    // The X server now and then refuses a connection right after the previous test's window closed.
    for (int attempt = 0; attempt < 5 && !window; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        window = SdlWindow::Open(title, width, height, reason);
    }
    ASSERT_NE(window, nullptr) << "DISPLAY is " << display << " but no window opens: " << reason;
}

}  // namespace vk::test
