// The interrogation countdown on fixed frames: free until started, the display, the one warning at two
// minutes left and the end of time raising its channel once.

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "interrogation/TimeController.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Checks the time formatter alone, then drives a real clock through the engine. The fixture hangs
// a text under the clock, hands it the loaded event asset and counts that event's raises with a
// listener. Each fixture test calls Init to set the minutes, then StartClock, then advances frames
// or game seconds and reads back the text, the flags or the count.
TEST(TimeControllerFormatTest, ShowsWholeMinutesAndSeconds) {
    // Fractions are dropped, so 59.9 gives 00:59; minutes do not wrap into hours, so 6000 / 60
    // gives 100:00; negative time shows as zero.
    const std::pair<float, const char*> cases[] = {{450, "07:30"}, {59.9f, "00:59"}, {6000, "100:00"},
                                                   {0, "00:00"},   {-3, "00:00"},    {150, "02:30"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(TimeController::FormatTime(seconds), text) << seconds;
}

class CountingListener : public IGameEventListener {
public:
    void OnEventRaised() override { ++raised; }
    int raised = 0;
};

class TimeControllerTest : public EngineTest {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Clock");
        text = GameObject::Create("Text", &go->transform())->AddComponent<UIText>();
        clock = go->AddComponent<TimeController>();
        clock->_timeText = text;
        event = engine.Assets().Load<GameEvent>("data/interrogation/events/TimeFinished");
        ASSERT_NE(event, nullptr);
        clock->_timeFinishedEvent = event;
        event->AddListener(&listener);
    }
    // The event was given the address of a fixture member, so it must let go before the fixture is
    // destroyed.
    void TearDown() override { event->RemoveListener(&listener); }

    UIText* text = nullptr;
    TimeController* clock = nullptr;
    GameEvent* event = nullptr;
    CountingListener listener;
};

TEST_F(TimeControllerTest, TwoAndAHalfMinutesWarnThirtySecondsAfterTheStartAndEndAtOneHundredFifty) {
    clock->Init(2.5f);
    EXPECT_EQ(text->text, "02:30");
    engine.RunGameSeconds(10);
    EXPECT_EQ(text->text, "02:30") << "the time before the first page turn is free";

    clock->StartClock();
    // 2.5 minutes are 150 seconds, so two minutes remain 30 seconds after the start: 29 falls just
    // short, 30.1 just past.
    engine.RunGameSeconds(29);
    EXPECT_TRUE(text->enabled()) << "no warning yet";
    engine.RunGameSeconds(1.1);
    EXPECT_FALSE(text->enabled()) << "the warning blinks the text";
    // 30.1 + 119 = 149.1 running seconds, still under 150; the next 1.1 reach 150.2.
    engine.RunGameSeconds(119);
    EXPECT_FALSE(clock->TimeIsFinished);
    EXPECT_EQ(listener.raised, 0);
    engine.RunGameSeconds(1.1);
    EXPECT_TRUE(clock->TimeIsFinished);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(listener.raised, 1);
    engine.RunGameSeconds(2);
    EXPECT_EQ(listener.raised, 1) << "the end is raised once";
    EXPECT_FALSE(text->enabled()) << "the finished time stays hidden";
    clock->StartClock();
    EXPECT_FALSE(clock->IsRunning()) << "no way back to running in the same room";
}

TEST_F(TimeControllerTest, ZeroMinutesWarnAndEndOnTheFirstRunningFrame) {
    clock->Init(0);
    EXPECT_EQ(text->text, "00:00");
    clock->StartClock();
    engine.RunFrames(1);
    EXPECT_TRUE(clock->TimeIsFinished);
    EXPECT_EQ(listener.raised, 1);
}

TEST_F(TimeControllerTest, APausedGameHaltsTheCountdown) {
    clock->Init(1.5f);
    EXPECT_EQ(text->text, "01:30");
    clock->StartClock();
    Time::SetTimeScale(0);
    // Counted in frames because game time stands still at scale zero.
    engine.RunFrames(120);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(clock->RemainingSeconds(), 90);
    engine.RunGameSeconds(1);
    // The remaining time has dropped just below 89, and the lost fraction makes that 01:28, not
    // 01:29.
    EXPECT_EQ(text->text, "01:28");
}

}  // namespace
}  // namespace vk::test
