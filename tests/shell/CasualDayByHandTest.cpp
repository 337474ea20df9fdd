// A casual day of the real game scene played by hand, with the pointer only: the player calls the entrants
// with the microphone, drags each passport under the stamp bar, opens the bar, presses a verdict, shuts it
// and hands the papers back. The pause button and its Resume leave the booth as it was, the stamp prints
// whether the street view is up or let down over the booth, and the day's clock, begun by the first entrant,
// ends the day: when the entrant at the booth leaves after the time is up, or 6.5 s after it with nobody
// there.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contracts/PassportVerificationData.h"
#include "desk/Clock.h"
#include "desk/DocumentController.h"
#include "desk/Stamp.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/PauseMenu.h"
#include "story/OutsideLocationWindow.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class CasualDayByHandTest : public BoothDayTest {
protected:
    // The second casual day (3 minutes; the first has the lessons over it).
    void Open() {
        OpenCasualBooth(1);
        stamp = FindFirstObjectByType<Stamp>();
        window = FindFirstObjectByType<OutsideLocationWindow>();
        clock = FindFirstObjectByType<Clock>();
        ASSERT_TRUE(stamp && window && clock);
    }
    GameObject& Booth() const { return manager->transform().parent()->gameObject(); }
    GameObject& At(const std::string& path) const {
        Transform* t = Booth().transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : Booth();
    }
    void TapObject(const GameObject& go) { Tap(go.transform().position()); }
    void Press(const std::string& uiPath) { Click(*At(uiPath).GetComponent<RectTransform>()); }
    void DragWorld(Vector3 from, Vector3 to, int steps = 10) {
        std::vector<Vector2> path;
        for (int i = 0; i <= steps; ++i) {
            const Vector3 p = camera->WorldToScreenPoint(from + (to - from) * (float(i) / float(steps)));
            path.push_back({p.x, p.y});
        }
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(steps + 4);
    }
    DocumentController* Papers() const {
        GameObject* entrant = manager->CurrentEntrantObj();
        return entrant ? entrant->GetComponent<DocumentController>() : nullptr;
    }
    static GameObject* Shown(const DocumentController::DocumentObjData& pair) {
        if (GameObject* open = pair.InCheckingObj.Get(); open && open->activeInHierarchy()) return open;
        GameObject* closed = pair.OnDeskObj.Get();
        return closed && closed->activeInHierarchy() ? closed : nullptr;
    }

    // The entrant's papers on the counter, his passport dragged onto the desk and slid so that its stamp
    // place lies between the two marks the open bar will hold over it.
    void LayThePassportUnderTheStamp() {
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers on the counter";
        engine.RunGameSeconds(1);
        ASSERT_NE(Papers(), nullptr);
        const DocumentController::DocumentObjData* passport = Papers()->PassportObjData();
        ASSERT_NE(passport, nullptr);
        ASSERT_NE(passport->OnDeskObj.Get(), nullptr);
        DragWorld(passport->OnDeskObj->transform().position(), stamp->GetUnderStampWorldPoint());
        engine.RunGameSeconds(0.5f);
        GameObject* open = Papers()->PassportObjData()->InCheckingObj.Get();
        ASSERT_TRUE(open && open->activeInHierarchy()) << "the passport did not open on the desk";
        Transform* place = open->transform().Find("StampPlace");
        ASSERT_NE(place, nullptr);
        const Vector3 between = (stamp->MarkBounds(true).center + stamp->MarkBounds(false).center) * 0.5f;
        const float openX = between.x - stamp->transform().position().x + stamp->GetUnderStampWorldPoint().x;
        const Vector3 grab = open->transform().position();
        DragWorld(grab, grab + Vector3{openX - place->position().x, between.y - place->position().y, 0});
        engine.RunGameSeconds(0.5f);
    }
    // The handle opens the bar, a verdict button presses its mark down, the handle shuts the bar.
    void StampTheVerdict(bool approve) {
        TapObject(At("Desk/Stamp/stamp1"));
        engine.RunGameSeconds(0.8f);
        ASSERT_TRUE(stamp->StampIsOpen());
        TapObject(At(approve ? "Desk/Stamp/green_button" : "Desk/Stamp/red_button"));
        engine.RunGameSeconds(1);
        TapObject(At("Desk/Stamp/stamp1"));
        engine.RunGameSeconds(0.8f);
    }
    // Every paper dragged onto the entrant's hand-over collider, the passport first.
    void HandThePapersBack() {
        std::optional<Vector3> hand;
        for (Collider2D* c : manager->CurrentEntrantObj()->GetComponentsInChildren<Collider2D>())
            if (c->gameObject().layer() == LayerMask::NameToLayer("Entrant") &&
                c->gameObject().activeInHierarchy())
                hand = c->bounds().center;
        ASSERT_TRUE(hand.has_value()) << "the entrant has no hand-over collider";
        if (GameObject* passport = Shown(*Papers()->PassportObjData()))
            DragWorld(passport->transform().position(), *hand);
        for (int guard = 0; guard < 8 && Papers(); ++guard) {
            GameObject* next = nullptr;
            for (const auto& pair : Papers()->DocumentObjDataList())
                if ((next = Shown(pair))) break;
            if (!next) break;
            DragWorld(next->transform().position(), *hand);
        }
    }
    void PlayTheEntrantAtTheBooth(bool approve = true) {
        LayThePassportUnderTheStamp();
        StampTheVerdict(approve);
        HandThePapersBack();
    }
    PassportVerificationType Verdict() const { return manager->PassportVerificationData()->VerificationType; }
    std::optional<SectionType> Section() const {
        const vk::Section* s = sections->CurrentSection();
        return s ? std::optional<SectionType>(s->SectionType) : std::nullopt;
    }

    void PauseResumeAndStamp(bool viewDown);

    Stamp* stamp = nullptr;
    OutsideLocationWindow* window = nullptr;
    Clock* clock = nullptr;
};

// Pause and Resume, then the verdict stamped with the street view up or let down by its arrow.
void CasualDayByHandTest::PauseResumeAndStamp(bool viewDown) {
    Open();
    CallTheNextEntrant();
    LayThePassportUnderTheStamp();

    // The pause button sits beside the street view's arrow: pausing and resuming leave the booth as it was.
    ASSERT_FALSE(window->IsOpen());
    Press("PauseMenu/Canvas/PauseButton");
    ASSERT_TRUE(PauseMenu::IsPaused);
    EXPECT_FALSE(window->IsOpen()) << "the pause press let the street view down";
    Press("PauseMenu/Canvas/PausePanel/ResumeButton");
    ASSERT_EQ(Time::TimeScale(), 1) << "Resume did not let the game run again";
    engine.RunGameSeconds(0.6f);
    EXPECT_FALSE(PauseMenu::IsPaused);
    EXPECT_FALSE(window->IsOpen()) << "resuming left the street view down";

    if (viewDown) {
        TapObject(At("OutsideView/Panel/ArrowOpen"));
        engine.RunGameSeconds(1);
        ASSERT_TRUE(window->IsOpen()) << "the arrow does not let the street view down";
    }
    StampTheVerdict(true);
    EXPECT_EQ(Verdict(), PassportVerificationType::Approved) << "the mark never reached the passport";
    if (viewDown) {
        TapObject(At("OutsideView/Panel/ArrowClose"));
        engine.RunGameSeconds(1);
        ASSERT_FALSE(window->IsOpen());
    }
    HandThePapersBack();
    EXPECT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 1800))
        << "the approved entrant never left";
}

TEST_F(CasualDayByHandTest, AfterPauseAndResumeTheStampPrintsWithTheStreetViewUp) {
    PauseResumeAndStamp(false);
}

TEST_F(CasualDayByHandTest, AfterPauseAndResumeTheStampPrintsWithTheStreetViewDown) {
    PauseResumeAndStamp(true);
}

TEST_F(CasualDayByHandTest, TheClockBegunByTheFirstEntrantEndsTheDayWhenTheEntrantAtTheBoothLeaves) {
    Open();
    EXPECT_TRUE(clock->IsActive());
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FLOAT_EQ(clock->TimeRemainingInSecond(), 180);
    CallTheNextEntrant();
    // The entrants come one after another (the next-person setting is on) until the working hours are
    // over; the one at the booth then is the last of the day.
    int played = 0;
    while (!clock->IsTimeFinished() && played < 40) {
        ASSERT_TRUE(FastUntil([&] { return manager->CurrentEntrantAtOffice; }, 3600));
        PlayTheEntrantAtTheBooth(played % 2 == 0);
        ++played;
        ASSERT_TRUE(FastUntil(
            [&] { return !manager->CurrentEntrantAtOffice || Section() != SectionType::MainSection; }, 3600))
            << "entrant " << played << " never left";
        if (played == 1) {
            EXPECT_LT(clock->TimeRemainingInSecond(), 180) << "the first entrant did not begin the clock";
        }
    }
    ASSERT_TRUE(clock->IsTimeFinished()) << played << " entrants and the time never ran out";
    EXPECT_GE(played, 3);
    EXPECT_LT(clock->CurTime(), 10.01f);
    if (Section() == SectionType::MainSection) {
        ASSERT_TRUE(FastUntil([&] { return manager->CurrentEntrantAtOffice; }, 3600));
        PlayTheEntrantAtTheBooth();
    }
    EXPECT_TRUE(FastUntil([&] { return Section() == SectionType::ResultSection; }, 1200))
        << "the day did not end when the last entrant left";
}

TEST_F(CasualDayByHandTest, WithNobodyAtTheBoothTheDayEndsSixAndAHalfSecondsAfterTheTime) {
    Open();
    // The player switches the automatic call off on the open panel before he calls the first entrant.
    Tap(At("DeclarationPanel/Microphone").transform().position());
    ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
    Button* automatic = nullptr;
    Button* next = nullptr;
    for (Button* b : At("DeclarationPanel").GetComponentsInChildren<Button>()) {
        if (!b->gameObject().activeInHierarchy()) continue;
        if (b->gameObject().name() == "AutoNext") automatic = b;
        if (b->gameObject().name() == "NextButton") next = b;
    }
    ASSERT_TRUE(automatic && next);
    Click(*automatic);
    ASSERT_FALSE(panel->IsNextPersonAutomatically());
    Click(*next);
    ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    PlayTheEntrantAtTheBooth();
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 1800));

    ASSERT_TRUE(FastUntil([&] { return clock->IsTimeFinished(); }, 60 * 200));
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
    engine.RunGameSeconds(1);
    EXPECT_TRUE(window->IsOpen()) << "the street view shows the queue going home";
    engine.RunGameSeconds(5);
    EXPECT_EQ(Section(), SectionType::MainSection);
    EXPECT_TRUE(engine.RunUntil([&] { return Section() == SectionType::ResultSection; }, 120));
}

}  // namespace
}  // namespace vk::test
