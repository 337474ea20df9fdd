// The launch road from resources/scenes/FirstScene.json under the fixed step: the splash timeline on the
// first entry and none on later ones, the one-time language popup, the consent flow of the ad-supported
// build, menu choices into the game scene, the settings page's language stepping, the test-mode unlock, and
// every label in every language.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/TextView.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "shell/FirstMenu.h"
#include "shell/FirstSceneManager.h"
#include "shell/GDPRManager.h"
#include "shell/LanguageSelection.h"
#include "shell/SectionManager.h"
#include "shell/SettingController.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Drives the real first scene and game scene by clicks and fixed time steps, and reads the result
// from visible objects, label texts, preferences and singletons. A test usually sets its
// preferences or configuration first, then calls OpenFirstScene and RunUntilMenu, and only then
// clicks. That order matters, because the stored popup flag and the build switches decide what the
// scene shows on its way to the menu. Scene changes are followed through SceneLoader's static
// fields, which some tests set by hand to pretend that the player came from another scene.
class LaunchRoadTest : public ShellTest {
protected:
    void OpenFirstScene() {
        engine.Scenes().LoadSceneAsync("FirstScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    }
    // Find sees active objects only, so a hidden panel, or a child of a hidden parent, counts as
    // not shown.
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // EXPECT is used because gtest's ASSERT macros return without a value, which does not compile
    // in a function that returns a reference.
    Component& Widget(const char* name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<Button>();
    }
    std::string LabelOf(const char* buttonName) {
        return GameObject::Find(buttonName)->GetComponentInChildren<UIText>()->text;
    }
    // Both conditions are needed: the menu must be up and the splash gone before a test may click.
    void RunUntilMenu() {
        ASSERT_TRUE(engine.RunUntil([&] { return Shown("MainPanel") && !Shown("Splash"); }, 400));
    }
    float SplashAlpha() { return GameObject::Find("Name")->GetComponent<UIText>()->color.a; }
    // Gives the live instance, so a change made through it is seen by the running scene. Some
    // tests call it before OpenFirstScene, so the configuration has to exist before the scene is
    // loaded.
    GameConfig& Config() { return *GameConfig::GetInstance(); }
};

TEST_F(LaunchRoadTest, TheFirstEntryPlaysTheSplashThenTheMenuAndTheLanguagePopup) {
    OpenFirstScene();
    EXPECT_TRUE(Shown("Splash"));
    EXPECT_FALSE(Shown("MainMenu"));
    // The two steps close in on the 0.25 s delay before the splash: nothing is shown after 0.2 s,
    // and the panel is there after 0.3 s.
    engine.RunGameSeconds(0.2);
    EXPECT_FALSE(Shown("ProductPanel"));
    engine.RunGameSeconds(0.1);
    ASSERT_TRUE(Shown("ProductPanel"));
    EXPECT_TRUE(Shown("General"));
    // The fade in ends at the alpha of its last frame below 0.65 s: 38 frames of 1/60 s.
    engine.RunGameSeconds(0.7);
    // The expected alpha is about 0.974. One frame changes it by about 0.026, so with a tolerance
    // of 0.002 a fade that is one frame longer or shorter fails.
    EXPECT_NEAR(SplashAlpha(), 38.0f / 60.0f / 0.65f, 0.002f);
    EXPECT_LT(SplashAlpha(), 1.0f);
    // The clock now stands at 0.3 + 0.7 + 2.5 = 3.5 s. The fade out begins at 0.25 + 0.65 + 2.5 =
    // 3.4 s and lasts 0.65 s, so the menu must not be there yet.
    engine.RunGameSeconds(2.5);
    EXPECT_LT(SplashAlpha(), 0.99f);  // fading out
    EXPECT_FALSE(Shown("MainPanel"));
    RunUntilMenu();
    // The parts are the delay, the fade in, the hold and the fade out, 4.05 s together. The
    // tolerance of 0.1 s is six frames.
    EXPECT_NEAR(Time::GameTime(), 0.25 + 0.65 + 2.5 + 0.65, 0.1);
    EXPECT_TRUE(Shown("LanguagePanel"));  // asked once per install
    EXPECT_FALSE(Shown("LangPerFa"));     // not offered outside the Persian build

    Click(Widget("LangJapanese"));
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_EQ(Preferences::GetString("LanguageSelectionPopupIsShownBefore"), "IsShown");
    EXPECT_EQ(LocalizationSystem::GetInstance()->CurrentLanguageType(), LanguageType::Japanese);
    // A choice in the popup sets the date format along with the language. The settings page does
    // not, as the test with DDMMYYYY shows.
    EXPECT_EQ(SettingController::GetInstance()->DateFormat, DateFormat::YYYYMMDD);
    EXPECT_EQ(LabelOf("CasualButton"), "フリープレイ");
}

TEST_F(LaunchRoadTest, AnAnsweredPopupNeverOpensAgainAndLaterEntriesSkipTheSplash) {
    // This is the flag that the popup writes when it is answered, so the run behaves like one
    // after the first launch.
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    EXPECT_FALSE(Shown("LanguagePanel"));
    // The message shows that the popup was considered and passed over, not merely that it had not
    // opened yet.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Player select a language before"));

    engine.Scenes().LoadSceneAsync("GameScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    OpenFirstScene();
    // A single frame is enough on the second entry, where the first one needed the whole splash.
    engine.RunFrames(1);
    EXPECT_FALSE(Shown("Splash"));
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_FALSE(Shown("LanguagePanel"));
}

TEST_F(LaunchRoadTest, CasualPlayFromTheMenuOpensTheGameSceneAtTheDaySelection) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    Click(Widget("CasualButton"));
    EXPECT_FALSE(Shown("ButtonRow"));  // hidden while the next scene loads
    // Waits for the scene's name and not for IsLoading, which may still be false right after the
    // click if the load has not begun.
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "GameScene"; }, 60));
    engine.RunFrames(1);
    const FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
    EXPECT_TRUE(choice.IsCasualMode());
    EXPECT_EQ(choice.MainStoryName, MainStoryName::Casual);
    EXPECT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::DaySelectionSection);
    EXPECT_EQ(SceneLoader::PrevSceneName, "FirstScene");
}

TEST_F(LaunchRoadTest, TheGameScenesMenuSwitchesSectionsInsteadOfLoadingAScene) {
    // Both static fields must be set before the load. They make the game scene open as if the
    // player had left Room2Scene, on its first menu and not on the day selection that the casual
    // button leads to.
    SceneLoader::PrevSceneName = "Room2Scene";
    SceneLoader::SceneChangeType = SceneLoader::SceneChange::Exit;
    engine.Scenes().LoadSceneAsync("GameScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    SectionManager* sections = SectionManager::GetInstance();
    ASSERT_EQ(sections->CurrentSection()->SectionType, SectionType::FirstMenuSection);
    Click(Widget("EndlessButton"));
    engine.RunGameSeconds(0.3);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::Endless);
    // The section changed while the active scene stayed the same, so the button did not go through
    // a scene load.
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "GameScene");
    // The endless choice itself, with its runs and its way back.
    ASSERT_TRUE(engine.RunUntil([&] { return Shown("ConstRegulationButton"); }, 120));
    EXPECT_TRUE(Shown("Min30Button"));
    Click(Widget("BackButton"));
    engine.RunGameSeconds(1);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::FirstMenuSection);
}

// "Your story" opens the story editor's scene from the first scene's menu and from the game scene's
// first-menu section alike, each through its own scene's loader.
TEST_F(LaunchRoadTest, YourStoryOpensTheStoryEditorFromBothMenus) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    Click(Widget("YourStoryButton"));
    ASSERT_TRUE(
        engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "YourStoryScene"; }, 600));
    EXPECT_EQ(PersistentData::GetInstance()->FisrtsceneSceneData.ChosenSection(),
              FirstMenuChosenSection::YourStory);

    SceneLoader::PrevSceneName = "Room2Scene";
    SceneLoader::SceneChangeType = SceneLoader::SceneChange::Exit;
    engine.Scenes().LoadSceneAsync("GameScene");
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "GameScene"; }, 600));
    engine.RunFrames(2);
    ASSERT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::FirstMenuSection);
    // Replaces the YourStory choice left by the first half, so the second click starts from a
    // different choice.
    PersistentData::GetInstance()->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
    engine.RunGameSeconds(1);
    Click(Widget("YourStoryButton"));
    ASSERT_TRUE(
        engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "YourStoryScene"; }, 600));
    // The field was set to Room2Scene by hand above, so this value can only have been written by
    // the second change of scene.
    EXPECT_EQ(SceneLoader::PrevSceneName, "GameScene");
}

TEST_F(LaunchRoadTest, TheSettingsPageStepsOverPersianAndKeepsTheDateFormat) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    // A format that a change of language would be seen to overwrite: the steps below must leave it
    // as it is.
    SettingController::GetInstance()->SetDateFormat(DateFormat::DDMMYYYY);
    Click(Widget("SettingsIcon"));
    ASSERT_TRUE(Shown("SettingPanel"));
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // The language is changed past the page while it is open, so the page's own index does not
    // come from a click.
    texts->SetCurrentLanguage(LanguageType::Vietnamese);
    // Reopened, the page shows the language now in force.
    GameObject* page = GameObject::Find("SettingPanel");
    auto* selection = page->GetComponent<LanguageSelection>();
    page->SetActive(false);
    page->SetActive(true);
    // Index 10 is Vietnamese. With Persian offered, the next step would land on it; here Next
    // passes over it and wraps round to English, and Prev passes over it on the way back.
    EXPECT_EQ(selection->curIdx, 10);
    Click(Widget("Next"));
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::English);
    Click(Widget("Prev"));
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::Vietnamese);
    EXPECT_EQ(GameObject::Find("Value")->GetComponent<UIText>()->text, "Tiếng Việt");
    EXPECT_EQ(SettingController::GetInstance()->DateFormat, DateFormat::DDMMYYYY);
    Click(Widget("BackButton"));
    EXPECT_FALSE(Shown("SettingPanel"));
}

// Outside the Persian build, Persian is offered only when the run asks for it (--offer-persian): then the
// first-launch popup has its button and the settings page steps onto it.
TEST_F(LaunchRoadTest, TheRunsPersianSwitchOffersPersianInThePopupAndTheSettings) {
    // Must be set before the scene is opened, so that the popup is built with the Persian button.
    Config().SetOffersPersian(true);
    OpenFirstScene();
    RunUntilMenu();
    ASSERT_TRUE(Shown("LanguagePanel"));
    ASSERT_TRUE(Shown("LangPerFa"));
    Click(Widget("LangPerFa"));
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::PerFa);
    EXPECT_FALSE(Shown("LanguagePanel"));

    Click(Widget("SettingsIcon"));
    ASSERT_TRUE(Shown("SettingPanel"));
    EXPECT_EQ(GameObject::Find("Value")->GetComponent<UIText>()->text, "فارسی");
    // The languages form a ring, in which Vietnamese, Persian and English follow one another. One
    // step back and two forward therefore cross Persian in both directions and go past the end of
    // the list.
    Click(Widget("Prev"));
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::Vietnamese);
    Click(Widget("Next"));
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::PerFa);
    Click(Widget("Next"));
    EXPECT_EQ(texts->CurrentLanguageType(), LanguageType::English);
    // The first test expects no Persian button, so the switch must not stay on.
    Config().SetOffersPersian(false);
}

TEST_F(LaunchRoadTest, EveryLabelOfTheMenuHasItsTextInEveryLanguage) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    // Every page of the menu open at once, so each label renders at every change.
    for (TextView* view : FindObjectsByType<TextView>(true))
        for (GameObject* go = &view->gameObject(); go; go = go->ParentObject()) go->SetActive(true);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Starts empty, so the first language passes with any text at all. After that each language is
    // compared only with the one before it in the list.
    std::string casualBefore;
    for (const LanguageData& language : texts->GetLanguageList()) {
        // Adds the language's number to any failure below, since the label's key alone does not
        // tell which language lacks the text.
        SCOPED_TRACE(static_cast<int>(language.LanguageType));
        texts->SetCurrentLanguage(language.LanguageType);
        // Unlike the search above, this one leaves out inactive objects. It still reaches the
        // labels of all pages because their parents were switched on first.
        for (TextView* view : FindObjectsByType<TextView>()) {
            auto* label = view->gameObject().GetComponent<UIText>();
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text.empty()) << view->_key;
        }
        EXPECT_NE(LabelOf("CasualButton"), casualBefore);  // re-rendered in the new language
        casualBefore = LabelOf("CasualButton");
    }
    EXPECT_EQ(texts->ReportedErrorCount(), 0);
}

TEST_F(LaunchRoadTest, TheHiddenUnlockNeedsAllItsTapsAndTheMenuSetUpForgetsThem) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    OpenFirstScene();
    RunUntilMenu();
    FirstMenu* menu = FindFirstObjectByType<FirstMenu>();
    // Starting at 1 makes this one tap fewer than the unlock needs, so the mode must still be off.
    for (int i = 1; i < FirstMenu::UnlockTestModeTaps; ++i) menu->TryActiveTestMode();
    EXPECT_FALSE(Config().IsTestMode);
    // Init sets the count back to zero. Without that, the first tap of the next loop would already
    // complete the unlock.
    menu->Init();
    EXPECT_EQ(menu->UnlockTestModeCounter(), 0);
    // The full number of taps, this time through the real button and not by calling the method.
    for (int i = 0; i < FirstMenu::UnlockTestModeTaps; ++i) Click(Widget("TestUnlock"));
    EXPECT_TRUE(Config().IsTestMode);
    EXPECT_TRUE(Shown("TestButtons"));
    Click(Widget("TestModeOff"));
    EXPECT_FALSE(Config().IsTestMode);
    // The log's switch is global and not part of the scene, so it is left on for whatever runs
    // next.
    Log::SetEnabled(true);
}

TEST_F(LaunchRoadTest, TheAdSupportedBuildAsksForConsentThenTheLanguage) {
    // Both switches are set before the scene loads, since the consent panel has to come up
    // together with the menu.
    Config().IsAdSupportedBuild = true;
    Config().ShowGDPRAndAdMobeAds = true;
    OpenFirstScene();
    RunUntilMenu();
    EXPECT_TRUE(Shown("GDPROverlay"));
    ASSERT_TRUE(Shown("ConsentPanel"));
    // The two questions come one after the other: the language popup waits until the consent is
    // answered.
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_TRUE(Shown("PrivacyRow"));
    Click(Widget("Agree"));
    // The start of the ads is requested by the click itself, before the overlay has closed.
    EXPECT_TRUE(GDPRManager::GetInstance()->AdsStartRequested());
    // The overlay needs about a second to go, and the language popup is looked for only after
    // that.
    engine.RunGameSeconds(1.05);
    EXPECT_FALSE(Shown("GDPROverlay"));
    EXPECT_TRUE(Shown("LanguagePanel"));
    EXPECT_EQ(Preferences::GetString("LocalConsentDecision"), "granted");
}

}  // namespace
}  // namespace vk::test
