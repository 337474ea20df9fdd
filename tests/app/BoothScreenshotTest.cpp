// The booth as the player sees it, drawn by the OpenGL renderer in a real (virtual) window: the game scene's
// booth on the second casual day (the first has the tutorial over it), the first entrant called in with the
// microphone and the panel's next-person button, his passport dragged from the counter onto the desk, where
// it opens. Each language plays its own run and writes its picture (booth_<language>.png) into
// VK_SCREENSHOT_DIR, or the test's temporary folder.
//
// The checks read the capture: the entrant's look shows in the window and nowhere below it (the counter hides
// his body), the open passport covers its place on the desk with his picture in its photo box, its name and
// code rows hold ink inside their boxes only, starting from the left in English and from the right in
// Persian, every text drawn has its glyphs in the font and no sprite is a placeholder. A part is found by
// drawing the frame once more with that part hidden and comparing.
//
// Skips only without a display; with DISPLAY set (CI runs under Xvfb) a window that does not open fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWindowFixture.h"
#include "backend_sdl/GlRenderer.h"
#include "backend_sdl/SdlWindow.h"
#include "backend_sdl/TestWindow.h"
#include "booth/MyGameManager.h"
#include "contracts/ISectionManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DocumentController.h"
#include "economy/PlayerAssetManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "story/OutsideLocationWindow.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// A rectangle of the capture, pixels from its top-left corner, ends excluded.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where two captures of the same frame differ: how many pixels, and the span they cover.
struct Difference {
    int count = 0;
    int minX = 1 << 30, maxX = -1;
};

Difference Compare(const PixelImage& a, const PixelImage& b, const PixelBox& box) {
    Difference d;
    for (int y = std::max(0, box.y0); y < std::min(a.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(a.width, box.x1); ++x) {
            std::uint32_t p = a.PixelRgba(x, y), q = b.PixelRgba(x, y);
            int diff = 0;
            for (int shift = 8; shift < 32; shift += 8)
                diff += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
            if (diff <= 24) continue;
            ++d.count;
            d.minX = std::min(d.minX, x);
            d.maxX = std::max(d.maxX, x);
        }
    return d;
}

class BoothScreenshot : public GameWindowTest {
protected:
    BoothScreenshot() : GameWindowTest("Varkona booth", 2024) {}

    // The game scene's booth on the second casual day in `language`, with its day opening over.
    void OpenBooth(LanguageType language) {
        Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(language));
        SceneLoader::PrevSceneName = "";
        engine->Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine->RunUntil([&] { return !engine->Scenes().IsLoading(); }, 10));
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(FirstMenuChosenSection::Casual);
        choice.MainStoryName = MainStoryName::Casual;
        engine->Assets().Load<IntVariable>("data/core/DayNumber")->Value = 1;
        engine->Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 99;
        ASSERT_NE(PlayerAssetManager::GetInstance(), nullptr);
        PlayerAssetManager::GetInstance()->Load(0, 99);
        FindSceneService<ISectionManager>()->ChangeSection(SectionType::MainSection);
        ASSERT_TRUE(engine->RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        game = MyGameManager::GetInstance();
        panel = DiscrepancyDeclarationActivator::GetInstance();
        auto* outside = FindFirstObjectByType<OutsideLocationWindow>();
        ASSERT_TRUE(panel && outside);
        ASSERT_TRUE(engine->RunUntil([&] { return outside->DayOpeningDone() && panel->CanShow(); }, 1800))
            << "the day's opening never ends";
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    // The player touches the microphone and presses the panel's next-person button; the entrant walks in,
    // asks for nothing and hands his papers over.
    void CallTheFirstEntrant() {
        Transform* mic = panel->transform().Find("Microphone");
        ASSERT_NE(mic, nullptr);
        Click(camera->WorldToScreenPoint(RendererBounds(mic->gameObject()).center));
        ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
        ASSERT_NE(panel->CurrentPanel(), nullptr);
        ASSERT_NE(panel->CurrentPanel()->NextButton(), nullptr);
        Canvas::ForceUpdateCanvases();
        Vector2 next = EnsureRectTransform(*panel->CurrentPanel()->NextButton()).worldRect().center();
        Click({next.x, next.y, 0});
        ASSERT_TRUE(game->CurrentEntrantAtOffice);
        ASSERT_TRUE(engine->RunUntil([&] { return game->PapersPuted; }, 1800)) << "no papers on the desk";
        documents = game->CurrentEntrantObj()->GetComponent<DocumentController>();
        ASSERT_NE(documents, nullptr);
        ASSERT_NE(documents->PassportObjData(), nullptr);
    }

    // The passport's counter form dragged onto the desk, where its open form takes its place.
    void OpenThePassportOnTheDesk() {
        engine->RunGameSeconds(1);  // the papers slide onto the counter
        GameObject* closed = documents->PassportObjData()->OnDeskObj.Get();
        ASSERT_NE(closed, nullptr);
        Vector3 from = camera->WorldToScreenPoint(closed->transform().position());
        Vector3 to = camera->WorldToScreenPoint(kDeskPoint);
        std::vector<Vector2> path;
        for (int i = 0; i <= 10; ++i)
            path.push_back({from.x + (to.x - from.x) * i / 10.f, from.y + (to.y - from.y) * i / 10.f});
        script.DragAt(Time::FrameCount() + 1, path);
        engine->RunFrames(static_cast<int>(path.size()) + 30);  // the drop, and the open form settling
        passport = documents->PassportObjData()->InCheckingObj.Get();
        ASSERT_NE(passport, nullptr);
        ASSERT_TRUE(passport->activeInHierarchy()) << "the passport did not open on the desk";
    }

    void Click(Vector3 screen) {
        script.ClickAt(Time::FrameCount() + 1, {screen.x, screen.y});
        engine->RunFrames(4);
    }

    // The capture with `part` hidden for the frame, to compare against.
    PixelImage CaptureWithout(GameObject& part) {
        part.SetActive(false);
        PixelImage image = Capture();
        part.SetActive(true);
        return image;
    }

    PixelBox ScreenBox(const Bounds& world) const {
        Vector3 lo = camera->WorldToScreenPoint(world.min()), hi = camera->WorldToScreenPoint(world.max());
        const int h = Screen::height();
        return {static_cast<int>(lo.x), h - static_cast<int>(hi.y), static_cast<int>(hi.x) + 1,
                h - static_cast<int>(lo.y) + 1};
    }
    static PixelBox Grown(PixelBox b, int by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

    // The entrant's look shows in the window and is cut at its frame: hiding it changes most of his face and
    // nothing outside the window opening.
    void ExpectTheEntrantInTheWindow(const PixelImage& shot) {
        GameObject* entrant = game->CurrentEntrantObj();
        Transform* look = entrant->transform().Find("Appearance");
        ASSERT_NE(look, nullptr);
        SpriteRenderer* face = nullptr;
        Bounds whole;
        bool first = true;
        for (SpriteRenderer* part : look->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
            if (part->gameObject().name() == "face") face = part;
            if (first)
                whole = part->bounds();
            else
                whole.Encapsulate(part->bounds());
            first = false;
        }
        ASSERT_NE(face, nullptr);
        const PixelImage without = CaptureWithout(look->gameObject());
        const PixelBox faceBox = ScreenBox(face->bounds());
        EXPECT_GT(Compare(shot, without, faceBox).count, faceBox.Area() / 2) << "his face does not show";

        SpriteMask* opening = nullptr;
        for (SpriteMask* m : FindObjectsByType<SpriteMask>())
            if (m->gameObject().name() == "WindowMask") opening = m;
        ASSERT_NE(opening, nullptr);
        const PixelBox window = ScreenBox(opening->bounds());
        const PixelBox all = ScreenBox(whole);
        ASSERT_GT(all.y1, window.y1) << "the look is expected to reach below the window into the counter";
        // His body below the window's lower edge is hidden by the counter.
        EXPECT_EQ(Compare(shot, without, {all.x0, window.y1 + 1, all.x1, all.y1}).count, 0)
            << "his body shows through the counter";
    }

    // The open passport covers its place on the desk, and its `row` (name, code...) holds ink only inside
    // its box; the ink starts at the box's left end in left-to-right languages and at its right end in
    // right-to-left ones.
    void ExpectTheOpenPassportAndItsRow(const PixelImage& shot, const std::string& row, bool rightToLeft) {
        auto* cover = passport->GetComponent<SpriteRenderer>();
        ASSERT_NE(cover, nullptr);
        const PixelBox paper = ScreenBox(cover->bounds());
        const PixelImage withoutPaper = CaptureWithout(*passport);
        EXPECT_GT(Compare(shot, withoutPaper, paper).count, paper.Area() * 6 / 10)
            << "the passport is not drawn";

        // His picture fills most of the photo box.
        Transform* photo = passport->transform().Find("Photo");
        ASSERT_TRUE(photo && photo->Find("Root") && photo->Find("Root")->childCount() == 1) << "no picture";
        const PixelBox photoBox = ScreenBox(photo->gameObject().GetComponent<SpriteMask>()->bounds());
        const PixelImage withoutPhoto = CaptureWithout(photo->Find("Root")->gameObject());
        EXPECT_GT(Compare(shot, withoutPhoto, photoBox).count, photoBox.Area() / 3) << "the photo is empty";

        Transform* shown = passport->transform().Find((rightToLeft ? "Rtl/" : "Ltr/") + row);
        Transform* hidden = passport->transform().Find((rightToLeft ? "Ltr/" : "Rtl/") + row);
        ASSERT_TRUE(shown && hidden) << row;
        EXPECT_TRUE(shown->gameObject().activeInHierarchy()) << row;
        EXPECT_FALSE(hidden->gameObject().activeInHierarchy()) << row;
        auto* text = shown->gameObject().GetComponent<WorldTextRenderer>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text().empty()) << row;
        const PixelBox box = ScreenBox(text->bounds());
        const PixelImage withoutText = CaptureWithout(shown->gameObject());
        const Difference inside = Compare(shot, withoutText, box);
        const int around = Compare(shot, withoutText, Grown(box, 12)).count - inside.count;
        EXPECT_GT(inside.count, 40) << row << " row '" << text->text() << "' holds no ink";
        EXPECT_EQ(around, 0) << row << " row spills out of its box";
        const int slack = (box.x1 - box.x0) / 8;
        ASSERT_GT(inside.count, 0) << row;
        if (rightToLeft)
            EXPECT_GE(inside.maxX, box.x1 - slack) << row << " does not start at the right";
        else
            EXPECT_LE(inside.minX, box.x0 + slack) << row << " does not start at the left";
        EXPECT_GT(inside.maxX - inside.minX, (box.x1 - box.x0) / 5) << row << " is hardly there";
    }

    // What the frame drew: every text's glyphs exist in its font, and no sprite is a placeholder box.
    void ExpectNoMissingGlyphsOrPlaceholders() {
        ExpectEveryGlyphInItsFont(100);
        for (SpriteRenderer* r : FindObjectsByType<SpriteRenderer>()) {
            if (!r->sprite() || !r->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(r->sprite()->placeholder)
                << r->gameObject().name() << " draws a placeholder for " << r->sprite()->reference;
        }
    }

    void PlayAndCheck(LanguageType language, const std::string& name, bool rightToLeft) {
        OpenBooth(language);
        if (HasFatalFailure()) return;
        CallTheFirstEntrant();
        if (HasFatalFailure()) return;
        OpenThePassportOnTheDesk();
        if (HasFatalFailure()) return;
        const PixelImage shot = Capture();
        ASSERT_EQ(shot.width, Screen::width());
        ExpectNoMissingGlyphsOrPlaceholders();
        SavePicture(shot, "booth_" + name);
        ExpectTheEntrantInTheWindow(shot);
        for (const char* row : {"name", "code"}) ExpectTheOpenPassportAndItsRow(shot, row, rightToLeft);
    }

    static constexpr Vector3 kDeskPoint{12.5f, 4.0f, 0};

    MyGameManager* game = nullptr;
    DiscrepancyDeclarationActivator* panel = nullptr;
    Camera* camera = nullptr;
    DocumentController* documents = nullptr;
    GameObject* passport = nullptr;
};

TEST_F(BoothScreenshot, TheFirstEntrantAndHisOpenPassportAreDrawnInEnglish) {
    PlayAndCheck(LanguageType::English, "English", false);
}

TEST_F(BoothScreenshot, TheFirstEntrantAndHisOpenPassportAreDrawnRightToLeftInPersian) {
    PlayAndCheck(LanguageType::PerFa, "Persian", true);
}

}  // namespace
}  // namespace vk::test
