// A casual day of the real game scene played by hand, with the pointer only: the player calls the entrants
// with the microphone, drags each passport under the stamp bar, opens the bar, presses a verdict, shuts it
// and hands the papers back. The pause button and its Resume leave the booth as it was, the stamp prints
// whether the street view is up or let down over the booth, and the day's clock, begun by the first entrant,
// ends the day: when the entrant at the booth leaves after the time is up, or 6.5 s after it with nobody
// there.

#include <gtest/gtest.h>

#include <string>

#include "desk/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/PauseMenu.h"
#include "story/OutsideLocationWindow.h"
#include "support/ByHandFixture.h"

namespace vk::test {
namespace {

class CasualDayByHandTest : public ByHandBoothTest {
protected:
    // The second casual day (3 minutes; the first has the lessons over it).
    void Open() {
        OpenByHand(MainStoryName::Casual, 1);
        window = FindFirstObjectByType<OutsideLocationWindow>();
        clock = FindFirstObjectByType<Clock>();
        ASSERT_TRUE(window && clock);
    }
    void PauseResumeAndStamp(bool viewDown);
    void StampFromTheKnob(const std::string& knob, PassportVerificationType verdict);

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

// The knob on top of a stamp button is part of what a player presses: the verdict stamps from its knob.
void CasualDayByHandTest::StampFromTheKnob(const std::string& knob, PassportVerificationType verdict) {
    Open();
    CallTheNextEntrant();
    LayThePassportUnderTheStamp();
    TapObject(At("Desk/Stamp/stamp1"));
    engine.RunGameSeconds(0.8f);
    ASSERT_TRUE(stamp->StampIsOpen());
    // The knob's middle, above the body's top edge.
    Tap(At(knob).GetComponent<SpriteRenderer>()->bounds().center);
    engine.RunGameSeconds(1);
    EXPECT_EQ(Verdict(), verdict) << "the knob's press printed no verdict";
}

TEST_F(CasualDayByHandTest, TheApproveKnobPrintsTheApproval) {
    StampFromTheKnob("Desk/Stamp/green_button/ApproveTopBtn", PassportVerificationType::Approved);
}

TEST_F(CasualDayByHandTest, TheDenyKnobPrintsTheDenial) {
    StampFromTheKnob("Desk/Stamp/red_button/RejectTopBtn", PassportVerificationType::Rejected);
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

// The open panel's Close button is the one a press on it reaches, not the pause button in the same corner.
TEST_F(CasualDayByHandTest, TheMicrophonePanelShutsByItsCloseButton) {
    Open();
    Tap(At("DeclarationPanel/Microphone").transform().position());
    ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
    Press("DeclarationPanel/Canvas/Panel/Close");
    EXPECT_FALSE(PauseMenu::IsPaused) << "the press on Close paused the game";
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen()) << "the panel stayed open";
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
