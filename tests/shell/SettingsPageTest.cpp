// The settings page of the main menu, played by clicks on the real prefab: volumes, graphics quality, chat
// speed, date format and notch; what each stores, what it changes in the game, and a second run that keeps
// it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/Date.h"
#include "core/SoundSettingVolume.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "shell/GraphicsSetting.h"
#include "shell/SettingController.h"
#include "shell/SettingControllerInterface.h"
#include "story/ConversationSystem.h"
#include "story/ConversationSystemSetting.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// A run of the game on one persistent folder that can be ended and started again.
class SettingsPageTest : public ::testing::Test {
protected:
    // The folder is made once per test, before the first run, because RunConfig hands its path to
    // every engine the test starts.
    SettingsPageTest() : dataDir(MakeTestDataDir()) {
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        StartRun();
    }
    // The run ends before the folder is removed, since quitting saves the preferences into it. The
    // error code overload keeps a failed removal from throwing out of the destructor.
    ~SettingsPageTest() override {
        EndRun();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // The same folder in each run is what carries settings from one run to the next, and the fixed
    // seed keeps random choices the same between test runs.
    EngineConfig RunConfig() const {
        EngineConfig c;
        c.headless = true;
        c.seeded = true;
        c.seed = 12345;
        c.dataDir = dataDir.string();
        return c;
    }
    void EndRun() {
        // Input was built on references to the engine and the script, so it goes first and the
        // engine last. All the steps accept empty optionals, which is the case on the very first
        // StartRun, and an engine that is already quitting is not told to quit twice.
        input.reset();
        script.reset();
        if (engine && !engine->IsQuitting()) engine->Quit();
        engine.reset();
    }
    // A new run: the settings controller and the menu, as the first scene has them, and the settings page
    // open unless asked not to.
    void StartRun(bool openPage = true) {
        EndRun();
        engine.emplace(RunConfig());
        script.emplace();
        // Depends on the two objects above it, so the three have to be created in this order.
        input.emplace(*engine, *script);
        Build("prefabs/shell/SettingController");
        menu = Build("prefabs/shell/MainMenu");
        ASSERT_NE(menu, nullptr);
        engine->RunFrames(2);
        if (openPage) Click("Canvas/MainPanel/IconRow/SettingsIcon");
    }
    // Reports a failed load and returns null, leaving it to the caller to stop with an ASSERT
    // before using the object.
    GameObject* Build(const char* id) {
        Prefab* prefab = engine->Assets().Load<Prefab>(id);
        EXPECT_NE(prefab, nullptr) << id;
        return prefab ? prefab->Instantiate() : nullptr;
    }
    // The path is relative to the menu's root and has to exist, as the result is a reference.
    GameObject& Find(const std::string& path) {
        Transform* t = menu->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }
    void Click(const std::string& path) {
        // The layout is brought up to date first, since the click is aimed at the centre of the
        // object's current rectangle. It is scripted for the next frame, and the three frames run
        // afterwards take it in and let the page react.
        Canvas::ForceUpdateCanvases();
        script->ClickAt(Time::FrameCount() + 1, EnsureRectTransform(Find(path)).worldRect().center());
        engine->RunFrames(3);
    }
    // A row's arrow ("Prev" or "Next") pressed `times` times, the row's animation let through in between.
    void Press(const std::string& row, const char* arrow, int times = 1) {
        // Zero presses do nothing, which a test uses to look at a stored value as it was bound.
        // The pause after each click matters because a row ignores presses while its animation
        // plays.
        for (int i = 0; i < times; ++i) {
            Click("Canvas/SettingPanel/" + row + "/" + arrow);
            engine->RunGameSeconds(0.3);
        }
    }
    std::string Shown(const std::string& row) {
        return Find("Canvas/SettingPanel/" + row + "/Value").GetComponent<UIText>()->text;
    }
    // Returns the asset the page itself works on, not a copy, so a test can read its value and
    // subscribe to its event while it clicks.
    SoundSettingVolume& Volume(const char* id) { return *engine->Assets().Load<SoundSettingVolume>(id); }
    ConversationSystemSetting& ChatSpeed() {
        return *engine->Assets().Load<ConversationSystemSetting>("data/story/ConversationSystemSetting");
    }
    // Binds the page again, as opening the menu does, after the test wrote the preferences.
    void Rebind() { menu->GetComponent<SettingControllerInterface>()->InitSettingController(); }
    // Reads the file on disk and not the preferences in memory, so a test can tell a value that
    // was saved from one that was merely set. A missing file gives an empty text.
    std::string SavedPreferences() const {
        std::ifstream file(dataDir / Preferences::FileName);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path dataDir;
    LogCapture log{true};
    // Engine, script and input stand in the order they are created. Members are destroyed in
    // reverse, which gives the same order as EndRun.
    std::optional<Engine> engine;
    std::optional<ScriptedInput> script;
    std::optional<InputSystem> input;
    GameObject* menu = nullptr;
};

// A press moves the volume by 0.05: 0.5 becomes 0.45 and shows "45". From 0.95 the first press
// reaches 1 and the second stays there, and at the bottom 0 shows as "00". The last case presses
// nothing: 0.1499998 is 14.99998 percent, shown rounded as "15", while the value itself stays
// unrounded.
TEST_F(SettingsPageTest, VolumesStepByAHundredthOfTwentyClampAtTheEndsAndShowARoundedPercent) {
    struct Case {
        const char* row;
        const char* key;
        const char* asset;
        float stored;
        const char* arrow;
        int presses;
        float value;
        const char* shown;
    };
    const Case cases[] = {
        {"SoundEffectRow", "SoundEffectVolume", "data/sound/SoundEffectVolume", 0.95f, "Next", 1, 1.0f,
         "100"},
        {"SoundEffectRow", "SoundEffectVolume", "data/sound/SoundEffectVolume", 0.95f, "Next", 2, 1.0f,
         "100"},
        {"MusicRow", "MusicVolume", "data/sound/MusicVolume", 0.05f, "Prev", 1, 0.0f, "00"},
        {"MusicRow", "MusicVolume", "data/sound/MusicVolume", 0.05f, "Prev", 3, 0.0f, "00"},
        {"MusicRow", "MusicVolume", "data/sound/MusicVolume", 0.5f, "Prev", 1, 0.45f, "45"},
        {"SoundEffectRow", "SoundEffectVolume", "data/sound/SoundEffectVolume", 0.1499998f, "Next", 0,
         0.1499998f, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " from " + std::to_string(c.stored));
        Preferences::SetFloat(c.key, c.stored);
        // The page takes over the stored value only when it is bound, so the preference has to be
        // written first. The listener is connected after that and does not count changes made by
        // the binding.
        Rebind();
        int raised = 0;
        Connection heard =
            Volume(c.asset).OnValueChanged.Connect([&](Object*, const EventArgs&) { ++raised; });
        Press(c.row, c.arrow, c.presses);
        if (c.value == 0 || c.value == 1)
            EXPECT_EQ(Volume(c.asset).Value(), c.value);  // exactly the end, not a hair off it
        else
            EXPECT_NEAR(Volume(c.asset).Value(), c.value, 1e-6);
        EXPECT_EQ(Preferences::GetFloat(c.key, -1), Volume(c.asset).Value());
        EXPECT_EQ(Shown(c.row), c.shown);
        // A lower bound over all presses, because one press may raise the event more than once.
        EXPECT_GE(raised, c.presses);  // every sound follows at once
    }
}

TEST_F(SettingsPageTest, QualityWrapsBothWaysAppliesItsPresetAndIsSavedAtOnce) {
    EXPECT_EQ(Shown("GraphicsRow"), "High");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    // High is already level 2 here, so this call asks for the level in force.
    menu->transform()
        .Find("Canvas/SettingPanel")
        ->gameObject()
        .GetComponent<GraphicsSetting>()
        ->SetQuality(2);
    EXPECT_FALSE(Preferences::HasKey("QualityLevel"));  // the same level writes nothing

    // Level 2 is the last one, so Next wraps to 0, and Prev from 0 wraps back to 2.
    Press("GraphicsRow", "Next");
    EXPECT_EQ(GraphicsSetting::QualityLevel, 0);
    EXPECT_EQ(QualitySettings::PresetName(), "Low");
    EXPECT_EQ(Shown("GraphicsRow"), "Low");
    // Looked up in the file while the game is still running, so the change must have been saved
    // without waiting for quit.
    EXPECT_NE(SavedPreferences().find("\"QualityLevel\""), std::string::npos);
    // The low level keeps 60 frames per second here; the reduced rates belong to mobile devices.
    EXPECT_EQ(QualitySettings::TargetFrameRate(), 60);
    Press("GraphicsRow", "Prev");
    EXPECT_EQ(Shown("GraphicsRow"), "High");
    Press("GraphicsRow", "Prev");
    EXPECT_EQ(Shown("GraphicsRow"), "Medium");
    EXPECT_EQ(Preferences::GetInt("QualityLevel", -1), 1);
}

TEST_F(SettingsPageTest, TheLowPresetDrawsACameraWithoutItsScreenEffects) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->postEffects().emplace_back("Greyscale");
    // Gives the number of effects in the pass drawn for this camera. The 99 stands for no pass at
    // all, so a camera missing from the list cannot pass for one drawn without effects.
    auto passesDrawn = [&] {
        const DrawList list = DrawListBuilder::BuildOnce();
        for (const CameraPass& pass : list.cameras)
            if (pass.camera == camera->Handle()) return pass.postEffects.size();
        return std::size_t{99};
    };
    EXPECT_EQ(passesDrawn(), 1u);
    Press("GraphicsRow", "Next");  // low
    EXPECT_EQ(passesDrawn(), 0u);
    // The effect comes back without being added again, so the low preset leaves it out of the
    // drawing and does not remove it from the camera.
    Press("GraphicsRow", "Next");  // medium
    EXPECT_EQ(passesDrawn(), 1u);
}

TEST_F(SettingsPageTest, ChatSpeedWrapsIsSavedAtOnceAndAStoredNameItDoesNotKnowReadsVerySlow) {
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::Normal);  // nothing stored yet
    Preferences::SetString("MessageDelayType", "VeryFast");
    Rebind();
    EXPECT_EQ(Shown("ChatSpeedRow"), "Very fast");
    // VeryFast is the last step, so Next wraps to VerySlow and the later Prev goes back over the
    // same edge.
    Press("ChatSpeedRow", "Next");
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::VerySlow);
    EXPECT_NE(SavedPreferences().find("\"VerySlow\""), std::string::npos);
    EXPECT_EQ(Shown("ChatSpeedRow"), "Very slow");
    Press("ChatSpeedRow", "Prev");
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::VeryFast);

    // Names must match exactly, including case: "fast" is not Fast. A number that belongs to no
    // step, such as "7", is treated like an unknown name.
    for (const char* unknown : {"Fast!", "fast", "", "7"}) {
        Preferences::SetString("MessageDelayType", unknown);
        Rebind();
        EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::VerySlow) << unknown;
    }
    // A number in text form is accepted when a step has that value: 3 is Fast.
    Preferences::SetString("MessageDelayType", "3");
    Rebind();
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::Fast);
}

TEST_F(SettingsPageTest, TheBoothChatsSpeedButtonsStoreTheirStepWithTheSettingsPageClosed) {
    // With the page closed its chat speed row cannot take the step, so the conversation system has
    // to store it by itself.
    Click("Canvas/SettingPanel/BackButton");
    GameObject* chat = Build("prefabs/story/ChatPanel");
    ASSERT_NE(chat, nullptr);
    engine->RunFrames(2);
    // The argument includes inactive children in the search, so the system is found even if its
    // object is switched off.
    auto* system = chat->GetComponentInChildren<ConversationSystem>(true);
    ASSERT_NE(system, nullptr);
    system->PlusMessageDelay();
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::Fast);
    EXPECT_NE(SavedPreferences().find("\"Fast\""), std::string::npos);
    // Two steps down from Fast pass Normal and end on Slow.
    system->MinusMessageDelay();
    system->MinusMessageDelay();
    EXPECT_EQ(Preferences::GetString("MessageDelayType"), "Slow");

    // With the page open the page's row takes the step and shows it.
    Click("Canvas/MainPanel/IconRow/SettingsIcon");
    system->PlusMessageDelay();
    // No frame runs between the step and this check, so the label has to follow within the call.
    EXPECT_EQ(Shown("ChatSpeedRow"), "Normal");
    EXPECT_EQ(Preferences::GetString("MessageDelayType"), "Normal");
}

TEST_F(SettingsPageTest, TheDateRowOrdersEveryDateAndTheNotchRowIsStored) {
    SettingController& settings = *SettingController::GetInstance();
    EXPECT_EQ(Preferences::GetInt("DeviceHasNotchKey", -1), 0);  // created on the first run
    EXPECT_EQ(Shown("NotchRow"), "No");
    EXPECT_EQ(Shown("DateFormatRow"), "MM/DD/YYYY");
    EXPECT_EQ(Date(1982, 1, 5).ToStringWithEngilshNumber(), "1/5/1982");

    Press("DateFormatRow", "Next");
    EXPECT_EQ(Shown("DateFormatRow"), "DD/MM/YYYY");
    EXPECT_EQ(Date(1982, 1, 5).ToStringWithEngilshNumber(), "5/1/1982");
    // From DD/MM/YYYY the first step back gives MM/DD/YYYY and the second wraps to YYYY/MM/DD,
    // stored as index 2.
    Press("DateFormatRow", "Prev", 2);
    EXPECT_EQ(settings.DateFormat, DateFormat::YYYYMMDD);
    EXPECT_EQ(Preferences::GetInt("DateFormatEnumIdx", -1), 2);

    Press("NotchRow", "Next");
    EXPECT_EQ(Shown("NotchRow"), "Yes");
    EXPECT_TRUE(settings.HasNotch());
    EXPECT_EQ(Preferences::GetInt("DeviceHasNotchKey", -1), 1);

    // A format chosen elsewhere (the language popup) holds when the page opens again.
    Click("Canvas/SettingPanel/BackButton");
    // The row last stood on YYYYMMDD. On opening it has to take up the controller's format; if it
    // applied its own old value instead, the choice made here would be lost.
    settings.SetDateFormat(DateFormat::MMDDYYYY);
    Click("Canvas/MainPanel/IconRow/SettingsIcon");
    EXPECT_EQ(Shown("DateFormatRow"), "MM/DD/YYYY");
    EXPECT_EQ(settings.DateFormat, DateFormat::MMDDYYYY);
}

// Starts from the defaults of a fresh folder: two presses down take the effects from 1 to 0.9 and
// four take the music to 0.8, quality goes from High to Medium and chat speed from Normal to Fast.
TEST_F(SettingsPageTest, ASecondRunKeepsEverySettingFromTheMomentTheMenuOpens) {
    Press("SoundEffectRow", "Prev", 2);
    Press("MusicRow", "Prev", 4);
    Press("GraphicsRow", "Prev");
    Press("ChatSpeedRow", "Next");
    Press("DateFormatRow", "Next");
    Press("NotchRow", "Next");
    Click("Canvas/SettingPanel/BackButton");
    Preferences::Save();  // as quitting does

    // Leaving the page closed proves that the stored values are applied when the run starts, and
    // not as a side effect of opening the page. The checks after the click below then compare the
    // labels with the same values.
    StartRun(false);  // the page has not been opened in this run
    EXPECT_NEAR(Volume("data/sound/SoundEffectVolume").Value(), 0.9f, 1e-5);
    EXPECT_NEAR(Volume("data/sound/MusicVolume").Value(), 0.8f, 1e-5);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(ChatSpeed().MessageDelayStatus, MessageDelayType::Fast);
    EXPECT_EQ(SettingController::GetInstance()->DateFormat, DateFormat::DDMMYYYY);
    EXPECT_TRUE(SettingController::GetInstance()->HasNotch());

    Click("Canvas/MainPanel/IconRow/SettingsIcon");
    EXPECT_EQ(Shown("SoundEffectRow"), "90");
    EXPECT_EQ(Shown("MusicRow"), "80");
    EXPECT_EQ(Shown("GraphicsRow"), "Medium");
    EXPECT_EQ(Shown("ChatSpeedRow"), "Fast");
    EXPECT_EQ(Shown("DateFormatRow"), "DD/MM/YYYY");
    EXPECT_EQ(Shown("NotchRow"), "Yes");
    EXPECT_FALSE(Find("Canvas/SettingPanel/PlatformSignInRow").activeSelf());  // no games service here
}

// The longer side is cut to the level's cap and the other side scaled with it: at level 1,
// 2400x1080 becomes 1280 by 1080 * 1280 / 2400 = 576. Level 0 caps at 1024, so 1280x720 becomes
// 1024x576, while 1000x600 is below the cap and stays. The functions are static and need no
// engine, hence no fixture.
TEST(GraphicsLevelTest, TheScreenCapGoesToTheLongerSideAndMobileRatesFollowTheLevel) {
    using R = GraphicsSetting::Resolution;
    struct Case {
        R screen;
        int level;
        R capped;
    };
    const Case cases[] = {
        {{2400, 1080}, 1, {1280, 576}},
        {{1280, 720}, 1, {1280, 720}},
        {{1280, 720}, 2, {1280, 720}},
        {{1280, 720}, 0, {1024, 576}},
        {{1000, 600}, 0, {1000, 600}},
        {{1080, 2400}, 1, {576, 1280}},  // portrait: never wider than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsSetting::CappedResolution(c.screen.width, c.screen.height, c.level), c.capped)
            << c.screen.width << "x" << c.screen.height << " at " << c.level;
    EXPECT_EQ(GraphicsSetting::FrameRateFor(0, true), 30);
    EXPECT_EQ(GraphicsSetting::FrameRateFor(1, true), 45);
    EXPECT_EQ(GraphicsSetting::FrameRateFor(2, true), 60);
    EXPECT_EQ(GraphicsSetting::FrameRateFor(0, false), 60);
}

}  // namespace
}  // namespace vk::test
