// The back key by screen state and the pause panel, in the real game scene (the booth section holds the pause
// menu prefab) and in a room scene: questions, pausing and resuming with its half-second tail, decoration
// over the pause panel, and leaving to the first menu.

#include <gtest/gtest.h>

#include <string>

#include "core/SceneLoader.h"
#include "desk/Clock.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "online/LinkOpener.h"
#include "shell/AndroidBackBtnManager.h"
#include "shell/DialogueBox.h"
#include "shell/MainStoriesPage.h"
#include "shell/OtherGamePage.h"
#include "shell/PauseMenu.h"
#include "shell/SectionManager.h"
#include "shell/SettingPanel.h"
#include "story/DaySelectionButton.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

using State = AndroidBackBtnManager::SectionState;

class BackKeyAndPauseTest : public ShellTest {
protected:
    // The game scene at one of its sections; its first menu's prefab holds the stories page, the other-games
    // page and the settings panel.
    void OpenGameSceneAt(SectionType section) {
        SceneLoader::PrevSceneName.clear();
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        sections = SectionManager::GetInstance();
        sections->ChangeSection(section);
        engine.RunFrames(60);
        Bind();
    }
    // The game scene at its booth section, as after a day was opened.
    void OpenBooth() {
        OpenGameSceneAt(SectionType::MainSection);
        ASSERT_NE(backKey, nullptr);
        backKey->SetSectionSatus(State::MainSection_Booth);
    }
    void Bind() {
        backKey = AndroidBackBtnManager::GetInstance();
        box = DialogueBox::GetInstance();
        pause = FindFirstObjectByType<PauseMenu>(true);  // also under a section not shown
        ASSERT_TRUE(backKey && box && pause);
    }
    bool PanelOpen() { return GameObject::Find("PausePanel") != nullptr; }
    // The live, pressable button whose click calls the method.
    static Button* TodayButton() {
        for (DaySelectionButton* day : FindObjectsByType<DaySelectionButton>())
            if (day->IsCurrentDay()) return day->GetComponent<Button>();
        return nullptr;
    }
    std::string BodyText() {
        return box->transform().Find("Canvas/Box/Body")->gameObject().GetComponent<UIText>()->text;
    }
    Button& PanelButton(const char* name) { return *GameObject::Find(name)->GetComponent<Button>(); }
    void PlayToAFreshCasualBooth();

    SectionManager* sections = nullptr;
    AndroidBackBtnManager* backKey = nullptr;
    DialogueBox* box = nullptr;
    PauseMenu* pause = nullptr;
};

TEST_F(BackKeyAndPauseTest, BackOnTheFirstMenuAsksToQuitOncePerPressAndYesQuits) {
    OpenBooth();
    backKey->SetSectionSatus(State::FirstMenu);
    int shown = 0;
    Connection c = box->DialogueBoxShownEvent.Connect([&](Object*, const EventArgs&) { ++shown; });
    TapKey(KeyCode::Escape);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<UIText>()->text, "EXIT");
    // The menu's question is about quitting; nothing of a booth day is under way to lose.
    EXPECT_EQ(BodyText(), "Do you want to quit the game? Your finished days are saved.");
    TapKey(KeyCode::Escape);  // the question again, in the same box
    EXPECT_EQ(shown, 2);
    Click(*box->ButtonAt(1));
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_FALSE(engine.IsQuitting());
    TapKey(KeyCode::Escape);
    Click(*box->ButtonAt(0));
    EXPECT_TRUE(engine.IsQuitting());
}

TEST_F(BackKeyAndPauseTest, BackInTheBoothWaitsForAnOpenDialogueThenPausesAndBackResumes) {
    OpenBooth();
    box->ShowAlert(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person");
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(PauseMenu::IsPaused);
    Click(*box->ButtonAt(0));

    TapKey(KeyCode::Escape);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(PauseMenu::IsPaused);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(backKey->SectionSatus(), State::MainSection_PauseMenu);

    TapKey(KeyCode::Escape);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(PauseMenu::IsPaused);  // for half a second more
    TapKey(KeyCode::Escape);           // still the pause state: resumes again, opens nothing
    EXPECT_FALSE(PanelOpen());
    engine.RunGameSeconds(0.5);
    EXPECT_FALSE(PauseMenu::IsPaused);
    EXPECT_EQ(backKey->SectionSatus(), State::MainSection_Booth);
}

// The player's road from the first scene's menu into a fresh casual booth, by clicks only.
void BackKeyAndPauseTest::PlayToAFreshCasualBooth() {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    ASSERT_TRUE(engine.RunUntil([&] { return ButtonCalling("PlayCasualyMode") != nullptr; }, 400));
    engine.RunGameSeconds(0.5);
    Click(*ButtonCalling("PlayCasualyMode"));
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "GameScene"; }, 120));
    sections = SectionManager::GetInstance();
    ASSERT_NE(sections, nullptr);
    auto section = [&] { return sections->CurrentSection()->SectionType; };
    ASSERT_TRUE(engine.RunUntil([&] { return TodayButton() != nullptr; }, 120));
    engine.RunGameSeconds(1);
    Click(*TodayButton());
    // The first casual day opens with its introduction; its pages lead to the booth.
    for (int page = 0; page < 20 && section() != SectionType::MainSection; ++page) {
        engine.RunGameSeconds(1.5);
        if (Button* next = ButtonCalling("ShowNextPage")) Click(*next);
    }
    ASSERT_EQ(section(), SectionType::MainSection);
    engine.RunGameSeconds(1.5);
    Bind();
}

// The booth tells the back key it is in front when its day is set up, so the first Escape there pauses.
TEST_F(BackKeyAndPauseTest, EscapeInAFreshCasualBoothReachedFromTheMenuPausesAndResumes) {
    ASSERT_NO_FATAL_FAILURE(PlayToAFreshCasualBooth());
    EXPECT_EQ(backKey->SectionSatus(), State::MainSection_Booth);
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(PauseMenu::IsPaused);
    EXPECT_FALSE(box->DialogueBoxIsActive()) << "the key asked to quit instead of pausing";
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The mail icon beside the pause button writes to support from the first day, naming it and the entrant due.
TEST_F(BackKeyAndPauseTest, TheBoothsSupportIconMailsTheDayAndTheEntrantDue) {
    ASSERT_NO_FATAL_FAILURE(PlayToAFreshCasualBooth());
    Button* icon = ButtonCalling("SupportIconClickedInsidePlayingGame");
    ASSERT_NE(icon, nullptr);
    Click(*icon);
    const std::string& mail = LinkOpener::LastOpened();
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    EXPECT_NE(mail.find("Day%201%2C%20person%201"), std::string::npos) << mail;
    EXPECT_FALSE(PanelOpen());
}

TEST_F(BackKeyAndPauseTest, BackReachesTheSettingsPanelOnlyWhenOneIsInTheScene) {
    OpenBooth();
    backKey->SetSectionSatus(State::Setting);
    TapKey(KeyCode::Escape);  // no settings panel: nothing
    EXPECT_FALSE(box->DialogueBoxIsActive());

    BuildRoots(R"([{"Name": "SettingsView"},
                   {"Name": "SettingsPanel", "Components": [{"$type": "SettingPanel", "_viewRoot": {"$obj": "SettingsView"}}]}])");
    GameObject* view = GameObject::Find("SettingsView");
    EXPECT_EQ(backKey->SectionSatus(), State::Setting);  // set by the panel when it opens
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(view->activeSelf());
}

TEST_F(BackKeyAndPauseTest, EachStateReachesOnlyItsOwnScreenAndOnlyTheBoothWaitsForAQuestion) {
    OpenGameSceneAt(SectionType::FirstMenuSection);
    MainStoriesPage* stories = MainStoriesPage::GetInstance();
    OtherGamePage* others = OtherGamePage::GetInstance();
    ASSERT_TRUE(stories && others);
    const auto shown = [](const char* name) { return GameObject::Find(name) != nullptr; };
    stories->Show();
    others->Show();  // the later page is in front
    ASSERT_TRUE(shown("StoriesPanel") && shown("OtherGamesPanel"));
    EXPECT_EQ(backKey->SectionSatus(), State::OtherGames);

    box->ShowAlert(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person");
    TapKey(KeyCode::Escape);  // behind a question too, the page in front goes back, and only that one
    EXPECT_FALSE(shown("OtherGamesPanel"));
    EXPECT_TRUE(shown("StoriesPanel"));
    EXPECT_TRUE(box->DialogueBoxIsActive());
    Click(*box->ButtonAt(0));

    // Closing sets no state: the key stays with the other-games page, and a second press hides it again.
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(shown("StoriesPanel"));
    EXPECT_FALSE(box->DialogueBoxIsActive());

    // The settings panel over the stories page takes the key while it is open.
    Transform* panel = sections->FindSection(SectionType::FirstMenuSection)
                           ->SectionObj->transform()
                           .Find("MainMenu/Canvas/SettingPanel");
    ASSERT_NE(panel, nullptr);
    GameObject* settings = &panel->gameObject();
    settings->SetActive(true);
    EXPECT_EQ(backKey->SectionSatus(), State::Setting);
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_TRUE(shown("StoriesPanel"));

    backKey->SetSectionSatus(State::StoryMode);
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(shown("StoriesPanel"));
    EXPECT_FALSE(box->DialogueBoxIsActive());
}

TEST_F(BackKeyAndPauseTest, AStateNoScreenOwnsDoesNothing) {
    OpenBooth();
    backKey->SetSectionSatus(static_cast<State>(55));
    TapKey(KeyCode::Escape);
    backKey->SetSectionSatus(State::Calendar);  // no calendar in this scene yet
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_FALSE(PanelOpen());
}

TEST_F(BackKeyAndPauseTest, ExitFromTheBoothAsksThenReturnsToTheFirstMenuWithTimeRunning) {
    OpenBooth();
    Click(*GameObject::Find("PauseButton")->GetComponent<Button>());
    ASSERT_TRUE(PanelOpen());
    Click(PanelButton("ExitButton"));
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_EQ(BodyText(), "Do you want to leave? Today's progress at the booth will be lost.");
    EXPECT_TRUE(PanelOpen());  // behind the question
    EXPECT_EQ(Time::TimeScale(), 0);
    Click(*box->ButtonAt(1));  // no: only the question goes
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(PauseMenu::IsPaused);

    Click(PanelButton("ExitButton"));
    Click(*box->ButtonAt(0));
    EXPECT_FALSE(PauseMenu::IsPaused);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::FirstMenuSection);
    engine.RunFrames(60);
    EXPECT_TRUE(sections->FindSection(SectionType::FirstMenuSection)->SectionObj->activeSelf());
    EXPECT_FALSE(sections->FindSection(SectionType::MainSection)->SectionObj->activeSelf());
}

TEST_F(BackKeyAndPauseTest, DecorationOverThePausePanelKeepsTheBoothsTimeStopped) {
    OpenBooth();
    Click(*GameObject::Find("PauseButton")->GetComponent<Button>());
    Click(PanelButton("DecorationButton"));
    EXPECT_TRUE(sections->FindSection(SectionType::SkinChooser)->SectionObj->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(PauseMenu::IsPaused);
}

TEST_F(BackKeyAndPauseTest, ResumeNeverBeginsTheDayClockAndRestartsItOnceTheFirstEntrantHas) {
    OpenBooth();
    auto* clock = FindFirstObjectByType<Clock>();
    ASSERT_NE(clock, nullptr);
    pause->PauseMenuBtnClicked();
    pause->ResumeBtnClicked();
    EXPECT_FALSE(clock->IsRunning());  // no entrant yet: the clock waits for him

    clock->Activate();
    clock->BeginClock();
    ASSERT_TRUE(clock->IsRunning());
    pause->PauseMenuBtnClicked();
    pause->DecorationBtnClicked();
    EXPECT_FALSE(clock->IsRunning());
    pause->ResumeBtnClicked();
    EXPECT_TRUE(clock->IsRunning());
}

TEST_F(BackKeyAndPauseTest, ResumeInTheRoomRestoresTimeAndExitOpensTheGameSceneAtItsFirstMenu) {
    engine.Scenes().CreateAndActivate("Room2Scene");
    ASSERT_NE(Build("prefabs/shell/DialogueBox"), nullptr);
    BuildRoots(R"([{"Name": "SceneLoader", "Components": [{"$type": "SceneLoader"}]},
                   {"Name": "BackKey", "Components": [{"$type": "AndroidBackBtnManager"}]},
                   {"$instance": "prefabs/shell/PauseMenu",
                    "Overrides": {"#PauseMenu": {"_sceneLoader": {"$obj": "SceneLoader#SceneLoader"}}}}])");
    Bind();
    pause->PauseMenuBtnClicked();
    pause->ResumeBtnClicked();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(PanelOpen());

    pause->PauseMenuBtnClicked();
    pause->TryExit();
    Click(*box->ButtonAt(0));
    EXPECT_EQ(SceneLoader::PrevSceneName, "Room2Scene");
    EXPECT_EQ(SceneLoader::SceneChangeType, SceneLoader::SceneChange::Exit);
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    EXPECT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::FirstMenuSection);
}

}  // namespace
}  // namespace vk::test
