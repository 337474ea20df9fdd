#pragma once
// The game's engine drawing into a real (virtual) window with the OpenGL renderer, for the tests that look at
// what a player sees: a seeded engine on a fresh data folder with the render phase on, scripted input, and a
// render system whose back end the test sets when it wants frames drawn (the software renderer is slow).
// SetUp skips without a display and fails when one is set and no window opens.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "backend_sdl/GlRenderer.h"
#include "backend_sdl/SdlWindow.h"
#include "backend_sdl/TestWindow.h"
#include "engine/Engine.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineFixture.h"

namespace vk::test {

class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest(std::string title, std::uint64_t seed) : _title(std::move(title)), _seed(seed) {}

    void SetUp() override {
        OpenTestWindow(_title, 1280, 720, window);
        if (!window) return;
        gl = GlRenderer::Create(*window);
        ASSERT_NE(gl, nullptr) << "the GL renderer did not start";
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        dataDir = MakeTestDataDir();
        EngineConfig config;
        config.headless = false;  // the render phase runs
        config.seeded = true;
        config.seed = _seed;
        config.dataDir = dataDir.string();
        engine = std::make_unique<Engine>(config);
        render = std::make_unique<RenderSystem>(*engine, nullptr);
        input = std::make_unique<InputSystem>(*engine, script);
        // The engine reset the screen size; the window sets it again.
        window->PumpEvents();
        Screen::SetSize(window->GameArea().width, window->GameArea().height);
    }
    void TearDown() override {
        input.reset();
        render.reset();
        engine.reset();
        gl.reset();
        window.reset();
        std::error_code ec;
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    }

    // Draws two frames (the second settles what the first changed) and reads the picture back. Frames in
    // between are stepped without drawing: the software renderer is slow and only the captures are looked at.
    PixelImage Capture() {
        render->SetBackend(gl.get());
        for (int i = 0; i < 2; ++i) {
            window->PumpEvents();
            engine->RunFrames(1);
            window->Present();
        }
        PixelImage image;
        EXPECT_TRUE(render->CaptureScreen(image));
        render->SetBackend(nullptr);
        return image;
    }

    // Writes a capture as <name>.png into VK_SCREENSHOT_DIR, or the test's temporary folder.
    static void SavePicture(const PixelImage& image, const std::string& name) {
        const char* dir = std::getenv("VK_SCREENSHOT_DIR");
        const std::filesystem::path folder = dir && *dir ? dir : ::testing::TempDir();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        const std::filesystem::path file = folder / (name + ".png");
        EXPECT_TRUE(WritePng(file.string(), image, error)) << error;
        std::printf("picture: %s\n", file.string().c_str());
    }

    // Every glyph the last drawn frame laid out exists in its font, and at least `atLeast` were drawn.
    void ExpectEveryGlyphInItsFont(int atLeast) const {
        int glyphs = 0;
        for (const TextRun& run : render->drawList().texts)
            for (const TextGlyph& g : run.glyphs) {
                ++glyphs;
                EXPECT_NE(g.glyphId, 0u) << "a glyph of '" << run.visibleText << "' is missing from its font";
            }
        EXPECT_GT(glyphs, atLeast);
    }

    LogCapture log{true};
    std::filesystem::path dataDir;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<RenderSystem> render;
    ScriptedInput script;
    std::unique_ptr<InputSystem> input;

private:
    std::string _title;
    std::uint64_t _seed;
};

}  // namespace vk::test
