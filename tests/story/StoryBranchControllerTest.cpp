// The calendar of resources/prefabs/sections/DaySelectionSection.json in the real game scene, played headless
// with scripted clicks: the day to play from the save store, the story lines, a played day's brief result
// and its replay, the reset, the casual calendar, the back key and the one-time cloud-progress restore.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <tuple>

#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "contracts/IFW_SignInApi.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/DatabaseSystem.h"
#include "core/GameConfig.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "story/DayObjectActivator.h"
#include "story/StoryBranchController.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"
#include "support/RecordingDialogueBox.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Stands in for the sign-in service with a state the test picks freely. The string is handed back
// unchanged, so even an empty state can be tried.
class FakeSignIn : public Component, public IFW_SignInApi {
public:
    std::string SignInState() const override { return state; }
    std::string state;
};

// Stands in for the progress download and answers nothing by itself. Init only counts the call and
// keeps the callback, so a test can look at the calendar while the reply is still awaited and then
// deliver the reply by calling pending.
class FakeProgressDownload : public Component, public IFW_GameProgressGetProgressApi {
public:
    void Init(FinishAction finishAction) override {
        ++requests;
        pending = std::move(finishAction);
    }
    // Counts the calls of Init, which is how the tests prove that a fetch was made once or not at
    // all.
    int requests = 0;
    // Holds the callback of the latest Init only; a further Init would replace it. It is empty
    // until the first request, so tests assert the request count before they call it.
    FinishAction pending;
};

// Drives the calendar as a player would. A test usually calls OpenGameScene, then Choose and
// SaveDays, then ShowCalendarOf, in that order: the scene supplies the services the helpers look
// up, the choice decides where records go, and only a reopened calendar takes in what was saved.
class StoryBranchControllerTest : public ShellTest {
protected:
    // The game scene opened as the first scene of the run: the calendar is the first section.
    void OpenGameScene() {
        SceneLoader::PrevSceneName = "";
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        calendar = FindFirstObjectByType<StoryBranchController>();
        ASSERT_NE(calendar, nullptr);
        sections = FindSceneService<ISectionManager>();
        ASSERT_NE(sections, nullptr);
        // The calendar's own workings are tried on main stories of a full thirty, twenty and twelve days,
        // whatever number of days their content ships today.
        for (StoryDaysCount& story : calendar->_storyDaysCountList) {
            // The entries are changed by reference in the live calendar, which has already been
            // opened once by the scene load. The new counts therefore show only after the calendar
            // is opened again, as ShowCalendarOf does.
            if (story.MainStoryName == MainStoryName::Ristova) story.Count = 30;
            if (story.MainStoryName == MainStoryName::TessuqeVirus) story.Count = 20;
            if (story.MainStoryName == MainStoryName::StraitofKelvora) story.Count = 12;
        }
    }
    // The menu's choice, as the save store and the calendar read it.
    void Choose(bool casual, MainStoryName story = MainStoryName::Ristova) {
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                       : FirstMenuChosenSection::MainStories);
        choice.MainStoryName = casual ? MainStoryName::Casual : story;
    }
    // The menu's choice, then the calendar opened afresh.
    void ShowCalendarOf(bool casual, MainStoryName story = MainStoryName::Ristova) {
        Choose(casual, story);
        // The calendar is already active after the scene load, so it is switched off first to make
        // the second call a real opening that reads the choice and the records anew.
        calendar->gameObject().SetActive(false);
        calendar->gameObject().SetActive(true);
    }
    // Saved start records of days 1..count on a line of the chosen mode; day d starts with 100 + d.
    void SaveDays(int count, int line) {
        IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
        for (int day = 1; day <= count; ++day) {
            assets->Load(0, line);
            assets->SaveDayPart1(day, line);
            std::string record = Store().Read(IPlayerAssetManager::PlayerAssetKey, day, line);
            // The pattern needs exactly one space after the colon and also accepts a negative
            // amount. If the record were written in another form, the text would stay as it was
            // and the money checks of the tests would no longer identify the record.
            record = std::regex_replace(record, std::regex(R"("Money": -?[0-9]+)"),
                                        "\"Money\": " + std::to_string(100 + day));
            // The arguments are key, value, day and line, with the value before the day, whereas
            // Read takes the key, day and line.
            Store().Write(IPlayerAssetManager::PlayerAssetKey, record, day, line);
        }
    }
    DatabaseSystem& Store() {
        return *engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    }
    int Line() { return engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value; }
    // The day number counts from 0, so the button labelled "3" stands for day 2. Record numbers
    // use the same count: record 2 is the state at the start of day index 2.
    int Day() { return engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value; }
    // Looks below the calendar only and gives null for a path that does not exist. Shown copes
    // with that null; the helpers that dereference the result need a path that is there.
    GameObject* Find(const std::string& path) {
        Transform* t = calendar->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Takes a 0-based index into the calendar's buttons; at() throws for an index outside the list
    // instead of reading past its end.
    GameObject* DayButton(int index) {
        return &calendar->Buttons().at(static_cast<std::size_t>(index))->gameObject();
    }
    Color DayColor(int index) { return DayButton(index)->GetComponent<Image>()->color; }
    std::string DayLabel(int index) { return DayButton(index)->GetComponentInChildren<UIText>()->text; }
    // The scroll position of the days: 0 with the first row at the top, growing as later rows are
    // brought up. One row is 275, so 275 puts day index 6 first.
    float PanelY() {
        return Find("Canvas/Viewport/DayPanel")->GetComponent<RectTransform>()->anchoredPosition().y;
    }
    // Asks for activeInHierarchy, so an object under a switched-off parent counts as not shown
    // even if its own flag is on.
    bool Shown(const std::string& path) { return Find(path) && Find(path)->activeInHierarchy(); }
    void ClickDay(int index) { Click(*DayButton(index)->GetComponent<Button>()); }
    // Turns the mouse wheel over the days: positive shows the rows above.
    void ScrollDays(float rows) {
        const Vector2 at = ScreenCenter(*Find("Canvas/Viewport")->GetComponent<RectTransform>());
        script.MoveAt(Time::FrameCount() + 1, at);
        script.WheelAt(Time::FrameCount() + 2, {0, rows * StoryBranchController::RowHeight / 40});
        engine.RunFrames(4);
    }
    void ClickPath(const std::string& path) { Click(*Find(path)->GetComponent<Button>()); }
    // Waits out a section change's fade.
    void RunFade() { engine.RunGameSeconds(1.0); }
    SectionType CurrentSection() { return sections->CurrentSection()->SectionType; }

    // Found in the scene by OpenGameScene and not owned here; null before that. Loading the scene
    // again makes a new calendar, so the pointer has to be looked up again after each load.
    StoryBranchController* calendar = nullptr;
    ISectionManager* sections = nullptr;
    // Made when the fixture is constructed, after the ShellTest base and before a test body opens
    // a scene, so the box is already there when the calendar first asks a question.
    RecordingDialogueBox* box = RecordingDialogueBox::Make();
};

TEST_F(StoryBranchControllerTest, TheFirstStartShowsOneLineWhoseFirstDayIsTheOneToPlay) {
    OpenGameScene();
    ShowCalendarOf(false, MainStoryName::Ristova);
    EXPECT_EQ(Line(), 0);
    // The value has two readings: the number of days played and the 0-based index of the day to
    // play. With no records both are 0, so the first button is the current one.
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 0);
    EXPECT_TRUE(Shown("Canvas/Tab0"));
    for (int i = 1; i < StoryBranchController::MaxStoryBranchCount; ++i)
        EXPECT_FALSE(Shown("Canvas/Tab" + std::to_string(i)));
    EXPECT_TRUE(Shown("Canvas/AddStoryLine"));
    EXPECT_EQ(Find("Canvas/Tab0")->GetComponent<Image>()->color, calendar->_currentTabColor);

    EXPECT_EQ(DayColor(0), calendar->Buttons()[0]->_currentDayColor);
    EXPECT_EQ(DayButton(0)->GetComponent<Image>()->sprite, "sprites/screens#day_current");
    EXPECT_EQ(DayLabel(0), "1");
    EXPECT_EQ(DayButton(1)->GetComponent<Image>()->sprite, "sprites/screens#day_locked");
    EXPECT_EQ(DayButton(1)->GetComponentInChildren<UIText>()->color.a,
              DaySelectionButton::InactiveLabelAlpha);
    EXPECT_EQ(DayLabel(29), "30");
    EXPECT_EQ(PanelY(), 0);
    EXPECT_FALSE(Shown("Canvas/BriefResult"));
    EXPECT_FALSE(Shown("Canvas/LoadingCloud"));

    // A day ahead does nothing.
    ClickDay(3);
    EXPECT_EQ(CurrentSection(), SectionType::DaySelectionSection);
    // Checked along with the section, because a click on an open day would store its index; here 3
    // would show up if the locked button had reacted.
    EXPECT_EQ(Day(), 0);
}

// The row of the day to play comes into view under the row before it: the days just played stay on screen
// with their ticks, the day to play has its own face (no tick), the days ahead are locked.
TEST_F(StoryBranchControllerTest, TheDayToPlayAndTheDaysJustPlayedAreInViewWithTheirMarks) {
    OpenGameScene();
    struct Case {
        bool casual;
        // The number of records saved, and the index of the day to play that should follow from
        // it.
        int records, current;
        float y;
        int firstShown;  // 0-based index of the first day on screen
    };
    // The days stand in rows of six with two rows in view. With 5 records the current index 5 is
    // in row 0, and with 6 it is in row 1 under row 0, so neither scrolls. With 12 or 13 it is in
    // row 2, so row 1 goes to the top: y is 275 and the first day shown is index 6.
    for (const Case& c : {Case{false, 5, 5, 0, 0}, Case{false, 6, 6, 0, 0}, Case{false, 12, 12, 275, 6},
                          Case{true, 0, 0, 0, 0}, Case{true, 6, 6, 0, 0}, Case{true, 13, 13, 275, 6}}) {
        SCOPED_TRACE(testing::Message() << (c.casual ? "casual " : "story ") << c.records);
        const int line = c.casual ? StoryBranchController::CasualStoryLine : 0;
        // The cases share one story line and one casual line, so the records of the case before
        // are cleared first. Without this a case could pass or fail on days it did not save.
        Store().DeleteBranchById(line);
        Choose(c.casual);
        SaveDays(c.records, line);
        ShowCalendarOf(c.casual);
        engine.RunFrames(2);
        EXPECT_EQ(calendar->LastDayPlayedCompletely, c.current);
        EXPECT_EQ(PanelY(), c.y);

        // Layout is brought up to date before world rectangles are read; otherwise they could
        // still describe the panel before it was scrolled.
        Canvas::ForceUpdateCanvases();
        const Rect view = Find("Canvas/Viewport")->GetComponent<RectTransform>()->worldRect();
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE(i);
            const Rect day = DayButton(i)->GetComponent<RectTransform>()->worldRect();
            // A day is in view only if its lower and upper edges both lie inside the viewport.
            // Half a unit of slack absorbs float rounding at the edges without letting a partly
            // hidden row pass.
            const bool inView = day.y >= view.y - 0.5f && day.max().y <= view.max().y + 0.5f;
            EXPECT_EQ(inView, i >= c.firstShown && i < c.firstShown + 12);
            EXPECT_EQ(DayLabel(i), std::to_string(i + 1));
            const std::string sprite = DayButton(i)->GetComponent<Image>()->sprite;
            const char* expected = i < c.current    ? "sprites/screens#day_done"
                                   : i == c.current ? "sprites/screens#day_current"
                                                    : "sprites/screens#day_locked";
            EXPECT_EQ(sprite, expected);
        }
        EXPECT_EQ(DayColor(c.current), calendar->Buttons()[0]->_currentDayColor);
        // With nothing played there is no day before the current one, and index -1 would be out of
        // range.
        if (c.current > 0) {
            EXPECT_EQ(DayColor(c.current - 1), Color::White());
        }
    }
}

TEST_F(StoryBranchControllerTest, AStoryCalendarOpensOnItsFirstLineAndShowsOnlyTheStorysDays) {
    OpenGameScene();
    engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 3;
    ShowCalendarOf(false, MainStoryName::TessuqeVirus);
    EXPECT_EQ(Line(), 0);
    // A story of 20 days uses indexes 0 to 19. The remaining buttons exist but are switched off,
    // so both sides of the boundary are checked.
    EXPECT_TRUE(DayButton(19)->activeSelf());
    EXPECT_FALSE(DayButton(20)->activeSelf());
    EXPECT_FALSE(DayButton(29)->activeSelf());

    // Every day of the story played: no button is the day to play.
    SaveDays(20, 0);
    ShowCalendarOf(false, MainStoryName::TessuqeVirus);
    // The value equals the number of days in the story, one past its last index, so it matches no
    // visible button.
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(DayColor(i), Color::White()) << i;
}

TEST_F(StoryBranchControllerTest, TheCasualCalendarUsesItsOwnLineAndTheFirstTab) {
    OpenGameScene();
    Choose(true);
    SaveDays(2, StoryBranchController::CasualStoryLine);
    ShowCalendarOf(true);
    EXPECT_EQ(Line(), StoryBranchController::CasualStoryLine);
    EXPECT_EQ(Find("Canvas/Tab0")->GetComponent<Image>()->color, calendar->_currentTabColor);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(DayButton(i)->activeSelf()) << i;
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 2);

    // Two records make index 2 the day to play, so this click starts the day directly without a
    // brief result.
    ClickDay(2);
    EXPECT_EQ(Day(), 2);
    EXPECT_EQ(CurrentSection(), SectionType::WalkToWorkCasual);
    // The day's assets are the state saved when day 1 ended.
    EXPECT_EQ(FindSceneService<IPlayerAssetManager>()->SavingMoney(), 102);
    RunFade();
    EXPECT_FALSE(calendar->gameObject().activeSelf());
}

TEST_F(StoryBranchControllerTest, TheFirstDayOpensTheIntroductionAndLaterStoryDaysTheNewspaper) {
    OpenGameScene();
    ShowCalendarOf(false, MainStoryName::Ristova);
    ClickDay(0);
    EXPECT_EQ(CurrentSection(), SectionType::IntroductionSection);

    RunFade();
    SaveDays(1, 0);
    // Here the calendar is reopened through a section change, as in play, and not by
    // ShowCalendarOf. It must still notice the record saved while it was closed, which makes index
    // 1 the day to play.
    sections->ChangeSection(SectionType::DaySelectionSection);
    RunFade();
    ASSERT_TRUE(calendar->gameObject().activeSelf());
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 1);
    ClickDay(1);
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(CurrentSection(), SectionType::NewspaperSection);
}

TEST_F(StoryBranchControllerTest, AStoryLineIsAddedUpToFiveAndStartsEmpty) {
    // Four stored lines have the indexes 0 to 3, so the line added below gets index 4 and its tab
    // is Tab4. The count is stored before the scene loads, so the calendar finds it on its first
    // opening.
    Preferences::SetInt(StoryBranchController::CurrentStoryBranchCountKey, 4);
    OpenGameScene();
    Choose(false);
    SaveDays(3, 0);
    ShowCalendarOf(false, MainStoryName::Ristova);
    EXPECT_TRUE(Shown("Canvas/Tab3"));
    EXPECT_FALSE(Shown("Canvas/Tab4"));
    ClickPath("Canvas/AddStoryLine");
    EXPECT_TRUE(Shown("Canvas/Tab4"));
    EXPECT_FALSE(Shown("Canvas/AddStoryLine"));
    EXPECT_EQ(Preferences::GetInt(StoryBranchController::CurrentStoryBranchCountKey), 5);
    EXPECT_EQ(Line(), 4);
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 0);
    EXPECT_EQ(Find("Canvas/Tab4")->GetComponent<Image>()->color, calendar->_currentTabColor);
    EXPECT_EQ(Find("Canvas/Tab0")->GetComponent<Image>()->color, calendar->_normalTabColor);

    // Five lines: nothing more is added.
    calendar->AddNewBranch();
    EXPECT_EQ(Preferences::GetInt(StoryBranchController::CurrentStoryBranchCountKey), 5);
    EXPECT_EQ(Line(), 4);

    // A tab shows its own line's days.
    ClickPath("Canvas/Tab0");
    EXPECT_EQ(Line(), 0);
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 3);
}

TEST_F(StoryBranchControllerTest, ReplayingAPlayedDayDeletesTheLaterDaysAndStartsFromItsOwnRecord) {
    OpenGameScene();
    Choose(false);
    SaveDays(12, 0);
    ShowCalendarOf(false, MainStoryName::Ristova);
    EXPECT_EQ(PanelY(), 275);
    // Twelve records scroll row 0 above the viewport. A click at the place of the hidden button
    // must not reach it, so the brief result stays closed until the wheel brings the row back.
    ClickDay(2);  // scrolled out of sight
    EXPECT_FALSE(Shown("Canvas/BriefResult"));
    ScrollDays(1);
    EXPECT_EQ(PanelY(), 0);
    ClickDay(2);
    EXPECT_EQ(Day(), 2);
    EXPECT_EQ(CurrentSection(), SectionType::DaySelectionSection);
    ASSERT_TRUE(Shown("Canvas/BriefResult"));
    // The popup shows the state saved when the day ended (the start record of day 3).
    EXPECT_EQ(Find("Canvas/BriefResult/Panel/Savings")->GetComponent<UIText>()->text, "Savings: 103");
    // Members and class are compared with what the asset manager holds at that moment, since
    // SaveDays fixes only the money. The savings line above is what pins down the record, 103
    // being record 3.
    EXPECT_EQ(
        Find("Canvas/BriefResult/Panel/Members")->GetComponent<UIText>()->text,
        "Family alive: " + std::to_string(FindSceneService<IPlayerAssetManager>()->GetLivingMembersCount()));
    EXPECT_EQ(
        Find("Canvas/BriefResult/Panel/Class")->GetComponent<UIText>()->text,
        "Apartment class: " + std::to_string(FindSceneService<IPlayerAssetManager>()->ApartmentClassId()));

    ClickPath("Canvas/BriefResult/Panel/PlayAgain");
    ASSERT_TRUE(box->open);
    EXPECT_EQ(box->shown.back().body, "UI/next_days_data_will_be_deleted");
    ASSERT_EQ(box->shown.back().buttons.size(), 2u);
    EXPECT_EQ(box->shown.back().buttons[1].TextKey, "UI/cancel");
    box->Press(0);  // "UI/sure"

    // Record 2 is the start of the replayed day and has to survive, while records 3 to 12 come
    // from days that will be played differently. Loading record 2 then brings the savings from the
    // 103 of the popup back to 102.
    for (int day = 3; day <= 12; ++day) EXPECT_TRUE(Store().Read(day, 0).empty()) << day;
    EXPECT_FALSE(Store().Read(2, 0).empty());
    EXPECT_EQ(CurrentSection(), SectionType::NewspaperSection);
    EXPECT_EQ(FindSceneService<IPlayerAssetManager>()->SavingMoney(), 102);
}

TEST_F(StoryBranchControllerTest, AClosedBriefResultLeavesTheDayToPlayWithItsOwnState) {
    OpenGameScene();
    Choose(false);
    SaveDays(4, 0);
    ShowCalendarOf(false, MainStoryName::Ristova);
    ClickDay(1);
    // Opening the brief result of day 1 loads record 2 into the live assets, and closing it leaves
    // the calendar open. Starting day 4 must therefore load record 4; if the popup's state were
    // kept, the later check would see 102 and not 104.
    EXPECT_EQ(FindSceneService<IPlayerAssetManager>()->SavingMoney(), 102);
    ClickPath("Canvas/BriefResult/Panel/Close");
    EXPECT_FALSE(Shown("Canvas/BriefResult"));
    ClickDay(4);
    EXPECT_EQ(Day(), 4);
    EXPECT_EQ(FindSceneService<IPlayerAssetManager>()->SavingMoney(), 104);
    EXPECT_FALSE(Store().Read(4, 0).empty());
    EXPECT_EQ(CurrentSection(), SectionType::NewspaperSection);
}

TEST_F(StoryBranchControllerTest, ResettingALineAsksThenDeletesItsDays) {
    OpenGameScene();
    Choose(false);
    SaveDays(3, 0);
    // A second line with its own records shows that the reset is limited to the line on screen.
    SaveDays(2, 1);
    ShowCalendarOf(false, MainStoryName::Ristova);
    ClickPath("Canvas/ResetDays");
    ASSERT_TRUE(box->open);
    EXPECT_EQ(box->shown.back().title, "UI/ALERT");
    EXPECT_EQ(box->shown.back().body, "UI/want_reset_game");
    box->Press(1);  // no
    // An empty read means that there is no record, so a non-empty one proves that refusing kept
    // the days.
    EXPECT_FALSE(Store().Read(1, 0).empty());
    ClickPath("Canvas/ResetDays");
    box->Press(0);  // yes
    EXPECT_TRUE(Store().Read(1, 0).empty());
    EXPECT_FALSE(Store().Read(1, 1).empty());  // another line keeps its days
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 0);
    EXPECT_EQ(DayColor(0), calendar->Buttons()[0]->_currentDayColor);
}

TEST_F(StoryBranchControllerTest, WithTheInterrogationRoomTheDayToPlayNeedsBothPartsOfTheLastDay) {
    GameConfig& config = *GameConfig::GetInstance();
    // Set before the scene opens, so the calendar never works with the other setting during this
    // test.
    config.InterrogationRoomIsComingAfterDays = true;
    OpenGameScene();
    Choose(false);
    SaveDays(3, 0);
    ShowCalendarOf(false, MainStoryName::Ristova);
    // Record 3 holds only the booth part of day 2: day 2 is still to finish.
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 2);
    Store().Write("DayPartFinished", "2", 3, 0);
    ShowCalendarOf(false, MainStoryName::Ristova);
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 3);
    // The configuration is one shared instance, so the flag is put back for whatever reads it
    // next.
    config.InterrogationRoomIsComingAfterDays = false;
}

TEST_F(StoryBranchControllerTest, TheBackKeyOnTheCalendarOpensTheFirstMenu) {
    OpenGameScene();
    ShowCalendarOf(true);
    ASSERT_NE(FindSceneService<IAndroidBackBtnManager>(), nullptr);
    // The back key acts on the state this manager holds, so the state is checked before the key
    // press; a failure then shows whether the state or the key handling is at fault.
    EXPECT_EQ(FindSceneService<IAndroidBackBtnManager>()->SectionSatus(),
              IAndroidBackBtnManager::SectionState::Calendar);
    TapKey(KeyCode::Escape);
    EXPECT_EQ(CurrentSection(), SectionType::FirstMenuSection);
}

TEST_F(StoryBranchControllerTest, ACasualPlayerFromTheMenuPicksTheFirstDayAndWalksToWork) {
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    engine.Scenes().LoadSceneAsync("FirstScene");
    // The menu comes up some time after the load starts, so the test waits for the button itself
    // and not for the end of the scene load.
    ASSERT_TRUE(engine.RunUntil([&] { return GameObject::Find("CasualButton") != nullptr; }, 400));
    Click(*GameObject::Find("CasualButton")->GetComponent<Button>());
    ASSERT_TRUE(engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "GameScene"; }, 120));
    engine.RunFrames(2);
    // This test arrives through the menu and does not call OpenGameScene, so it has to fill the
    // fixture's pointers itself before Line, ClickDay and CurrentSection can be used. The choice
    // of casual mode comes from the click, not from Choose.
    calendar = FindFirstObjectByType<StoryBranchController>();
    sections = FindSceneService<ISectionManager>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(CurrentSection(), SectionType::DaySelectionSection);
    EXPECT_EQ(Line(), StoryBranchController::CasualStoryLine);

    ClickDay(0);
    EXPECT_EQ(CurrentSection(), SectionType::IntroductionSection);
    RunFade();
    // Each click turns one page of the introduction, and the third leaves it. The fade is waited
    // out first so that the button can be clicked.
    for (int page = 0; page < 3; ++page) Click(*GameObject::Find("Right")->GetComponent<Button>());
    EXPECT_EQ(CurrentSection(), SectionType::WalkToWorkCasual);
    EXPECT_EQ(Day(), 0);
}

// Adds the online services to the calendar tests. SetUpServices has to run before OpenGameScene,
// because the request for cloud progress is sent while the scene opens.
class CloudProgressTest : public StoryBranchControllerTest {
protected:
    void SetUpServices(const std::string& signInState, bool firstOpen) {
        GameObject* services = GameObject::Create("OnlineServices");
        signIn = services->AddComponent<FakeSignIn>();
        signIn->state = signInState;
        prefs = services->AddComponent<FakePlayerPrefs>();
        prefs->firstOpen = firstOpen;
        download = services->AddComponent<FakeProgressDownload>();
        // Loading the game scene would otherwise remove the services with the scene they were
        // created in, and the calendar would find none.
        KeepAcrossScenes(*services);
    }
    // Writes a file straight into the save folder, past the save store, so a test can plant names
    // and contents the store would not write itself. Story records are named with story, day and
    // line, as in Ristova_day1_sl0.txt; casual ones have no story in front.
    static void Touch(const std::string& name, const std::string& text = "{}") {
        ASSERT_TRUE(Files::WriteAllText(Paths::PersistentFolder() / name, text));
    }
    static bool Exists(const std::string& name) { return Files::Exists(Paths::PersistentFolder() / name); }

    FakeSignIn* signIn = nullptr;
    FakePlayerPrefs* prefs = nullptr;
    FakeProgressDownload* download = nullptr;
};

TEST_F(CloudProgressTest, AnAccountOnTheFirstStartReplacesEveryLocalDayWithTheServicesDays) {
    ::vk::test::ExpectLogError provoked0{
        "[Calendar] the cloud day record of TessuqeVirus names day 0; it is not"};
    SetUpServices(IFW_SignInApi::SignInStatus_Login, true);
    for (const char* name : {"day1_sl99.txt", "Ristova_day1_sl0.txt", "ristova_day2_sl3.txt",
                             "TessuqeVirus_day1_sl0.txt", "notes.txt"})
        Touch(name);
    OpenGameScene();  // the base story's calendar
    ASSERT_EQ(download->requests, 1);
    // Already true although no reply has come: it tells that the fetch was started, which is what
    // stops a second request when the calendar is opened again.
    EXPECT_TRUE(calendar->CloudProgressLoaded());
    EXPECT_TRUE(Shown("Canvas/LoadingCloud"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LoadProgress, ThisIsFirstOpen"));

    // Calendar opened again while the reply is awaited: no second request.
    ShowCalendarOf(false, MainStoryName::Ristova);
    EXPECT_EQ(download->requests, 1);
    EXPECT_FALSE(Shown("Canvas/LoadingCloud"));

    RootGameProgressGetProgress reply;
    reply.success = true;
    auto entry = [](const char* world, int level, const char* text) {
        ResultGameProgressGetProgress r;
        r.world_type = world;
        r.level = level;
        r.meta_data = text;
        return r;
    };
    // Kept in one variable because the restored file is later compared with it character for
    // character: the text must reach the disk unchanged.
    const std::string day = R"({"$type": "Dictionary<string,string>", "DayPartFinished": "1"})";
    reply.result = {entry("Casual", 1, day.c_str()), entry("Ristova", 1, day.c_str()),
                    entry("Ristova", 2, day.c_str()), entry("Nowhere", 3, day.c_str()),
                    entry("TessuqeVirus", 0, day.c_str())};
    // Runs the calendar's handler at once, inside this call. The reply is a local passed by
    // pointer, and it lives for as long as the handler needs it here.
    download->pending(&reply);

    EXPECT_FALSE(Exists("ristova_day2_sl3.txt"));
    // Its only cloud record names day 0 and is refused, but the local day still goes, since other
    // records of the reply are usable.
    EXPECT_FALSE(Exists("TessuqeVirus_day1_sl0.txt"));
    // Does not have the name of a day record, so the clearing passes it by.
    EXPECT_TRUE(Exists("notes.txt"));
    EXPECT_TRUE(Exists("day1_sl99.txt"));
    EXPECT_EQ(*Files::ReadAllText(Paths::PersistentFolder() / "Ristova_day2_sl0.txt"), day);
    // The record of an unknown story had level 3; this shows that it was not stored under the
    // current story instead.
    EXPECT_FALSE(Exists("Ristova_day3_sl0.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_FALSE(Shown("Canvas/LoadingCloud"));
    // The calendar is built again from the restored days.
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 2);
}

TEST_F(CloudProgressTest, AFailedReplyRestoresNothingAndOnlyRebuildsTheCalendar) {
    SetUpServices(IFW_SignInApi::SignInStatus_NewMemberShip, true);
    // A record without any day entries is enough to count as a played day here, because the
    // interrogation room is off and only the presence of the record matters.
    Touch("Ristova_day1_sl0.txt", R"({"$type": "Dictionary<string,string>"})");
    OpenGameScene();
    ShowCalendarOf(false, MainStoryName::Ristova);
    ASSERT_EQ(download->requests, 1);
    // A null reply is how a failed download arrives. It must still take down the loading display
    // and leave the local files in place.
    download->pending(nullptr);
    EXPECT_TRUE(Exists("Ristova_day1_sl0.txt"));
    EXPECT_FALSE(Shown("Canvas/LoadingCloud"));
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 1);
}

TEST_F(CloudProgressTest, AGoodReplyWithoutAUsableRecordDeletesNoLocalDay) {
    ::vk::test::ExpectLogError unusable{"it is not restored"};
    SetUpServices(IFW_SignInApi::SignInStatus_Login, true);
    Touch("Ristova_day1_sl0.txt", R"({"$type": "Dictionary<string,string>"})");
    Touch("day1_sl99.txt");
    OpenGameScene();
    ShowCalendarOf(false, MainStoryName::Ristova);
    ASSERT_EQ(download->requests, 1);
    RootGameProgressGetProgress reply;
    reply.success = true;
    // Each record is unusable for a different reason: day 0, an unknown story, empty text, JSON
    // that is an array and not an object, and JSON that is cut off. The reply itself reports
    // success, so only the check of its records can save the local days.
    for (auto [world, level, text] :
         {std::tuple{"Ristova", 0, "{}"}, std::tuple{"Nowhere", 2, "{}"}, std::tuple{"Casual", 3, ""},
          std::tuple{"Ristova", 2, "[1, 2]"}, std::tuple{"Casual", 4, "{\"cut off"}}) {
        ResultGameProgressGetProgress r;
        r.world_type = world;
        r.level = level;
        r.meta_data = text;
        reply.result.push_back(r);
    }
    download->pending(&reply);
    // Local days are deleted only once at least one cloud record can be restored; a single good
    // record in the list would change this result.
    EXPECT_TRUE(Exists("Ristova_day1_sl0.txt"));
    EXPECT_TRUE(Exists("day1_sl99.txt"));
    EXPECT_EQ(calendar->LastDayPlayedCompletely, 1);
}

TEST_F(CloudProgressTest, NothingIsFetchedForANewPlayerALaterStartOrWithoutSignIn) {
    struct Case {
        const char* state;
        bool firstOpen;
    };
    // Each case fails one condition. The first two are first starts with a state that has no
    // account to fetch from, and the last is signed in but not on its first start. A fetch needs
    // both conditions.
    for (const Case& c : {Case{"register", true}, Case{"", true}, Case{"login", false}}) {
        SCOPED_TRACE(std::string(c.state) + (c.firstOpen ? " first" : " later"));
        // The services outlive scene loads, so those of the case before are removed at once. Left
        // in place, they could be found instead of the new ones, and the case would run on the old
        // state.
        if (GameObject* old = GameObject::Find("OnlineServices")) Object::DestroyImmediate(old);
        SetUpServices(c.state, c.firstOpen);
        OpenGameScene();
        ShowCalendarOf(false, MainStoryName::Ristova);
        EXPECT_EQ(download->requests, 0);
        EXPECT_FALSE(calendar->CloudProgressLoaded());
    }
}

TEST(DayObjectActivatorTest, ShowsTheObjectOfTheDayWhileEnabled) {
    Engine engine;
    IntVariable day;
    day.Value = 2;
    GameObject* holder = GameObject::Create("Holder");
    // The holder is off while the component is added and its fields are filled. Otherwise the
    // activator would be enabled with no day variable and an empty list.
    holder->SetActive(false);
    GameObject* first = GameObject::Create("First");
    GameObject* third = GameObject::Create("Third");
    first->SetActive(false);
    third->SetActive(false);
    auto* activator = holder->AddComponent<DayObjectActivator>();
    activator->_currentDayNumber = &day;
    // Pairs a 0-based day with its object; day 1 has no entry. With the variable at 2, enabling
    // the holder shows the second entry.
    activator->_listData = {{0, first}, {2, third}};
    holder->SetActive(true);
    EXPECT_TRUE(third->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    // Disabled on another day: that day's object goes, the one shown stays.
    day.Value = 0;
    // Switched on by hand, so the next check can tell that disabling the holder turned it off. The
    // activator looks up the day afresh at that moment and does not remember which object it
    // showed.
    first->SetActive(true);
    holder->SetActive(false);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(third->activeSelf());
    // No entry has day 7, so the lookup gives null and enabling has to cope with finding nothing
    // to show.
    day.Value = 7;
    holder->SetActive(true);
    EXPECT_EQ(activator->FindDayObject(), nullptr);
}

}  // namespace
}  // namespace vk::test
