// The desktop window under the real display: F11 takes it to full screen with the game area letterboxed in
// the whole surface, and F11 again brings back the window's own size and a game area filling it. The keys
// are pushed as SDL key events, so they go through the window's own event handling.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "backend_sdl/SdlWindow.h"
#include "backend_sdl/TestWindow.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace vk::test {
namespace {

class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override { OpenTestWindow("Varkona window test", 640, 360, window); }

    void PressF11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
    }
    // Pumps events (as the program's loop does, presenting frames) until `done` holds, for at most 3 s.
    bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 150; ++i) {
            window->PumpEvents();
            window->Present();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The game area is the largest centred 16:9 rectangle of the drawable surface, and the screen says so.
    void ExpectGameAreaFillsTheSurface() {
        int w = 0, h = 0;
        window->DrawableSize(w, h);
        const PixelArea a = window->GameArea();
        EXPECT_TRUE(a.width == w || a.height == h) << a.width << "x" << a.height << " in " << w << "x" << h;
        EXPECT_LE(a.width, w);
        EXPECT_LE(a.height, h);
        EXPECT_NEAR(static_cast<float>(a.width) / static_cast<float>(a.height), 16.f / 9.f, 0.01f);
        EXPECT_EQ(a.x, (w - a.width) / 2);
        EXPECT_EQ(a.y, (h - a.height) / 2);
        EXPECT_EQ(Screen::width(), a.width);
        EXPECT_EQ(Screen::height(), a.height);
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, F11GoesFullScreenAndF11AgainRestoresTheWindowsSize) {
    ASSERT_TRUE(PumpUntil([&] { return true; }));
    int w0 = 0, h0 = 0, dw0 = 0, dh0 = 0;
    window->WindowSize(w0, h0);
    window->DrawableSize(dw0, dh0);
    ASSERT_EQ(w0, 640);
    ASSERT_EQ(h0, 360);
    ExpectGameAreaFillsTheSurface();

    PressF11();
    ASSERT_TRUE(PumpUntil([&] {
        int w = 0, h = 0;
        window->DrawableSize(w, h);
        return window->fullscreen() && (w != dw0 || h != dh0);
    })) << "the window never reached full screen";
    ExpectGameAreaFillsTheSurface();

    PressF11();
    ASSERT_TRUE(PumpUntil([&] {
        int w = 0, h = 0;
        window->WindowSize(w, h);
        return !window->fullscreen() && w == w0 && h == h0;
    })) << "the window's size did not come back";
    int dw = 0, dh = 0;
    window->DrawableSize(dw, dh);
    EXPECT_EQ(dw, dw0);
    EXPECT_EQ(dh, dh0);
    ExpectGameAreaFillsTheSurface();
    EXPECT_EQ(window->GameArea().width, dw0);
}

}  // namespace
}  // namespace vk::test
