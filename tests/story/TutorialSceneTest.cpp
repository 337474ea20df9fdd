// The first casual day's lessons in the booth section as the game scene builds it: once the day opening
// outside has ended the player is led, step after step and with his own pointer, to touch the one-page
// letter, open the microphone panel, call the first entrant, take his passport onto the desk and open the
// stamp; the skip button ends the chain. While a step runs the booth refuses what does not belong to it.

#include <gtest/gtest.h>

#include <set>

#include "booth/MyGameManager.h"
#include "contracts/ITutorialController.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DocumentController.h"
#include "desk/DragManager.h"
#include "desk/MainDocumentItem.h"
#include "desk/Stamp.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "story/OutsideLocationWindow.h"
#include "story/Tutorial.h"
#include "story/TutorialController.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

class TutorialSceneTest : public OutsideTest {
protected:
    void Open(int day) {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
        DayNumber()->Value = day;
        Prefab* section = engine.Assets().Load<Prefab>("prefabs/sections/MainSection");
        ASSERT_NE(section, nullptr);
        booth = section->Instantiate();
        tutorial = TutorialController::GetInstance();
        drag = DragManager::GetInstance();
        panel = DiscrepancyDeclarationActivator::GetInstance();
        stamp = booth->GetComponentInChildren<Stamp>();
        window = booth->GetComponentInChildren<OutsideLocationWindow>();
        ASSERT_TRUE(tutorial && drag && panel && stamp && window);
        boothCamera = booth->transform().Find("Desk/BoothCamera")->gameObject().GetComponent<Camera>();
        ASSERT_NE(boothCamera, nullptr);
        RunUntil([&] { return window->DayOpeningDone(); });
    }
    GameObject& At(const std::string& path) const {
        Transform* t = booth->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : *booth;
    }
    Vector2 Screen(Vector3 world) const {
        const Vector3 s = boothCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Click(Vector2 screen) {
        script.ClickAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(3);
    }
    void Tap(const GameObject& target) { Click(Screen(target.transform().position())); }
    // A click in the middle of what is drawn of it.
    void TapDrawn(const GameObject& target) { Click(Screen(RendererBounds(target).center)); }
    void ClickUI(const std::string& path) {
        Canvas::ForceUpdateCanvases();
        Click(At(path).GetComponent<RectTransform>()->worldRect().center());
    }
    // A drag of the pointer from one world point to another over some frames.
    void Drag(Vector3 from, Vector3 to, int steps = 12) {
        std::vector<Vector2> path;
        for (int i = 0; i <= steps; ++i) path.push_back(Screen(from + (to - from) * (float(i) / steps)));
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(steps + 3);
    }
    bool RunUntilStep(TutorialType kind, float seconds = 3) {
        return engine.RunUntil([&] { return ITutorialController::RunningTutorialType() == kind; },
                               static_cast<int>(seconds * 60));
    }
    // The passport's form under a desk point, when in view.
    GameObject* Passport(const std::string& point) const {
        for (MainDocumentItem* paper : At("Desk/Points/" + point).GetComponentsInChildren<MainDocumentItem>())
            if (paper->DocumentType() == DocumentType::Passport) {
                const float y = paper->transform().position().y;
                if (y >= -1 && y <= 11) return &paper->gameObject();
            }
        return nullptr;
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    RecordingRenderer recorder;
    RenderSystem render{engine, &recorder};
    GameObject* booth = nullptr;
    TutorialController* tutorial = nullptr;
    DragManager* drag = nullptr;
    DiscrepancyDeclarationActivator* panel = nullptr;
    Stamp* stamp = nullptr;
    OutsideLocationWindow* window = nullptr;
    Camera* boothCamera = nullptr;
};

TEST_F(TutorialSceneTest, TheFirstCasualDayLeadsThePlayerFromTheLetterToTheStampUntilHeSkipsTheRest) {
    Open(0);
    ASSERT_TRUE(RunUntilStep(TutorialType::RegulationPaper1PageCasual));
    const TutorialCommonObjects& dim = tutorial->CommonObjectsOfScene();
    EXPECT_TRUE(dim.OpacityDailyLetter->activeSelf());
    EXPECT_FALSE(dim.OpacityRightSide->activeSelf());
    EXPECT_FALSE(drag->DragActivation());
    GameObject& fullPaper = At("RegulationLetter/DeskSpot/RegulationLetter_opened/FullPaperButton");
    ASSERT_TRUE(fullPaper.activeInHierarchy());
    // The microphone does not open the panel while the letter's step runs.
    TapDrawn(At("DeclarationPanel/Microphone"));
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());
    Tap(fullPaper);
    EXPECT_FALSE(fullPaper.activeSelf());
    EXPECT_TRUE(drag->DragActivation());
    EXPECT_FALSE(dim.OpacityDailyLetter->activeSelf());

    ASSERT_TRUE(RunUntilStep(TutorialType::TouchMicrophone));
    EXPECT_TRUE(dim.OpacityLeftSide->activeSelf());
    TapDrawn(At("DeclarationPanel/Microphone"));
    ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());

    ASSERT_TRUE(RunUntilStep(TutorialType::NextPersonButton));
    ClickUI("DeclarationPanel/Canvas/Panel/Background");
    EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());  // only the next-person button closes it now
    ClickUI("DeclarationPanel/Canvas/Panel/Layouts/Layout1/NextButton");
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());

    // The drag step waits for the passport: until the entrant has handed over his papers nothing shows.
    ASSERT_TRUE(RunUntilStep(TutorialType::DragDocToTheRight));
    engine.RunGameSeconds(1);
    Tutorial* step = tutorial->CurTutorialStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->HandCursor(), nullptr);
    // The entrant at the booth lays his papers on the counter, as the booth day does once he stands there.
    GameObject* entrant = MyGameManager::GetInstance()->CurrentEntrantObj();
    ASSERT_NE(entrant, nullptr);
    auto* papers = entrant->GetComponent<DocumentController>();
    ASSERT_NE(papers, nullptr);
    papers->PutDocuments();
    engine.RunGameSeconds(1);  // they slide in; the step sees the passport within 0.75 s
    GameObject* onCounter = Passport("SmallDeskPoint");
    ASSERT_NE(onCounter, nullptr);
    ASSERT_NE(step->HandCursor(), nullptr);
    GameObject* hint = onCounter->GetComponent<MainDocumentItem>()->TutorialParent.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeSelf());
    Drag(onCounter->transform().position(), At("Tutorial/Points/RightTargetPoint").transform().position());
    engine.RunGameSeconds(0.8f);
    ASSERT_NE(Passport("RightDeskPoint"), nullptr);
    EXPECT_FALSE(hint->activeSelf());

    // The stamp: opened by its handle, which pulses in a dimmed booth with the stamp bar left white.
    ASSERT_TRUE(RunUntilStep(TutorialType::OpenStamp));
    EXPECT_FALSE(stamp->StampIsOpen());
    EXPECT_TRUE(dim.OpacityLeftSide->activeSelf());
    EXPECT_EQ(dim.StampBodySR->color(), Color::White());
    EXPECT_EQ(dim.OutsideArrowOpenSR->color().r, 0.4f);
    Tap(At("Desk/Stamp/stamp1"));
    engine.RunGameSeconds(0.6f);
    EXPECT_TRUE(stamp->StampIsOpen());

    // The skip button ends the chain on the next step: nothing is dimmed and no step runs any more.
    ASSERT_TRUE(RunUntilStep(TutorialType::PressAnyStampButton));
    GameObject& skip = At("BoothControls/Canvas/SkipTutorial");
    ASSERT_TRUE(skip.activeInHierarchy());
    ClickUI("BoothControls/Canvas/SkipTutorial");
    engine.RunGameSeconds(0.5f);
    EXPECT_FALSE(tutorial->ChainRunning());
    EXPECT_EQ(ITutorialController::RunningTutorialType(), TutorialType::None);
    EXPECT_FALSE(dim.OpacityLeftSide->activeSelf());
    EXPECT_TRUE(drag->DragActivation());
    EXPECT_FALSE(skip.activeSelf());
}

// What the booth draws, by object and colour (places left out: the outside view moves on its own).
std::multiset<std::string> DrawnLook(const RecordingRenderer& recorder) {
    std::multiset<std::string> look;
    for (const DrawRecord& r : recorder.records())
        look.insert(r.object + " " + std::to_string(r.color.r) + " " + std::to_string(r.color.g) + " " +
                    std::to_string(r.color.b) + " " + std::to_string(r.color.a));
    return look;
}

TEST_F(TutorialSceneTest, SkippingTheFirstStepBringsThePlainBoothBackAtOnce) {
    Open(0);
    engine.RunFrames(1);
    const std::multiset<std::string> plain = DrawnLook(recorder);  // the chain starts a second later
    ASSERT_TRUE(RunUntilStep(TutorialType::RegulationPaper1PageCasual));
    engine.RunGameSeconds(0.3f);
    ASSERT_NE(DrawnLook(recorder), plain);
    ClickUI("BoothControls/Canvas/SkipTutorial");
    EXPECT_EQ(ITutorialController::RunningTutorialType(), TutorialType::None);
    EXPECT_EQ(DrawnLook(recorder), plain);
    EXPECT_FALSE(At("RegulationLetter/DeskSpot/RegulationLetter_opened/FullPaperButton").activeSelf());
    EXPECT_TRUE(drag->DragActivation());
    // The microphone answers the player again.
    TapDrawn(At("DeclarationPanel/Microphone"));
    EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());
}

// The steps one by one on a day without a chain of its own (casual day index 1), built as the chain builds
// them, with the first entrant's papers on the counter.
class TutorialStepTest : public TutorialSceneTest {
protected:
    void SetUp() override {
        CallTheFirstEntrant();
        if (HasFatalFailure()) return;
        papers->PutDocuments();
        engine.RunGameSeconds(1);
        ASSERT_NE(Passport("SmallDeskPoint"), nullptr);
    }
    void CallTheFirstEntrant() {
        Open(1);
        ASSERT_FALSE(tutorial->ChainRunning());
        MyGameManager::GetInstance()->CallNextEntrant(false);
        GameObject* entrant = MyGameManager::GetInstance()->CurrentEntrantObj();
        ASSERT_NE(entrant, nullptr);
        papers = entrant->GetComponent<DocumentController>();
        ASSERT_NE(papers, nullptr);
    }
    Tutorial* Start(TutorialType kind, DocumentType paper = DocumentType::Passport) {
        TutorialData data;
        data.TutorialType = kind;
        data.DocumentType = paper;
        return tutorial->InitAndStartTutorial(data);
    }
    void ToTheDesk() {
        Drag(Passport("SmallDeskPoint")->transform().position(),
             At("Tutorial/Points/RightTargetPoint").transform().position());
        engine.RunGameSeconds(0.3f);
        ASSERT_NE(Passport("RightDeskPoint"), nullptr);
    }

    DocumentController* papers = nullptr;
};

TEST_F(TutorialStepTest, DraggingAPaperThatAlreadyLiesOnTheDeskFinishesAtOnceWithoutACursor) {
    ToTheDesk();
    Ref<Tutorial> step(Start(TutorialType::DragDocToTheRight));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->TutorialState(), TutorialStatus::Finished);
    EXPECT_EQ(step->HandCursor(), nullptr);
    engine.RunFrames(1);
    EXPECT_FALSE(step);
}

// The entrant at the counter, his papers not yet handed over.
class TutorialBeforeThePapersTest : public TutorialStepTest {
protected:
    void SetUp() override { CallTheFirstEntrant(); }
};

TEST_F(TutorialBeforeThePapersTest, APassportTakenAcrossBetweenTheStepsTwoLooksFinishesTheDragStep) {
    Ref<Tutorial> step(Start(TutorialType::DragDocToTheRight));
    ASSERT_TRUE(step);
    ASSERT_EQ(step->TutorialState(), TutorialStatus::Started);
    // The passport lands on the counter and a quick hand takes it onto the desk at once, well within the
    // 0.75 s until the step looks at the counter again: it never sees it there.
    papers->PutDocuments();
    engine.RunGameSeconds(0.25f);
    ToTheDesk();
    engine.RunGameSeconds(2);
    EXPECT_FALSE(step) << "the step waits for ever for a passport that already lies on the desk";
}

TEST_F(TutorialStepTest, HandingBackFollowsTheFormInSightAndAPaperLyingNowhereFinishesAtOnce) {
    ToTheDesk();
    GameObject* onDesk = Passport("RightDeskPoint");
    Ref<Tutorial> step(Start(TutorialType::DragDocToTheEntrant));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->CursorStart(), &onDesk->transform());
    ASSERT_NE(step->HandCursor(), nullptr);
    EXPECT_TRUE(onDesk->GetComponent<MainDocumentItem>()->TutorialParent->activeSelf());
    // The player takes it back onto the counter: within 0.75 s the next cursor move starts there.
    Drag(onDesk->transform().position(), Vector3{4.5f, 2.5f, 0});
    GameObject* onCounter = Passport("SmallDeskPoint");
    ASSERT_NE(onCounter, nullptr);
    engine.RunGameSeconds(0.8f);
    EXPECT_EQ(step->CursorStart(), &onCounter->transform());
    step->FinishTutorial();
    EXPECT_FALSE(onCounter->GetComponent<MainDocumentItem>()->TutorialParent->activeSelf());
    engine.RunFrames(1);

    // A paper the entrant never brought: nothing to show, the step is over at once.
    Ref<Tutorial> none(Start(TutorialType::DragDocToTheEntrant, DocumentType::WorkPass));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->TutorialState(), TutorialStatus::Finished);
    EXPECT_EQ(none->HandCursor(), nullptr);
}

TEST_F(TutorialStepTest, HandingBackAnItemWithAFormMissingStartsTheCursorAtTheDeskPoint) {
    TutorialData data;
    data.TutorialType = TutorialType::DragDocToTheEntrant;
    data.IsItem = true;
    data.ItemName = "NoSuchItem";
    Ref<Tutorial> step(tutorial->InitAndStartTutorial(data));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->TutorialState(), TutorialStatus::Started);
    EXPECT_EQ(step->CursorStart(), &At("Desk/Points/RightDeskPoint").transform());
    EXPECT_NE(step->HandCursor(), nullptr);
    step->FinishTutorial();
}

TEST_F(TutorialStepTest, TheStampStepClosesAnOpenStampFirstAndTheStampButtonsPulseOnThePassport) {
    stamp->OpenStamp();
    engine.RunGameSeconds(0.6f);
    ASSERT_TRUE(stamp->StampIsOpen());
    Ref<Tutorial> open(Start(TutorialType::OpenStamp));
    ASSERT_TRUE(open);
    engine.RunGameSeconds(0.6f);
    EXPECT_FALSE(stamp->StampIsOpen());
    EXPECT_TRUE(At("Tutorial/Highlights/OpenStamp").activeSelf());
    open->FinishTutorial();
    EXPECT_FALSE(At("Tutorial/Highlights/OpenStamp").activeSelf());
    engine.RunFrames(1);

    ToTheDesk();
    Ref<Tutorial> press(Start(TutorialType::PressAnyStampButton));
    ASSERT_TRUE(press);
    EXPECT_TRUE(At("Tutorial/Highlights/PressAnyStampButton").activeSelf());
    press->FinishTutorial();
    EXPECT_FALSE(At("Tutorial/Highlights/PressAnyStampButton").activeSelf());
    EXPECT_FALSE(At("Tutorial/Highlights/PressAnyStampButton/Approve").activeSelf());
}

// A letter of one page cannot be leafed to its end: a step that would wait for the last page waits for a tap
// on the letter instead, framed and told as such.
TEST_F(TutorialStepTest, ALetterStepOnAOnePageLetterIsFinishedByATapOnTheLetter) {
    Ref<Tutorial> step(Start(TutorialType::RegulationPaper));
    ASSERT_TRUE(step);
    ASSERT_NE(tutorial->CurTutorialData(), nullptr);
    EXPECT_EQ(tutorial->CurTutorialData()->TutorialType, TutorialType::RegulationPaper1PageCasual);
    ASSERT_NE(tutorial->Instruction(), nullptr);
    EXPECT_EQ(tutorial->Instruction()->_key, "tutorial/instruction/regulation_letter_one_page");
    GameObject& fullPaper = At("RegulationLetter/DeskSpot/RegulationLetter_opened/FullPaperButton");
    ASSERT_TRUE(fullPaper.activeInHierarchy());
    Tap(fullPaper);
    EXPECT_FALSE(step) << "the step is still waiting";
    EXPECT_FALSE(fullPaper.activeSelf());
}

// The pulse gives its alpha to one sprite a frame: with the stamp step's rings (its two buttons and the two
// outlines under them), each ring's alpha moves on every fourth frame at most.
TEST_F(TutorialStepTest, APulseGivesItsAlphaToOneSpriteAFrame) {
    Ref<Tutorial> step(Start(TutorialType::PressAnyStampButton));
    ASSERT_TRUE(step);
    auto* deny = At("Tutorial/Highlights/PressAnyStampButton/Deny").GetComponent<SpriteRenderer>();
    ASSERT_NE(deny, nullptr);
    ASSERT_EQ(At("Tutorial/Highlights/PressAnyStampButton").transform().childCount(), 4);
    float last = deny->color().a;
    std::vector<int> changedAt;
    for (int frame = 0; frame < 40; ++frame) {
        engine.RunFrames(1);
        if (deny->color().a != last) changedAt.push_back(frame);
        last = deny->color().a;
    }
    ASSERT_GE(changedAt.size(), 8u);
    for (std::size_t i = 1; i < changedAt.size(); ++i)
        EXPECT_GE(changedAt[i] - changedAt[i - 1], 4) << "frame " << changedAt[i];
    step->FinishTutorial();
}

}  // namespace
}  // namespace vk::test
