// The room's desk played headless: the camera's moves and focus, dragging papers with their sounds and depth
// slots, and the training paper built for the day. Each case of a table opens the room afresh.

#include <functional>

#include "core/Date.h"
#include "core/SoundObject.h"
#include "desk/DraggableSound.h"
#include "desk/RegulationPageData.h"
#include "engine/object/SceneQuery.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/Room2DeskDragManger.h"
#include "interrogation/Room2SceneFixture.h"
#include "interrogation/TrainingPaper.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Shared by the three suites below. Input is scripted: each helper queues a pointer event for the
// next frame and runs exactly that frame, so its effect can be checked as soon as the helper
// returns. `drag` and `training` belong to the room opened last and have to be looked up again
// after each OpenRoom.
class Room2DeskTest : public Room2SceneTest {
protected:
    // Opens the room on `dayIndex` and looks down at the desk.
    void AtDesk(int dayIndex = 0) {
        OpenRoom(dayIndex, 5);
        drag = FindFirstObjectByType<Room2DeskDragManger>();
        training = FindFirstObjectByType<TrainingPaper>();
        ASSERT_TRUE(drag && training);
        Click(*ui->_downButton);
        // Lets the camera finish its way down, so that world points project to fixed screen points
        // in the steps that follow.
        engine.RunGameSeconds(1);
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The offset is in world units and is added before the projection to the screen. MoveTo, in
    // contrast, takes screen coordinates directly.
    void Press(const GameObject& paper, Vector2 offset = {}) {
        const Vector3 at = paper.transform().position();
        script.PressAt(Time::FrameCount() + 1, ScreenOf({at.x + offset.x, at.y + offset.y, at.z}));
        engine.RunFrames(1);
    }
    void MoveTo(Vector2 screen) {
        script.MoveAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(1);
    }
    // Releases where the pointer already is, so that letting go does not move the paper any
    // further.
    void Release() {
        const Vector3 at = Input::mousePosition();
        script.ReleaseAt(Time::FrameCount() + 1, {at.x, at.y});
        engine.RunFrames(1);
    }
    // A draggable box on the desk, with the given sound kind or none.
    GameObject& Box(Vector3 at, std::optional<DraggableSoundType> kind) {
        GameObject* box = GameObject::Create("Box");
        box->SetTag("draggable");
        box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        // Without a kind the component is left out altogether, which is a different case from a
        // component whose kind is None.
        if (kind) box->AddComponent<DraggableSound>()->SoundType = *kind;
        box->transform().SetPosition(at);
        return *box;
    }
    // A sound that was never created counts as not playing.
    bool Playing(const Ref<SoundObject>& sound) const { return sound && sound->IsPlaying(); }
    // The sounds heard since the last press: choose, dragging, up.
    std::array<bool, 3> Heard() const {
        return {Playing(drag->_ChoosePaperSound), Playing(drag->_DraggingPaperSound),
                Playing(drag->_UpPaperSound)};
    }

    Room2DeskDragManger* drag = nullptr;
    TrainingPaper* training = nullptr;
};

using Room2DeskDragMangerTest = Room2DeskTest;
using TrainingPaperTest = Room2DeskTest;
using Room2CameraControllerTest = Room2DeskTest;

struct Case {
    const char* name;
    std::function<void()> run;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        // A fatal assertion leaves only the function it stands in, so the loop has to ask for it.
        // Later cases would otherwise bury the first failure under their own.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST_F(Room2DeskDragMangerTest, EdgeCases) {
    RunCases({
        {"a press while the camera still moves down counts as the desk view",
         [this] {
             // Spells out the opening instead of calling AtDesk, which would wait until the camera
             // has arrived.
             OpenRoom(0, 5);
             drag = FindFirstObjectByType<Room2DeskDragManger>();
             training = FindFirstObjectByType<TrainingPaper>();
             Click(*ui->_downButton);
             // The state changes with the click, not with the camera's arrival. The next check
             // proves that the camera is still above its resting height of -10, so the press
             // really falls within the move.
             EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe);
             const float y = Camera::main()->transform().position().y;
             EXPECT_GT(y, -10) << "still on its way";
             Press(training->gameObject());
             EXPECT_EQ(drag->Dragged(), &training->gameObject());
             Release();
         }},
        {"picked and released without a move: the choose and up sounds, no dragging sound",
         [this] {
             AtDesk();
             Press(training->gameObject());
             EXPECT_EQ(drag->Dragged(), &training->gameObject());
             EXPECT_TRUE(Heard()[0]);
             Release();
             // With no MoveTo between press and release, the middle entry has to stay false.
             EXPECT_EQ(Heard(), (std::array<bool, 3>{true, false, true}));
             EXPECT_EQ(drag->Dragged(), nullptr);
         }},
        {"a drag plays the dragging sound once",
         [this] {
             AtDesk();
             Press(training->gameObject());
             const Vector3 from = Input::mousePosition();
             MoveTo({from.x + 30, from.y});
             EXPECT_TRUE(Heard()[1]);
             // Stopped by hand so that a second start would show. If the sound were left running,
             // the check below could not tell a restart from the first play.
             drag->_DraggingPaperSound->Stop();
             MoveTo({from.x + 60, from.y});
             EXPECT_FALSE(Heard()[1]) << "once per drag";
             Release();
         }},
        {"B after A: A back where it was dropped, B in the top slot",
         [this] {
             AtDesk();
             GameObject& a = training->gameObject();
             GameObject& b = Box({-3, -11, 0}, DraggableSoundType::Paper);
             // Gives b a depth slot beside the papers already on the desk, so that the two can be
             // compared by slot.
             drag->AddOrRemovePaper(nullptr, {{&b, ItemChangeType::Added}});
             Press(a);
             const Vector3 from = Input::mousePosition();
             MoveTo({from.x + 40, from.y - 20});
             Release();
             const Vector3 dropped = a.transform().localPosition();
             Press(b);
             EXPECT_EQ(drag->Dragged(), &b);
             // Only x and y are compared, because a's depth may change when b is raised above it.
             EXPECT_FLOAT_EQ(a.transform().localPosition().x, dropped.x);
             EXPECT_FLOAT_EQ(a.transform().localPosition().y, dropped.y);
             const int top = drag->SlotOf(&b);
             EXPECT_GT(top, drag->SlotOf(&a));
             // Depth is a straight function of the slot: the start value plus one gap per slot, so
             // slot 2 lies two gaps from the start.
             EXPECT_FLOAT_EQ(b.transform().position().z,
                             drag->right_start_sorting_z + drag->right_z_sorting_gap * top);
             Release();
         }},
        {"a paper of kind None, or of no kind, drags silently",
         [this] {
             AtDesk();
             for (auto kind :
                  {std::optional(DraggableSoundType::None), std::optional<DraggableSoundType>()}) {
                 GameObject& box = Box({-3, -11, -1}, kind);
                 Press(box);
                 ASSERT_EQ(drag->Dragged(), &box);
                 const Vector3 from = Input::mousePosition();
                 MoveTo({from.x + 30, from.y});
                 Release();
                 EXPECT_EQ(Heard(), (std::array<bool, 3>{false, false, false}));
                 // The box goes at the end of a frame, so one is run before the next box is made
                 // at the same spot. Otherwise the press could hit the old one.
                 Object::Destroy(&box);
                 engine.RunFrames(1);
             }
         }},
        {"fifty full slots: an object past them is not tracked, a raise and a removal keep the rest",
         [this] {
             AtDesk();
             std::vector<GameObject*> all;
             // Slots without a paper hold a placeholder object, recognised here by its name. Only
             // real objects are collected, and boxes then fill up to one more than the slots: with
             // 4 real objects, 47 boxes make 51.
             for (int i = 0; i < Room2DeskDragManger::SlotCount; ++i)
                 if (GameObject* o = drag->ObjectInSlot(i); o && o->name() != "empty_gm_for_sorting")
                     all.push_back(o);
             std::vector<ItemChangedData> added;
             while (all.size() < Room2DeskDragManger::SlotCount + 1) {
                 all.push_back(&Box({5, -14, 0}, DraggableSoundType::Wood));
                 added.push_back({all.back(), ItemChangeType::Added});
             }
             drag->AddOrRemovePaper(nullptr, added);
             EXPECT_EQ(drag->SlotOf(all.back()), -1) << "the fifty-first";
             Press(training->gameObject());
             Release();
             // Pressing the paper raises it to the last slot, 49, while the others close up
             // beneath it. The loop after this leaves out the last entry, the one that never got a
             // slot.
             EXPECT_EQ(drag->SlotOf(&training->gameObject()), Room2DeskDragManger::SlotCount - 1);
             for (std::size_t i = 0; i + 1 < all.size(); ++i) EXPECT_GE(drag->SlotOf(all[i]), 0) << i;
             GameObject* gone = all[3];
             drag->AddOrRemovePaper(nullptr, {{gone, ItemChangeType::Removed, false, false, true}});
             engine.RunFrames(1);
             for (std::size_t i = 0; i + 1 < all.size(); ++i)
                 if (i != 3) {
                     EXPECT_GE(drag->SlotOf(all[i]), 0) << i;
                 }
             // Removing an object from below moves the paper down by one, from 49 to 48, and a
             // placeholder takes the freed top slot.
             EXPECT_EQ(drag->SlotOf(&training->gameObject()), Room2DeskDragManger::SlotCount - 2);
             EXPECT_EQ(drag->ObjectInSlot(Room2DeskDragManger::SlotCount - 1)->name(),
                       "empty_gm_for_sorting");
             // Placeholders are included: every slot must keep its own depth after the raise and
             // the removal.
             for (int i = 0; i < Room2DeskDragManger::SlotCount; ++i)
                 EXPECT_FLOAT_EQ(drag->ObjectInSlot(i)->transform().position().z,
                                 drag->right_start_sorting_z + drag->right_z_sorting_gap * i);
         }},
    });
}

// The regulation letter of each day index the room can follow; the first day's paper lies where the scene
// put it, a later day's at a new spot each time the paper is built.
TEST_F(TrainingPaperTest, EdgeCases) {
    // Opened on its own, a later day finds no record of the day before and opens without an error line.
    for (int day : {0, 4, 9}) {
        SCOPED_TRACE(day);
        OpenRoom(day, 5);
        auto* controller = FindFirstObjectByType<TrainingPaperController>();
        training = FindFirstObjectByType<TrainingPaper>();
        ASSERT_TRUE(controller && training);
        // Guards the subscript on the next line, which does no range check of its own.
        ASSERT_LT(day, static_cast<int>(controller->_dailyOfficialRegulation.size()));
        const std::size_t pages = controller->_dailyOfficialRegulation[day]->ChoosePages().size();
        ASSERT_GT(pages, 0u);
        EXPECT_EQ(controller->PageViews().size(), pages);
        EXPECT_EQ(training->Pages().Count(), static_cast<int>(pages));
        EXPECT_EQ(training->_pageNumberTextMesh->text(), "1/" + std::to_string(pages));
        // The day index is added to the controller's origin date, so index 0 shows the origin date
        // itself and index 4 the date four days later.
        const Date date = Date::AddDay(controller->_originDate->Date(), day);
        EXPECT_EQ(training->_dateTextMesh->text(), date.ToString());
        const Vector3 spot = training->transform().localPosition();
        if (day == 0) {
            EXPECT_FLOAT_EQ(spot.x, 0.2f);
            EXPECT_FLOAT_EQ(spot.y, -9.6f);
        } else {
            EXPECT_TRUE(spot.x >= controller->_laterDaySpotMin.x &&
                        spot.x <= controller->_laterDaySpotMax.x &&
                        spot.y >= controller->_laterDaySpotMin.y && spot.y <= controller->_laterDaySpotMax.y)
                << spot.x << " " << spot.y;
        }
        // At any corner of its box of spots, the paper leaves the dossier's page buttons free to be pressed.
        const Vector3 laidOut = training->transform().localPosition();
        for (Vector2 corner : {controller->_laterDaySpotMin, controller->_laterDaySpotMax,
                               Vector2{controller->_laterDaySpotMin.x, controller->_laterDaySpotMax.y},
                               Vector2{controller->_laterDaySpotMax.x, controller->_laterDaySpotMin.y}}) {
            // Only x and y change. The depth is kept, so the paper overlaps the other things on
            // the desk as it would when laid out there.
            training->transform().SetLocalPosition({corner.x, corner.y, laidOut.z});
            for (const Ref<GameObject>& button : {doc->_nextPageButton, doc->_prevPageButton}) {
                const Vector3 at = button->transform().position();
                const bool wasActive = button->activeSelf();
                // The button is switched on for the probe, since an inactive object offers no
                // collider to hit, and is put back afterwards so that the next probe finds the
                // dossier unchanged.
                button->SetActive(true);
                // The query returns a single collider. If the paper covered the button's middle,
                // the paper could be returned instead, and the comparison would fail.
                Collider2D* hit = Physics2D::OverlapPoint({at.x, at.y});
                EXPECT_TRUE(hit && &hit->gameObject() == button.Get())
                    << button->name() << " with the paper at " << corner.x << ", " << corner.y;
                button->SetActive(wasActive);
            }
        }
        training->transform().SetLocalPosition(laidOut);
        // Rebuilt within one frame, before the old pages are gone, the paper counts only its new pages.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        // No frame has run since the pages were rebuilt, so counting all children of the page root
        // would take in the old pages as well. After the frame below, the child count has to agree
        // too.
        EXPECT_EQ(training->Pages().Count(), static_cast<int>(pages));
        EXPECT_EQ(training->_pageNumberTextMesh->text(), "1/" + std::to_string(pages));
        engine.RunFrames(1);
        EXPECT_EQ(controller->_pageRoot->childCount(), static_cast<int>(pages));
        EXPECT_TRUE(training->Pages().Page(0)->gameObject().activeSelf());
    }
    // A day past the letters written shows the last one.
    {
        // An index beyond the end of the list must fall back to its last entry instead of reading
        // past it.
        OpenRoom(12, 5);
        auto* controller = FindFirstObjectByType<TrainingPaperController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->PageViews().size(),
                  controller->_dailyOfficialRegulation.back()->ChoosePages().size());
    }
}

TEST_F(Room2CameraControllerTest, EdgeCases) {
    RunCases({
        {"leaving the clipboard goes back to x 0, y -10, size 5 in the clipboard focus's time",
         [this] {
             AtDesk();
             // Set to a known 1.5 s so that the waits below fall on either side of it: 1.0 s after
             // leaving the clipboard the move is still running, and at 1.6 s it is over.
             camera->_focusOnClipboardCameraTime = 1.5f;
             camera->FocusOn(FocusOnObject::Clipboard);
             engine.RunGameSeconds(1.6);
             EXPECT_NEAR(Camera::main()->orthographicSize(), 3.78f, 1e-3);
             bool done = false;
             // The callback is the sign that the way back has ended, so position and size are
             // compared only once it has run.
             camera->UnFocusOnClipboard([&] { done = true; });
             engine.RunGameSeconds(1.0);
             EXPECT_FALSE(done) << "longer than the moves down and up";
             engine.RunGameSeconds(0.6);
             EXPECT_TRUE(done);
             const Vector3 at = Camera::main()->transform().position();
             EXPECT_NEAR(at.x, 0, 1e-4);
             EXPECT_NEAR(at.y, -10, 1e-4);
             EXPECT_NEAR(Camera::main()->orthographicSize(), 5, 1e-4);
         }},
        {"a focus on one board picture without its point is refused",
         [this] {
             AtDesk();
             const Vector3 before = Camera::main()->transform().position();
             bool ran = false;
             {
                 // The block limits the expectation to this one call and the second after it. The
                 // text has to be spelled exactly as it is logged.
                 ExpectLogError refused{"USe FocusOnBoardPicture function instead"};
                 camera->FocusOn(FocusOnObject::PictureOnBoard, [&] { ran = true; });
                 // Runs on for a second, so that a callback or camera move that merely started
                 // late would still be noticed.
                 engine.RunGameSeconds(1);
             }
             EXPECT_FALSE(ran);
             // Exact equality is meant here: a refused focus must not touch the camera at all, so
             // there is no rounding to allow for.
             EXPECT_EQ(Camera::main()->transform().position().y, before.y);
             EXPECT_EQ(manager->Room2State, Room2StateType::DownSidwe);
         }},
    });
}

}  // namespace
}  // namespace vk::test
