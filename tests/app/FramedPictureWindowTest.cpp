// The framed picture as a player shares it, drawn by the OpenGL renderer in a real (virtual) window: the
// face designer opened from the menu's choice, Next to the framed picture, Share and the caption's Share.
// The picture written to the cache folder is the frame alone at its capture size (the frame fitted to the
// screen), drawn: the face inside it differs from the frame's edge. Then the buttons are back.
//
// Skips only without a display; with DISPLAY set (CI runs under Xvfb) a window that does not open fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/GameWindowFixture.h"
#include "backend_sdl/GlRenderer.h"
#include "backend_sdl/SdlWindow.h"
#include "backend_sdl/TestWindow.h"
#include "core/PersistentData.h"
#include "editor/EnvironmentEditor.h"
#include "editor/YSFaceEditor.h"
#include "engine/Engine.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

constexpr const char* kFramed = "FramedPicturePanel";

class FramedPictureWindow : public GameWindowTest {
protected:
    FramedPictureWindow() : GameWindowTest("Varkona framed picture", 7) {}

    static GameObject* Find(const std::string& path) {
        for (GameObject* root : Engine::Current().Scenes().ActiveScene()->roots())
            if (root->name() == "Canvas")
                if (Transform* found = root->transform().Find(path)) return &found->gameObject();
        return nullptr;
    }
    void Click(const std::string& path) {
        GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is not shown";
        Canvas::ForceUpdateCanvases();
        const Vector2 at = EnsureRectTransform(*go).worldRect().center();
        script.ClickAt(Time::FrameCount() + 1, at);
        engine->RunFrames(3);
    }
    // One frame stepped and drawn in the window.
    void DrawFrame() {
        window->PumpEvents();
        engine->RunFrames(1);
        window->Present();
    }
};

TEST_F(FramedPictureWindow, SharingWritesTheDrawnFrameAtItsCaptureSizeAndGivesTheButtonsBack) {
    SceneData().FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::CharacterDesignAndShare);
    engine->Scenes().LoadSceneAsync("YourStoryScene");
    ASSERT_TRUE(engine->RunUntil([&] { return !engine->Scenes().IsLoading(); }, 20));
    engine->RunGameSeconds(0.6f);
    ASSERT_NE(YSFaceEditor::GetInstance(), nullptr);
    Click("FaceDesignerPanel/NextButton");
    EnvironmentEditor* framed = EnvironmentEditor::GetInstance();
    ASSERT_NE(framed, nullptr);
    GameObject* frame = Find(std::string(kFramed) + "/Frame1");
    ASSERT_TRUE(frame && frame->activeInHierarchy());
    Canvas::ForceUpdateCanvases();
    const Rect shown = EnsureRectTransform(*frame).worldRect();

    const std::filesystem::path file = Paths::CacheFolder() / EnvironmentEditor::kPictureFile;
    std::filesystem::remove(file);
    Click(std::string(kFramed) + "/ShareButton");
    render->SetBackend(gl.get());
    Click(std::string(kFramed) + "/CaptionPopup/ShareButton");
    ASSERT_TRUE(framed->IsCapturing());
    for (int i = 0; i < 60 && framed->IsCapturing(); ++i) DrawFrame();
    ASSERT_FALSE(framed->IsCapturing());
    render->SetBackend(nullptr);

    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Share] the picture is in " + file.string()));
    PixelImage picture;
    std::string error;
    ASSERT_TRUE(ReadPng(file.string(), picture, error)) << error;
    // The frame fitted to the screen: its own proportions, as large as the screen lets it be.
    EXPECT_NEAR(static_cast<float>(picture.width) / static_cast<float>(picture.height),
                shown.width / shown.height, 0.01f);
    EXPECT_LE(picture.width, Screen::width());
    EXPECT_LE(picture.height, Screen::height());
    EXPECT_TRUE(picture.width >= Screen::width() - 2 || picture.height >= Screen::height() - 2)
        << picture.width << " x " << picture.height << " on a " << Screen::width() << " x "
        << Screen::height() << " screen: not taken at the fitted size";

    // Drawn: many colours, and many in the middle, where the face is.
    const auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                static_cast<std::size_t>(x)) *
                               4;
        return (static_cast<unsigned>(picture.rgba[at]) << 16) |
               (static_cast<unsigned>(picture.rgba[at + 1]) << 8) | picture.rgba[at + 2];
    };
    std::set<unsigned> colours;
    for (int y = 0; y < picture.height; y += 4)
        for (int x = 0; x < picture.width; x += 4) colours.insert(pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "the picture is flat: nothing was drawn in it";
    std::set<unsigned> middle;
    for (int y = picture.height / 3; y < picture.height * 2 / 3; y += 3)
        for (int x = picture.width / 3; x < picture.width * 2 / 3; x += 3) middle.insert(pixel(x, y));
    EXPECT_GT(middle.size(), 5u) << "no face in the middle of the frame";

    EXPECT_TRUE(Find(std::string(kFramed) + "/ShareButton")->activeInHierarchy());
    EXPECT_TRUE(Find(std::string(kFramed) + "/BackButton")->activeInHierarchy());
    EXPECT_FALSE(Find(std::string(kFramed) + "/Waiting")->activeInHierarchy());
}

}  // namespace
}  // namespace vk::test
