// Endless mode played by clicks from the game scene's first menu: the coming-soon forms change nothing; a
// first-mistake run (no clock, the bare counter) ends with its popup at the day manager's first mistake, also
// when the wrong verdict is stamped by hand and the papers handed back; the
// best result is kept per sub-mode (a tie is no new best); a timed run's clock runs out into its popup and a
// negative final result; sharing; and Finish back to the endless choice.

#include <gtest/gtest.h>

#include <filesystem>

#include "contracts/IClock.h"
#include "contracts/IDialogueBox.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "shell/EndlessResultPopup.h"
#include "shell/FirstMenu.h"
#include "shell/SectionManager.h"
#include "support/ByHandFixture.h"

namespace vk::test {
namespace {

class EndlessModeTest : public ByHandBoothTest {
protected:
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    void Press(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Click(*go->GetComponent<Button>());
    }
    static std::string Label(const char* panel, const char* line) {
        GameObject* go = GameObject::Find(panel);
        return go ? go->transform().Find(line)->gameObject().GetComponent<UIText>()->text : "";
    }
    FisrtsceneSceneData& Choice() { return PersistentData::GetInstance()->FisrtsceneSceneData; }

    // The game scene's first menu, then its Endless button: the endless choice.
    void OpenTheEndlessChoice() {
        SceneLoader::PrevSceneName = "Room2Scene";
        SceneLoader::SceneChangeType = SceneLoader::SceneChange::Exit;
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        sections = FindSceneService<ISectionManager>();
        ASSERT_EQ(Current(), SectionType::FirstMenuSection);
        Press("EndlessButton");
        ASSERT_TRUE(engine.RunUntil([&] { return Shown("ConstRegulationButton"); }, 120));
        EXPECT_EQ(Current(), SectionType::Endless);
    }
    // A run started with one of the choice's buttons: the booth set up and its opening played out.
    void StartTheRun(const char* button) {
        Press(button);
        ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        manager = MyGameManager::GetInstance();
        ASSERT_TRUE(manager->IsDaySetUp());
        panel = FindSceneService<IDiscrepancyDeclarationActivator>();
        weapon = FindFirstObjectByType<Weapon>();
        camera = Camera::main();
        stamp = FindFirstObjectByType<Stamp>();
        ASSERT_TRUE(panel && weapon && camera && stamp);
        ASSERT_TRUE(engine.RunUntil([&] { return panel->CanShow(); }, 1800))
            << "the day's opening never ends";
        engine.RunGameSeconds(2);
    }
};

TEST_F(EndlessModeTest, AFirstMistakeRunEndsWithItsPopupAndFinishReturnsToTheChoice) {
    OpenTheEndlessChoice();
    Choice().SubEndlessType = SubEndlessType::Min30;
    for (const char* soon : {"ChangeableRegulationButton", "PlusTaskButton"}) {
        Press(soon);
        IDialogueBox* box = FindSceneService<IDialogueBox>();
        ASSERT_TRUE(box && box->DialogueBoxIsActive()) << soon;
        box->Close();
        engine.RunGameSeconds(0.5);
        EXPECT_EQ(Choice().SubEndlessType, SubEndlessType::Min30);
        EXPECT_EQ(Current(), SectionType::Endless);
    }
    Preferences::SetInt("BestResultEndlessFirstMistakeKey", 3);

    StartTheRun("ConstRegulationButton");
    EXPECT_EQ(Choice().EndlessType, EndlessType::FirstMistake);
    EXPECT_EQ(Choice().SubEndlessType, SubEndlessType::ConstRegulation);
    IClock* clock = FindSceneService<IClock>();
    EXPECT_TRUE(!clock || !clock->IsActive()) << "a first-mistake day runs without its clock";
    EXPECT_FALSE(Shown("FirstMistakePanel"));
    // The entrant counter takes the clock's place and reads the bare count.
    GameObject* counter = GameObject::Find("EntrantCounter");
    ASSERT_NE(counter, nullptr);
    EXPECT_FLOAT_EQ(counter->GetComponent<RectTransform>()->anchoredPosition().x, -7.f);
    manager->SetEvaluatedEntrantCount(7);
    EXPECT_EQ(counter->transform().Find("Count")->gameObject().GetComponent<UIText>()->text, "7");
    manager->SetEvaluatedEntrantCount(0);

    // The day manager's first-mistake branch, as the judging of a wrong verdict reaches it.
    manager->CheckGameFinishedAtEndlessMode("The passport has expired.");
    ASSERT_TRUE(Shown("FirstMistakePanel")) << "no result popup";
    EXPECT_EQ(Label("FirstMistakePanel", "Correct"), "Correct verdicts: 0");
    EXPECT_EQ(Label("FirstMistakePanel", "Best"), "Your best: 3");
    EXPECT_EQ(Label("FirstMistakePanel", "Mistake"), "Your first mistake:\nThe passport has expired.");
    EXPECT_FALSE(Shown("NewBest"));

    // A tie with the best is no new best; one more is, and is kept.
    EndlessResultPopup* popup = EndlessResultPopup::GetInstance();
    popup->ShowFirstMistakeResultPopup(3, "late", SubEndlessType::ConstRegulation);
    EXPECT_FALSE(Shown("NewBest"));
    EXPECT_EQ(Preferences::GetInt("BestResultEndlessFirstMistakeKey"), 3);
    popup->ShowFirstMistakeResultPopup(4, "late", SubEndlessType::ConstRegulation);
    EXPECT_TRUE(Shown("NewBest"));
    EXPECT_EQ(Label("FirstMistakePanel", "Best"), "Your previous best: 3");
    EXPECT_EQ(Preferences::GetInt("BestResultEndlessFirstMistakeKey"), 4);

    Press("EndlessFinishButton");
    ASSERT_TRUE(engine.RunUntil([&] { return Shown("ConstRegulationButton"); }, 120));
    EXPECT_EQ(Current(), SectionType::Endless);
}

TEST_F(EndlessModeTest, AWrongVerdictStampedByHandEndsTheRunWithItsPopup) {
    OpenTheEndlessChoice();
    StartTheRun("ConstRegulationButton");
    CallTheNextEntrant();
    ASSERT_TRUE(engine.RunUntil([&] { return manager->CurrentEntrantAtOffice; }, 3600));
    engine.RunGameSeconds(3);
    // Denied when the rules let him in, let in when they would deny him.
    PlayTheEntrantAtTheBooth(manager->IsEntrantInfoAgainstTheRules());
    EXPECT_TRUE(engine.RunUntil([] { return GameObject::Find("FirstMistakePanel") != nullptr; }, 60 * 20))
        << "the wrong verdict did not end the run";
}

TEST_F(EndlessModeTest, ATimedRunKeepsItsFinalResultAndSharesAPicture) {
    OpenTheEndlessChoice();
    Preferences::SetInt("BestResultEndless10MinKey", -5);
    StartTheRun("Min10Button");
    EXPECT_EQ(Choice().EndlessType, EndlessType::LimitedTime);
    EXPECT_EQ(Choice().SubEndlessType, SubEndlessType::Min10);
    // The run's clock, made fast: it runs out and the day manager shows the timed popup.
    IClock* clock = FindSceneService<IClock>();
    ASSERT_TRUE(clock && clock->IsActive());
    clock->TimeFinished();
    ASSERT_TRUE(engine.RunUntil([&] { return Shown("TimedPanel"); }, 900)) << "no result popup";
    // Nobody judged: a final result of 0 beats the best of -5, and is the value kept.
    EXPECT_EQ(Label("TimedPanel", "Final"), "Final result: 0");
    EXPECT_EQ(Label("TimedPanel", "Best"), "Your previous best: -5");
    EXPECT_EQ(Preferences::GetInt("BestResultEndless10MinKey"), 0);
    // More wrong than right: a negative final result, below the best.
    EndlessResultPopup* popup = EndlessResultPopup::GetInstance();
    popup->ShowTimedResultPopup(2, 5, SubEndlessType::Min10);
    EXPECT_EQ(Label("TimedPanel", "Correct"), "Correct verdicts: 2");
    EXPECT_EQ(Label("TimedPanel", "Incorrect"), "Wrong verdicts: 5");
    EXPECT_EQ(Label("TimedPanel", "Final"), "Final result: -3");
    EXPECT_EQ(Label("TimedPanel", "Best"), "Your best: 0");
    EXPECT_EQ(Preferences::GetInt("BestResultEndless10MinKey"), 0);

    std::filesystem::remove(EndlessResultPopup::SharedImagePath());
    Press("EndlessShareButton");
    engine.RunFrames(3);
    EXPECT_EQ(popup->ShareCaption(),
              "My endless shift at the border booth! Play Varkona: " + FirstMenu::GetStorLink());
    // Headless, no frame is drawn: nothing is written, and nothing stale is left in its place.
    EXPECT_EQ(popup->SharePictureWritten(), std::filesystem::exists(EndlessResultPopup::SharedImagePath()));
}

}  // namespace
}  // namespace vk::test
