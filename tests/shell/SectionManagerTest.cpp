// The game scene's sections, loaded from resources/scenes/GameScene.json: the first section chosen by the
// scene the player came from, changes behind the fade (timing, the callback, the section-changed event),
// overlapping changes, and the persistent services the scene makes sure of.

#include <gtest/gtest.h>

#include <string>

#include "core/DatabaseSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/ui/Image.h"
#include "shell/AndroidBackBtnManager.h"
#include "shell/DialogueBox.h"
#include "shell/SectionManager.h"
#include "support/ExpectLogError.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Loads the game scene under a chosen previous scene name and checks which section object is
// active, both right after the load and while a change plays out. The previous scene and change
// type are set as static state before the load, and the saved choice and the day store must be
// filled before the load that is to read them. Changes are then stepped frame by frame, so the
// expected frame counts depend on the fade's speed. The helpers read the scene through the manager
// fetched by the latest load.
class SectionManagerTest : public ShellTest {
protected:
    // Opens the game scene as if the player came from `previousScene`.
    void OpenGameScene(const std::string& previousScene,
                       SceneLoader::SceneChange change = SceneLoader::SceneChange::Normal) {
        // Both statics must be set before the load starts, since the scene picks its first section
        // from them while it opens.
        SceneLoader::PrevSceneName = previousScene;
        SceneLoader::SceneChangeType = change;
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        // Fetched again after each load, because several tests open the scene more than once.
        manager = SectionManager::GetInstance();
        ASSERT_NE(manager, nullptr);
    }
    // The section found is dereferenced unchecked, so the scene must have one of the given type.
    GameObject* SectionObject(SectionType type) { return manager->FindSection(type)->SectionObj.Get(); }
    // The kinds of section whose objects are shown.
    std::vector<SectionType> Shown() {
        std::vector<SectionType> out;
        // Walks the enum by value up to Endless; a kind placed after Endless would go unnoticed
        // here. Kinds without a section or an object are skipped.
        for (int i = 0; i <= static_cast<int>(SectionType::Endless); ++i)
            if (const Section* s = manager->FindSection(static_cast<SectionType>(i));
                s && s->SectionObj && s->SectionObj->activeSelf())
                out.push_back(s->SectionType);
        return out;
    }
    // Gives -1 when there is no fade image, a value outside the alpha range, so a missing fade
    // cannot pass for a transparent one.
    float FadeAlpha() {
        return GameObject::Find("FadeImage") ? GameObject::Find("FadeImage")->GetComponent<Image>()->color.a
                                             : -1;
    }
    bool Fading() { return GameObject::Find("FadeCanvas") != nullptr; }
    FisrtsceneSceneData& Choice() { return PersistentData::GetInstance()->FisrtsceneSceneData; }
    DatabaseSystem& Store() {
        return *engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    }

    SectionManager* manager = nullptr;
};

TEST_F(SectionManagerTest, TheGameSceneAsTheFirstSceneOfTheRunOpensTheDaySelectionAndMakesTheRunsServices) {
    OpenGameScene("");
    EXPECT_EQ(manager->CurrentSection()->SectionType, SectionType::DaySelectionSection);
    EXPECT_EQ(manager->PreviousSection(), nullptr);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::DaySelectionSection});
    EXPECT_FALSE(Fading());  // the first section is shown at once
    EXPECT_NE(DialogueBox::GetInstance(), nullptr);
    EXPECT_EQ(FindSceneService<IDialogueBox>(), DialogueBox::GetInstance());
    EXPECT_EQ(FindSceneService<ISectionManager>(), manager);
}

TEST_F(SectionManagerTest, TheMenuChoiceOfTheFirstScenePicksTheFirstSection) {
    struct Row {
        FirstMenuChosenSection choice;
        SectionType first;
    };
    for (Row row : {Row{FirstMenuChosenSection::Casual, SectionType::DaySelectionSection},
                    Row{FirstMenuChosenSection::MainStories, SectionType::DaySelectionSection},
                    Row{FirstMenuChosenSection::Decoration, SectionType::SkinChooser},
                    Row{FirstMenuChosenSection::Endless, SectionType::Endless}}) {
        SCOPED_TRACE(static_cast<int>(row.choice));
        OpenGameScene("");
        // The choice is reached through the PersistentData instance, so a first load comes before
        // it; the second load is the one that acts on the choice.
        Choice().SetChosenSection(row.choice);
        OpenGameScene("FirstScene");
        EXPECT_EQ(Shown(), std::vector<SectionType>{row.first});
        EXPECT_FALSE(Fading());
    }
}

TEST_F(SectionManagerTest, AfterTheLoadingSceneTheNextDayOpensAtItsNewspaperOrCasuallyAtTheWalkToWork) {
    OpenGameScene("");
    // Days 1, 2 and 3 are stored as finished before the reload, which is why DayNumber comes out
    // as 3 below.
    for (int day = 1; day <= 3; ++day) ASSERT_TRUE(Store().Write("DayPartFinished", "1", day, 0));
    Choice().SetChosenSection(FirstMenuChosenSection::MainStories);
    Choice().MainStoryName = MainStoryName::Ristova;
    OpenGameScene("LoadingScene");
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 3);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::NewspaperSection});

    Choice().SetChosenSection(FirstMenuChosenSection::Casual);
    OpenGameScene("LoadingScene");
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 0);  // no casual day saved
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::WalkToWorkCasual});
}

TEST_F(SectionManagerTest, LeavingTheInterrogationRoomThroughItsExitOpensTheFirstMenu) {
    OpenGameScene("");
    OpenGameScene("Room2Scene", SceneLoader::SceneChange::Exit);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::FirstMenuSection});
    // The menu set itself up: its main panel is open and the back key asks to quit.
    engine.RunFrames(1);
    EXPECT_TRUE(GameObject::Find("MainPanel"));
    EXPECT_EQ(AndroidBackBtnManager::GetInstance()->SectionSatus(),
              AndroidBackBtnManager::SectionState::FirstMenu);
}

// A previous scene name with no rule of its own selects nothing, so callers of CurrentSection must
// expect null.
TEST_F(SectionManagerTest, AnyOtherSceneLeavesEverySectionHidden) {
    OpenGameScene("SomeOtherScene");
    EXPECT_EQ(manager->CurrentSection(), nullptr);
    EXPECT_TRUE(Shown().empty());
}

// Records what the section-changed channel carried.
struct ChangeRecorder : IGameEventListenerT<GameObject*> {
    void OnEventRaised(GameObject* sender, GameObject*& value) override {
        ++raised;
        // The parameter hides the field of the same name, hence the explicit this.
        this->sender = sender;
        payload = value;
    }
    int raised = 0;
    GameObject* sender = nullptr;
    GameObject* payload = nullptr;
};

TEST_F(SectionManagerTest, AChangeDarkensForAThirdOfASecondSwapsAndBrightensAgain) {
    OpenGameScene("");
    ChangeRecorder recorder;
    auto* changed = engine.Assets().Load<ObjectGameEvent>("data/shell/SectionChangedEvent");
    changed->AddListener(&recorder);
    // Both flags start false, so a callback that is never called fails the test too.
    bool callbackSawNewRecord = false;
    bool callbackSawHiddenObject = false;
    manager->ChangeSection(SectionType::MainSection, [&] {
        callbackSawNewRecord = manager->CurrentSection()->SectionType == SectionType::MainSection;
        callbackSawHiddenObject = !SectionObject(SectionType::MainSection)->activeSelf();
    });
    // Removed before any frame runs: the one event counted was therefore raised inside
    // ChangeSection itself. The recorder lives on the stack, so it must not stay registered past
    // the test.
    changed->RemoveListener(&recorder);
    EXPECT_EQ(recorder.raised, 1);  // at once, not after the fade
    EXPECT_EQ(recorder.sender, &manager->gameObject());
    EXPECT_EQ(recorder.payload, &manager->gameObject());
    // Still no frame has run, so the callback was also called within ChangeSection, when the
    // current section was already the new one but its object was not yet active.
    EXPECT_TRUE(callbackSawNewRecord);
    EXPECT_TRUE(callbackSawHiddenObject);
    EXPECT_EQ(manager->PreviousSection()->SectionType, SectionType::DaySelectionSection);
    EXPECT_TRUE(Fading());

    // 3 alpha units a second: 20 frames to black, the swap, 20 frames back.
    engine.RunFrames(10);
    // At 60 frames a second each frame adds 3 / 60 = 0.05, so 10 frames give 0.5; the tolerance
    // allows about one frame either way.
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.06f);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::DaySelectionSection});
    // 10 + 11 = 21 frames, one past the 20 that reach black, so the swap has happened.
    engine.RunFrames(11);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::MainSection});
    // 43 frames in total, a few more than the 40 of both halves, after which the fade canvas is
    // gone.
    engine.RunFrames(22);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::MainSection});
}

TEST_F(SectionManagerTest, AChangeStartedDuringAFadeEndsWithOnlyTheFinalSectionShown) {
    // the test's bare mode has neither apartments nor costs of living for the result section
    ExpectLogError noApartments{"Result: the mode has no apartments"};
    ExpectLogError noCosts{"Result: the mode has no costs of living"};
    OpenGameScene("");
    manager->ChangeSection(SectionType::NewspaperSection);
    // 8 frames bring the fade to about 0.4, well before the swap at 20, so the newspaper is still
    // waiting when the second change arrives.
    engine.RunFrames(8);
    manager->ChangeSection(SectionType::MainSection);
    engine.RunFrames(60);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::MainSection});
    EXPECT_FALSE(Fading());

    // Also when the second change comes after the first one's swap.
    manager->ChangeSection(SectionType::ResultSection);
    // 25 frames are 5 past the swap: the result section is already active and the screen is
    // brightening, so the second change has to hide it again.
    engine.RunFrames(25);
    manager->ChangeSection(SectionType::FirstMenuSection);
    engine.RunFrames(80);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::FirstMenuSection});
}

TEST_F(SectionManagerTest, NoGameTimeNoFade) {
    OpenGameScene("");
    manager->ChangeSection(SectionType::MainSection);
    Time::SetTimeScale(0);
    // 120 frames would be enough for nearly three whole fades, yet nothing swaps, because the fade
    // advances by scaled game time.
    engine.RunFrames(120);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::DaySelectionSection});
    // The halted change is kept, not dropped: once time runs again it finishes without another
    // call to ChangeSection.
    Time::SetTimeScale(1);
    engine.RunFrames(60);
    EXPECT_EQ(Shown(), std::vector<SectionType>{SectionType::MainSection});
}

}  // namespace
}  // namespace vk::test
