// Every first day's lessons, and the lesson of the main story's fingerprint day, played to their end in the
// real game scene, as a new player plays them: he reads the instruction the booth shows, clicks what the step
// frames (or drags along the path its hand cursor shows) and never presses the skip button. The entrant comes
// by himself and hands his papers over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/ITutorialController.h"
#include "contracts/PassportVerificationData.h"
#include "core/LocalizationSystem.h"
#include "desk/MainDocumentItem.h"
#include "desk/Stamp.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "story/Tutorial.h"
#include "story/TutorialController.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

// Plays one day's tutorial chain per parameter set through scripted mouse input in the full booth
// scene. The test body opens the booth, waits for the chain, then loops: it reads the kind of the
// running step, checks the instruction, lets one large switch perform the click or drag that kind
// needs, and waits for the step object to disappear. The kinds met on the way are collected in
// order and finally compared with the list the controller holds for that story and day. The
// helpers all read the controller pointer, so it has to be set before the first of them is called.
struct ChainCase {
    const char* name;
    MainStoryName story;
    // Zero-based index of the day, matched against DayTutorial::Day; cases that leave it out play
    // the first day.
    int day = 0;
};

class TutorialChainsTest : public BoothDayTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    // Scripted input takes flat screen points, so the depth of the projected point is dropped.
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The click is booked for the coming frame, so it does nothing until frames run; the three
    // frames here carry it out before the caller looks at the result.
    void ClickWorld(Vector3 world) {
        script.ClickAt(Time::FrameCount() + 1, OnScreen(world));
        engine.RunFrames(3);
    }
    // The path has steps + 1 points, both ends included: with 14 steps i / 14 runs from 0 to 1
    // over 15 points. The 18 frames that follow leave three to spare for the release. The cast to
    // float matters, since integer division would keep every point but the last at the start.
    void DragWorld(Vector3 from, Vector3 to, int steps = 14) {
        std::vector<Vector2> path;
        for (int i = 0; i <= steps; ++i) path.push_back(OnScreen(from + (to - from) * (float(i) / steps)));
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(steps + 4);
    }
    // A function that returns a reference cannot use ASSERT, so a wrong path is recorded as a
    // failure and the controller's own transform stands in, which avoids a null dereference.
    Transform& Under(const std::string& path) const {
        Transform* t = tutorial->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? *t : tutorial->transform();
    }
    // Where a step's frame is drawn.
    Bounds Frame(const std::string& highlight) const { return RendererBounds(Under(highlight).gameObject()); }
    // The form of a paper that is in view.
    MainDocumentItem* InView(DocumentType kind) const {
        // Several papers of one kind may exist at once; the first whose height lies from -1 to 11,
        // both included, is taken, and null means none is in view.
        for (MainDocumentItem* paper : FindObjectsByType<MainDocumentItem>())
            if (paper->DocumentType() == kind) {
                const float y = paper->transform().position().y;
                if (y >= -1 && y <= 11) return paper;
            }
        return nullptr;
    }
    // Looks the key up under Casual for every case, story days included.
    std::string Localized(const std::string& key) const {
        return LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Casual, key);
    }

    // The player does what the running step asks, the way its frame shows.
    void DoTheStep(TutorialType kind) {
        // An ASSERT in here leaves only this function, so the caller has to ask for a fatal
        // failure afterwards.
        switch (kind) {
            case TutorialType::RegulationPaper1PageCasual:
                ClickWorld(Frame("Highlights/RegulationPaper1PageCasual").center);
                break;
            case TutorialType::TouchMicrophone: {
                // The frame's upper half: the head of the microphone answers as well as its foot.
                const Bounds frame = Frame("Highlights/TouchMicrophone/Ring");
                // Extents are half sizes, so half of them is a quarter of the full height: a frame
                // 4 high is clicked 1 above its centre.
                ClickWorld(frame.center + Vector3{0, frame.extents.y * 0.5f, 0});
                break;
            }
            case TutorialType::NextPersonButton: {
                RectTransform* hint = nullptr;
                // The object name alone does not settle which hint is meant, so it must also be
                // active and sit directly under NextButton.
                for (RectTransform* rt : FindObjectsByType<RectTransform>())
                    if (rt->gameObject().name() == "TutorialHint" && rt->gameObject().activeInHierarchy() &&
                        rt->transform().parent()->gameObject().name() == "NextButton")
                        hint = rt;
                ASSERT_NE(hint, nullptr) << "the next-person button shows no frame";
                // Brings the layout up to date first, because the rectangle's centre is used
                // directly as the click position.
                Canvas::ForceUpdateCanvases();
                script.ClickAt(Time::FrameCount() + 1, hint->worldRect().center());
                engine.RunFrames(3);
                break;
            }
            case TutorialType::DragDocToTheRight: {
                // The entrant walks in and hands his papers over; the step then frames the paper it names.
                Ref<Tutorial> step(tutorial->CurTutorialStep());
                const TutorialData* data = tutorial->CurTutorialData();
                ASSERT_NE(data, nullptr);
                ASSERT_TRUE(engine.RunUntil([&] { return !step || step->HandCursor() != nullptr; }, 60 * 60))
                    << "the papers never come";
                ASSERT_TRUE(step) << "the step ended before the player moved the paper";
                MainDocumentItem* paper = InView(data->DocumentType);
                ASSERT_NE(paper, nullptr) << EnumName(data->DocumentType);
                ASSERT_TRUE(paper->TutorialParent && paper->TutorialParent->activeInHierarchy());
                // The frame lies on the paper it names, and the hand starts there.
                const Bounds frame = RendererBounds(*paper->TutorialParent);
                const Bounds form = RendererBounds(paper->gameObject());
                EXPECT_TRUE(form.Contains(frame.center)) << "the frame is not on the paper";
                // The hand may be as far from the paper's position as half the form's diagonal
                // plus 0.5: half sizes of 3 and 4 with no depth allow less than 5.5.
                EXPECT_LT(
                    (step->HandCursor()->transform().position() - paper->transform().position()).Magnitude(),
                    form.extents.Magnitude() + 0.5f)
                    << "the hand does not start from the paper";
                // Where the paper shows: other papers may lie over part of it.
                DragWorld(GrabPoint(paper->gameObject()), Under("Points/RightTargetPoint").position());
                break;
            }
            case TutorialType::OpenStamp:
                ClickWorld(Frame("Highlights/OpenStamp/Handle").center);
                engine.RunGameSeconds(0.6f);
                break;
            case TutorialType::PressAnyStampButton: {
                // As the instruction says: the passport's page under the stamp's outline, then green.
                MainDocumentItem* passport = InView(DocumentType::Passport);
                ASSERT_NE(passport, nullptr);
                Stamp* stamp = FindFirstObjectByType<Stamp>();
                ASSERT_NE(stamp, nullptr);
                Transform* place = passport->transform().Find("StampPlace");
                ASSERT_NE(place, nullptr);
                // The drag takes the page by its stamp place, so that spot ends up under the
                // outline; this has to come before the press on Approve.
                DragWorld(place->position(), stamp->MarkBounds(true).center);
                ClickWorld(Frame("Highlights/PressAnyStampButton/Approve").center);
                engine.RunGameSeconds(1.5f);
                break;
            }
            case TutorialType::FingerPrintButton:
            case TutorialType::ScanButton: {
                // The tool's button slides in at the right edge once the passport lies on the desk.
                Transform* at =
                    tutorial->transform().Find("Instruction/Canvas/" + std::string(EnumName(kind)));
                // A missing child gives a null frame here, which the next assertion reports
                // instead of a crash.
                RectTransform* frame = at ? at->gameObject().GetComponent<RectTransform>() : nullptr;
                ASSERT_TRUE(frame && frame->gameObject().activeInHierarchy()) << "the button shows no frame";
                // Reading the rectangle while the button still slides would give a place it has
                // left by the time of the click.
                engine.RunGameSeconds(0.5f);
                Canvas::ForceUpdateCanvases();
                script.ClickAt(Time::FrameCount() + 1, frame->worldRect().center());
                engine.RunFrames(3);
                break;
            }
            case TutorialType::DragDocToTheEntrant: {
                const TutorialData* data = tutorial->CurTutorialData();
                ASSERT_NE(data, nullptr);
                MainDocumentItem* paper = InView(data->DocumentType);
                ASSERT_NE(paper, nullptr) << EnumName(data->DocumentType);
                ASSERT_TRUE(paper->TutorialParent && paper->TutorialParent->activeInHierarchy());
                DragWorld(RendererBounds(*paper->TutorialParent).center,
                          Under("Points/EntrantPoint").position());
                break;
            }
            default:
                // A kind without a case fails at once under its own name rather than as a step
                // that never finishes.
                FAIL() << "no way to play a " << EnumName(kind) << " step";
        }
    }

    TutorialController* tutorial = nullptr;
};

TEST_P(TutorialChainsTest, TheDaysChainIsFinishedByClickingWhatEachStepFramesAndShowsWhatToDo) {
    OpenBooth(GetParam().story, GetParam().day);
    tutorial = TutorialController::GetInstance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return tutorial->ChainRunning(); }, 600))
        << "no chain on day index " << GetParam().day;
    // The verdict is read from this asset later, right after the stamp step.
    auto* verdict =
        dynamic_cast<PassportVerificationData*>(engine.Assets().Load("data/booth/PassportVerificationData"));
    ASSERT_NE(verdict, nullptr);

    std::vector<TutorialType> played;
    // Held as a reference that empties on destruction, which is how the end of the test sees him
    // leave.
    Ref<GameObject> firstEntrant;
    bool approved = false;
    while (tutorial->ChainRunning()) {
        // Between two steps the chain still runs but the kind is None, so the wait ends on either
        // the next step or the end of the chain. None after it therefore means there is nothing
        // left to play.
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                return !tutorial->ChainRunning() ||
                       ITutorialController::RunningTutorialType() != TutorialType::None;
            },
            600));
        const TutorialType kind = ITutorialController::RunningTutorialType();
        if (kind == TutorialType::None) break;
        SCOPED_TRACE(EnumName(kind));
        played.push_back(kind);
        // Taken before the input, since the player's action may already finish and destroy the
        // step.
        Ref<Tutorial> step(tutorial->CurTutorialStep());

        const TextView* instruction = tutorial->Instruction();
        ASSERT_NE(instruction, nullptr) << "the step tells the player nothing";
        const std::string text = instruction->GetComponent<UIText>()->text;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, Localized(instruction->_key));

        DoTheStep(kind);
        // Stops here after a failed action, so the wait below does not add a second, misleading
        // failure.
        if (HasFatalFailure()) return;
        // The drag steps look at the desk every 0.75 s.
        ASSERT_TRUE(engine.RunUntil([&] { return !step; }, 120)) << "the step does not finish";
        // Read only once the button's step is over, because the press is what calls him in.
        if (kind == TutorialType::NextPersonButton) firstEntrant = manager->CurrentEntrantObj();
        if (kind == TutorialType::PressAnyStampButton)
            approved = verdict->VerificationType == PassportVerificationType::Approved;
        engine.RunFrames(3);
    }

    std::vector<TutorialType> expected;
    // Finds the first entry for the day, or the end of the list when the day has none.
    const auto day0 = [day = GetParam().day](const std::vector<DayTutorial>& days) {
        return std::find_if(days.begin(), days.end(), [day](const DayTutorial& d) { return d.Day == day; });
    };
    if (GetParam().story == MainStoryName::Casual) {
        auto chain = day0(tutorial->_casualDayTutorialList);
        ASSERT_NE(chain, tutorial->_casualDayTutorialList.end());
        for (const TutorialData& step : chain->ChainTutorialDataList) expected.push_back(step.TutorialType);
    } else {
        // A story or day that is not listed adds nothing to the expected kinds.
        for (const StoryDayTutorials& story : tutorial->_storyDayTutorialsList)
            if (story.MainStoryName == GetParam().story && day0(story.List) != story.List.end())
                for (const TutorialData& step : day0(story.List)->ChainTutorialDataList)
                    expected.push_back(step.TutorialType);
    }
    EXPECT_EQ(played, expected);
    EXPECT_EQ(tutorial->Instruction(), nullptr);
    // Compares both ways: a chain with a stamp step must leave an approval, and one without must
    // leave the flag false.
    EXPECT_EQ(approved, std::count(played.begin(), played.end(), TutorialType::PressAnyStampButton) > 0);
    // Only a chain that ends with handing the paper back lets the entrant go; he gets up to 3600
    // frames to walk off.
    if (played.back() == TutorialType::DragDocToTheEntrant) {
        EXPECT_TRUE(engine.RunUntil([&] { return firstEntrant.Get() == nullptr; }, 60 * 60))
            << "the entrant does not leave with his stamped passport";
    }
}

// The last argument names each run after its case, so the names must be unique and made of
// letters, digits or underscores. Ristova appears three times, for day indexes 0, 5 and 7.
INSTANTIATE_TEST_SUITE_P(EveryFirstDay, TutorialChainsTest,
                         ::testing::Values(ChainCase{"Casual", MainStoryName::Casual},
                                           ChainCase{"Ristova", MainStoryName::Ristova},
                                           ChainCase{"TessuqeVirus", MainStoryName::TessuqeVirus},
                                           ChainCase{"StraitofKelvora", MainStoryName::StraitofKelvora},
                                           // The fingerprint button's lesson, on the first entrant from Bost.
                                           ChainCase{"RistovaFingerprints", MainStoryName::Ristova, 5},
                                           // The body scanner's lesson, on the first foreigner.
                                           ChainCase{"RistovaBodyScanner", MainStoryName::Ristova, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk::test
