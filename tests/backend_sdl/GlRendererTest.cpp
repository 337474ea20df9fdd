// The OpenGL renderer on a real (virtual) display: the test scene is drawn, captured, and read back at known
// places. Skips when there is no display; CI runs it under Xvfb with Mesa's software GL.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "backend_sdl/GlRenderer.h"
#include "backend_sdl/GlyphAtlas.h"
#include "backend_sdl/SdlWindow.h"
#include "backend_sdl/TestWindow.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderPrograms.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/text/TextFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "testscenes/RenderTestScene.h"

#include "engine/assets/SceneRegistry.h"
#include "fixtures/scenes/TweenOnStart.h"
#include "testscenes/UiTestScene.h"

namespace vk::test {
namespace {

struct Rgb {
    int r, g, b;
};

class GlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        OpenTestWindow("Varkona test", 640, 360, window);
        if (!window) return;
        gl = GlRenderer::Create(*window);
        ASSERT_NE(gl, nullptr) << "the GL renderer did not start";
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        EngineConfig config;
        config.headless = false;  // the render phase runs
        config.seeded = true;
        engine = std::make_unique<Engine>(config);
        render = std::make_unique<RenderSystem>(*engine, gl.get());
        // The engine reset the screen size; the window sets it again.
        window->PumpEvents();
        Screen::SetSize(window->GameArea().width, window->GameArea().height);
        Build();
    }
    virtual void Build() { scene = BuildRenderTestScene(); }
    void TearDown() override {
        render.reset();
        engine.reset();
        gl.reset();
        window.reset();
    }

    PixelImage DrawAndCapture() {
        engine->RunFrames(1);
        window->Present();
        PixelImage img;
        EXPECT_TRUE(render->CaptureScreen(img));
        return img;
    }
    Rgb At(const PixelImage& img, Vector3 world) {
        Vector3 s = scene.camera->WorldToScreenPoint(world);
        std::uint32_t p = img.PixelRgba(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
                static_cast<int>((p >> 8) & 255)};
    }
    static void ExpectNear(Rgb got, Rgb want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 3) << what;
        EXPECT_NEAR(got.g, want.g, 3) << what;
        EXPECT_NEAR(got.b, want.b, 3) << what;
    }

    LogCapture log{true};
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> gl;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<RenderSystem> render;
    RenderTestScene scene;
};

TEST_F(GlWindow, TestSceneDrawsSpritesAndTheMaskCutsThePaper) {
    PixelImage img = DrawAndCapture();
    ASSERT_EQ(img.width, Screen::width());
    ExpectNear(At(img, scene.deskPoint), {139, 90, 43}, "desk");
    ExpectNear(At(img, scene.paperInsideMask), {240, 230, 200}, "paper inside its mask");
    ExpectNear(At(img, scene.stampPoint), {200, 30, 40}, "stamp on the paper");
    Color bg = scene.camera->backgroundColor();
    ExpectNear(At(img, scene.paperOutsideMask),
               {static_cast<int>(bg.r * 255 + 0.5f), static_cast<int>(bg.g * 255 + 0.5f),
                static_cast<int>(bg.b * 255 + 0.5f)},
               "paper cut away outside its mask");

    // A capture to PNG of a part of the screen reads back as the same pixels.
    std::string path = ::testing::TempDir() + "/vk_capture_test.png";
    Vector3 s = scene.camera->WorldToScreenPoint(scene.deskPoint);
    ASSERT_TRUE(render->CaptureScreenshot(path, {static_cast<int>(s.x), static_cast<int>(s.y), 4, 4}));
    PixelImage part;
    std::string err;
    ASSERT_TRUE(ReadPng(path, part, err)) << err;
    EXPECT_EQ(part.width, 4);
    EXPECT_EQ(part.PixelRgba(0, 3) >> 8, 0x8B5A2Bu);
    std::filesystem::remove(path);
}

TEST_F(GlWindow, PostEffectsGreyThenDarkenThePicture) {
    scene.camera->postEffects().push_back(PostEffect("Greyscale").Float("_GrayValue", 1));
    PixelImage grey = DrawAndCapture();
    Rgb desk = At(grey, scene.deskPoint);
    int l = static_cast<int>(0.299f * 139 + 0.587f * 90 + 0.114f * 43 + 0.5f);
    ExpectNear(desk, {l, l, l}, "greyed desk");

    // Half-size pass first: the picture still lands full size.
    scene.camera->postEffects().insert(scene.camera->postEffects().begin(), PostEffect("Copy", 0.5f));
    scene.camera->postEffects().push_back(PostEffect("FadeToBlack").Float("_Amount", 1));
    scene.camera->postEffects().push_back(PostEffect("NoSuchEffect"));
    PixelImage black = DrawAndCapture();
    EXPECT_EQ(black.width, Screen::width());
    ExpectNear(At(black, scene.deskPoint), {0, 0, 0}, "faded to black");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchEffect"));
}

TEST_F(GlWindow, EveryNamedProgramBuildsAndTheScreenEffectsActAsTheySay) {
    for (std::string_view name : ShaderPrograms::Names()) {
        log.Clear();
        scene.camera->postEffects() = {PostEffect(std::string(name))};
        PixelImage img = DrawAndCapture();
        EXPECT_EQ(img.width, Screen::width()) << name;
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no shader program")) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << name;
    }

    // Half way through a blink the lids are shut: the desk goes black; at its start it shows; held
    // without a blink (flag down) the eyes stay shut.
    const float speed = 15;
    PostEffect blink("BlinkEye");
    blink.params.floats["_Speed"] = speed;
    blink.params.ints["_BlinkFlag"] = 1;
    blink.params.floats["_InitialTime"] = ShaderGlobals::Seconds() - 3.14159265f / speed;
    scene.camera->postEffects() = {blink};
    ExpectNear(At(DrawAndCapture(), scene.deskPoint), {0, 0, 0}, "eyes shut");
    scene.camera->postEffects()[0].params.floats["_InitialTime"] = ShaderGlobals::Seconds();
    ExpectNear(At(DrawAndCapture(), scene.deskPoint), {139, 90, 43}, "eyes open");
    scene.camera->postEffects()[0].params.ints["_BlinkFlag"] = 0;
    ExpectNear(At(DrawAndCapture(), scene.deskPoint), {0, 0, 0}, "eyes held shut");

    // A blur step down to a small picture and back keeps the colour of a wide flat area.
    ShaderGlobals::SetGlobalFloatArray("weights", {0.22702703f, 0.31621623f, 0.07027027f});
    ShaderGlobals::SetGlobalFloatArray("offsets", {0.f, 1.3846154f, 3.2307692f});
    Material down("FastBlurDown"), up("FastBlurUp");
    scene.camera->postEffects() = {PostEffect(down, 100, 56), PostEffect(up)};
    ExpectNear(At(DrawAndCapture(), scene.deskPoint), {139, 90, 43}, "blurred desk");
}

// Pixels of the capture inside a world box that differ from the background by more than a little.
int InkPixels(const PixelImage& img, const Camera& cam, const Bounds& box, Color bg) {
    Vector3 lo = cam.WorldToScreenPoint(box.min()), hi = cam.WorldToScreenPoint(box.max());
    int count = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
            std::uint32_t p = img.PixelRgba(x, img.height - 1 - y);
            int dr = static_cast<int>(p >> 24) - static_cast<int>(bg.r * 255 + 0.5f);
            int dg = static_cast<int>((p >> 16) & 255) - static_cast<int>(bg.g * 255 + 0.5f);
            int db = static_cast<int>((p >> 8) & 255) - static_cast<int>(bg.b * 255 + 0.5f);
            if (std::abs(dr) + std::abs(dg) + std::abs(db) > 12) ++count;
        }
    return count;
}

TEST_F(GlWindow, EnglishAndPersianTextDrawInkInsideTheirBoxesAndNothingAround) {
    PixelImage img = DrawAndCapture();
    Color bg = scene.camera->backgroundColor();
    for (const Bounds* box : {&scene.englishText, &scene.persianText}) {
        int inside = InkPixels(img, *scene.camera, *box, bg);
        // The band around the box, a third of its height wide: the whole grown box minus the box itself.
        float margin = box->size().y * 0.66f;
        Bounds grown(box->center, box->size() + Vector3{margin, margin, 0});
        int around = InkPixels(img, *scene.camera, grown, bg) - inside;
        EXPECT_GT(inside, 60) << "text at " << box->center.x;
        EXPECT_EQ(around, 0) << "text at " << box->center.x;
    }
    EXPECT_GT(gl->glyphAtlas().glyphCount(), 15u);

    // A second frame draws from the atlas: the same picture, no glyph rasterized again.
    std::size_t cached = gl->glyphAtlas().glyphCount();
    PixelImage again = DrawAndCapture();
    EXPECT_EQ(gl->glyphAtlas().glyphCount(), cached);
    EXPECT_EQ(InkPixels(again, *scene.camera, scene.persianText, bg),
              InkPixels(img, *scene.camera, scene.persianText, bg));
}

// The same desk written as a scene file and loaded through the data layer.
class GlSceneFile : public GlWindow {
protected:
    void Build() override {
        auto errors = SceneRegistry::BuildFile(VK_SOURCE_DIR "/tests/fixtures/scenes/DeskScene.json");
        ASSERT_TRUE(errors.empty()) << errors.front();
        scene.camera = Camera::main();
        ASSERT_NE(scene.camera, nullptr);
    }
};

TEST_F(GlSceneFile, TheDeskSceneFileDrawsItsSpritesMaskAndPersianText) {
    PixelImage img = DrawAndCapture();
    ExpectNear(At(img, {-3, -4, 0}), {139, 90, 43}, "desk");
    ExpectNear(At(img, {-6, -3.5f, 0}), {100, 30, 40}, "stamp tinted half red");
    ExpectNear(At(img, {2, 1.2f, 0}), {240, 230, 200}, "paper inside its mask");
    Color bg = scene.camera->backgroundColor();
    ExpectNear(At(img, {3, 0.2f, 0}),
               {static_cast<int>(bg.r * 255 + 0.5f), static_cast<int>(bg.g * 255 + 0.5f),
                static_cast<int>(bg.b * 255 + 0.5f)},
               "paper cut away outside its mask");
    EXPECT_GT(InkPixels(img, *scene.camera, Bounds({4.5f, 4.2f, 0}, {5, 0.9f, 0}), bg), 60) << "Persian line";
}

TEST_F(GlWindow, TextOutsideItsMaskIsCutLikeASprite) {
    Color bg = scene.camera->backgroundColor();
    GameObject* line = GameObject::Create("MaskedLine");
    line->transform().SetPosition(scene.englishText.center);
    auto* masked = line->AddComponent<WorldTextRenderer>();
    masked->SetText("Passport 1234");
    masked->SetColor({1, 1, 1, 1});
    masked->SetFontSize(0.45f);
    masked->SetSize({5, 0.9f});
    masked->SetSortingLayerName("Foreground");
    masked->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // The English line itself goes, so only the masked copy could draw there; no mask covers it.
    GameObject* english = nullptr;
    for (auto* t : FindObjectsByType<WorldTextRenderer>())
        if (t->gameObject().name() == "EnglishLine") english = &t->gameObject();
    ASSERT_NE(english, nullptr);
    english->SetActive(false);
    PixelImage img = DrawAndCapture();
    EXPECT_EQ(InkPixels(img, *scene.camera, scene.englishText, bg), 0);
    masked->SetMaskInteraction(SpriteMaskInteraction::None);
    img = DrawAndCapture();
    EXPECT_GT(InkPixels(img, *scene.camera, scene.englishText, bg), 60);
}

TEST_F(GlWindow, GlyphAtlasOpensPagesWhenFullAndNeverOverlapsGlyphs) {
    FontLibrary& fonts = TextFonts::Library();
    FontId font = fonts.Find("");
    uint32_t glyph = fonts.GlyphIndex(font, U'W');
    GlyphAtlas atlas(512);
    std::vector<AtlasGlyph> placed;
    for (int px = 60; px <= 250; px += 10) placed.push_back(atlas.Get(fonts, font, glyph, px, false, false));
    EXPECT_GT(atlas.pageCount(), 1u);
    EXPECT_EQ(atlas.glyphCount(), 20u);
    // Beyond the largest size the bitmap of the largest size serves.
    placed.push_back(atlas.Get(fonts, font, glyph, GlyphAtlas::kMaxPixelSize, false, false));
    EXPECT_EQ(atlas.Get(fonts, font, glyph, 400, false, false).uvTopLeft, placed.back().uvTopLeft);
    EXPECT_EQ(atlas.glyphCount(), 21u);
    // Asking again gives the cached entry.
    EXPECT_EQ(atlas.Get(fonts, font, glyph, 60, false, false).uvTopLeft, placed[0].uvTopLeft);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i];
        ASSERT_NE(a.texture, 0u);
        EXPECT_LE(a.uvBottomRight.x, 1.f);
        EXPECT_LE(a.uvBottomRight.y, 1.f);
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasGlyph& b = placed[j];
            if (a.texture != b.texture) continue;
            bool apart = a.uvBottomRight.x <= b.uvTopLeft.x || b.uvBottomRight.x <= a.uvTopLeft.x ||
                         a.uvBottomRight.y <= b.uvTopLeft.y || b.uvBottomRight.y <= a.uvTopLeft.y;
            EXPECT_TRUE(apart) << "glyphs " << j << " and " << i << " overlap";
        }
    }
}

TEST_F(GlWindow, UiButtonDrawsOverTheWorldInItsOwnColour) {
    Screen::SetSize(1280, 720);  // the UI scene's points are laid out for this screen
    UiTestScene ui = BuildUiTestScene();
    PixelImage img = DrawAndCapture();
    ASSERT_EQ(img.width, 1280);
    std::uint32_t p = img.PixelRgba(static_cast<int>(ui.buttonEdgePoint.x),
                                    img.height - 1 - static_cast<int>(ui.buttonEdgePoint.y));
    Rgb got{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
    ExpectNear(
        got,
        {static_cast<int>(ui.buttonColor.r * 255 + 0.5f), static_cast<int>(ui.buttonColor.g * 255 + 0.5f),
         static_cast<int>(ui.buttonColor.b * 255 + 0.5f)},
        "the button");
}

// A UI image drawn grey (its colour's luminance), then through the shine program: plain while the shine
// rests, a bright band across its middle half way through a shine.
TEST_F(GlWindow, AUiImageDrawsGreyAndShinesThroughItsMaterial) {
    Screen::SetSize(1280, 720);
    UiTestScene ui = BuildUiTestScene();
    auto* image = ui.button->gameObject().GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    auto pixel = [](const PixelImage& img, int x, int y) {
        std::uint32_t p = img.PixelRgba(x, img.height - 1 - y);
        return Rgb{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
                   static_cast<int>((p >> 8) & 255)};
    };
    const Color c = ui.buttonColor;
    const int edgeX = static_cast<int>(ui.buttonEdgePoint.x), edgeY = static_cast<int>(ui.buttonEdgePoint.y);
    image->greyscale = true;
    const int l = static_cast<int>((0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 255 + 0.5f);
    ExpectNear(pixel(DrawAndCapture(), edgeX, edgeY), {l, l, l}, "the grey button");
    image->greyscale = false;

    // Bright pixels along the button's row through its edge point.
    auto corners = image->rectTransform().GetWorldCorners();
    const int x0 = static_cast<int>(corners[0].x) + 1, x1 = static_cast<int>(corners[2].x) - 1;
    auto brightOnTheRow = [&](const PixelImage& img) {
        const int base = static_cast<int>((c.r + c.g + c.b) * 255);
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            Rgb p = pixel(img, x, edgeY);
            n += p.r + p.g + p.b > base + 120 ? 1 : 0;
        }
        return n;
    };
    Material shine("Shine");
    shine.SetFloat("_Speed", 1);
    shine.SetInt("_ActiveFlag", 0);
    image->SetMaterial(&shine);
    PixelImage resting = DrawAndCapture();
    ExpectNear(pixel(resting, edgeX, edgeY),
               {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f)},
               "the resting shine");
    shine.SetInt("_ActiveFlag", 1);
    shine.SetFloat("_StartTime", ShaderGlobals::Seconds() - 0.5f);
    PixelImage shining = DrawAndCapture();
    EXPECT_GT(brightOnTheRow(shining), brightOnTheRow(resting) + 10);
    ExpectNear(pixel(shining, x0 + 1, edgeY), pixel(resting, x0 + 1, edgeY), "the band is not at the edge");
    // Every quad program a material may name builds.
    for (std::string_view name : ShaderPrograms::QuadNames()) {
        Material material{std::string(name)};
        image->SetMaterial(&material);
        DrawAndCapture();
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not built in")) << name;
    }
    image->SetMaterial(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Three copies of one Persian label with an English word, differing only in the label's family: Naskh (the
// Persian font, which has no Latin), the default Latin family and the CJK family. The Latin word of the
// Persian label must come out as the Latin family draws it, column for column, and not as the CJK family
// does (which also has Latin glyphs, of other widths).
class GlScriptFallback : public GlWindow {
protected:
    void Build() override {
        scene.camera = CreateRenderTestCamera();
        persian = Label("InNaskh", "Noto Naskh Arabic", 3);
        latin = Label("InLatin", "Noto Sans", 0);
        cjk = Label("InCjk", "Noto Sans CJK JP", -3);
    }
    Bounds Label(const char* name, const char* family, float y) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0, y, 0});
        auto* t = go->AddComponent<WorldTextRenderer>();
        t->SetText("\u06AF\u0630\u0631\u0646\u0627\u0645\u0647 Passport and entry permit");
        t->SetLanguage("fa");
        t->SetFontFamily(family);
        t->SetFontSize(0.8f);
        t->SetColor({1, 1, 1, 1});
        t->SetSize({14, 1.6f});
        return Bounds({0, y, 0}, {14, 1.6f, 0});
    }
    // For each screen column across the band, whether any pixel in it differs from the background.
    std::vector<bool> InkColumns(const PixelImage& img, const Bounds& band) {
        Color bg = scene.camera->backgroundColor();
        Vector3 lo = scene.camera->WorldToScreenPoint(band.min()),
                hi = scene.camera->WorldToScreenPoint(band.max());
        std::vector<bool> columns;
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
            bool ink = false;
            for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y) && !ink; ++y) {
                std::uint32_t p = img.PixelRgba(x, img.height - 1 - y);
                int d = std::abs(static_cast<int>(p >> 24) - static_cast<int>(bg.r * 255 + 0.5f)) +
                        std::abs(static_cast<int>((p >> 16) & 255) - static_cast<int>(bg.g * 255 + 0.5f)) +
                        std::abs(static_cast<int>((p >> 8) & 255) - static_cast<int>(bg.b * 255 + 0.5f));
                ink = d > 12;
            }
            columns.push_back(ink);
        }
        return columns;
    }
    static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
        return n;
    }
    Bounds persian, latin, cjk;
};

TEST_F(GlScriptFallback, AnEnglishWordInAPersianLabelIsDrawnInTheLatinFamily) {
    PixelImage img = DrawAndCapture();
    std::vector<bool> inNaskh = InkColumns(img, persian);
    std::vector<bool> inLatin = InkColumns(img, latin);
    std::vector<bool> inCjk = InkColumns(img, cjk);
    ASSERT_GT(std::count(inNaskh.begin(), inNaskh.end(), true), 100) << "the Persian label drew nothing";
    EXPECT_LE(Differing(inNaskh, inLatin), 2);
    EXPECT_GT(Differing(inNaskh, inCjk), 30) << "the CJK family draws the word as the Latin one does";
}

// The frames before the first scene is built draw no camera: they show black, and a capture of one reads a
// black picture of the screen's size, also after a frame that drew a scene.
class GlEmptyStart : public GlWindow {
protected:
    void Build() override {}
};

TEST_F(GlEmptyStart, FramesWithoutACameraAreBlackBeforeAndAfterAScene) {
    auto expectBlack = [](const PixelImage& img, const char* when) {
        ASSERT_EQ(img.width, Screen::width()) << when;
        ASSERT_EQ(img.height, Screen::height()) << when;
        std::size_t lit = 0;
        for (std::size_t i = 0; i < img.rgba.size(); i += 4)
            lit += (img.rgba[i] | img.rgba[i + 1] | img.rgba[i + 2]) != 0 || img.rgba[i + 3] != 255;
        EXPECT_EQ(lit, 0u) << when;
    };
    expectBlack(DrawAndCapture(), "before any scene");

    scene = BuildRenderTestScene();
    ExpectNear(At(DrawAndCapture(), scene.deskPoint), {139, 90, 43}, "the first frame with a camera");

    scene.camera->gameObject().SetActive(false);
    expectBlack(DrawAndCapture(), "after the camera went away");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace vk::test
