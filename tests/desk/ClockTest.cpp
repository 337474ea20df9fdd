// The day clock of the booth section: it begins with the first entrant, counts real seconds down while
// the hands run the working hours, pauses for an entrant who costs no time, warns a minute before the end
// of a long day and raises time-finished once.

#include <gtest/gtest.h>

#include "booth/BaseEntrantController.h"
#include "core/GameEvent.h"
#include "core/LocalizationSystem.h"
#include "core/Variables.h"
#include "desk/Clock.h"
#include "desk/ClockController.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

class CountingListener : public IGameEventListener {
public:
    void OnEventRaised() override { ++count; }
    int count = 0;
};

class ClockTest : public RulesTest {
protected:
    void SetUp() override {
        ChooseCasual(true);
        GameObject* root = engine.Assets().Load<Prefab>("prefabs/desk/Clock")->Instantiate();
        ASSERT_NE(root, nullptr);
        clock = root->GetComponent<Clock>();
        controller = root->GetComponent<ClockController>();
        ASSERT_TRUE(clock && controller);
        text = root->transform().Find("Remaining/Text")->gameObject().GetComponent<WorldTextRenderer>();
        for (auto [name, listener] :
             {std::pair{"TimeFinished", &finished}, {"ClockStopped", &stopped}, {"ClockPaused", &paused}})
            engine.Assets().Load<GameEvent>(std::string("data/desk/events/") + name)->AddListener(listener);
        day = engine.Assets().Load<IntVariable>("data/core/DayNumber");
    }
    void TearDown() override {
        for (auto [name, listener] :
             {std::pair{"TimeFinished", &finished}, {"ClockStopped", &stopped}, {"ClockPaused", &paused}})
            engine.Assets()
                .Load<GameEvent>(std::string("data/desk/events/") + name)
                ->RemoveListener(listener);
    }
    // The day manager's set-up of a clock day: prepare, show, stand still.
    void OpenDay(int dayIndex) {
        day->Value = dayIndex;
        controller->Init();
        clock->Activate();
        clock->StopClock();
    }
    void CallEntrant(bool clockPause = false) {
        GameObject* entrant = GameObject::Create("Entrant");
        auto* c = entrant->AddComponent<EntrantController>();
        c->SetClockPauseType(clockPause ? ClockPauseType::Pause : ClockPauseType::NoPause);
        controller->OnNextEntrant(nullptr, {entrant, nullptr, c});
    }
    std::string Shown() const { return text->labelProperties().Text; }
    AudioSource* WarningSound() const {
        return clock->transform().Find("WarningSound")->gameObject().GetComponent<AudioSource>();
    }

    Clock* clock = nullptr;
    ClockController* controller = nullptr;
    TextLabel* text = nullptr;
    IntVariable* day = nullptr;
    CountingListener finished, stopped, paused;
};

TEST_F(ClockTest, CasualDayOfTwoAndAHalfMinutesEndsAfterItsRunningTimeWithoutAWarning) {
    OpenDay(0);  // the casual list begins with 2.5 minutes
    EXPECT_EQ(Shown(), "02:30");
    engine.RunGameSeconds(5);
    EXPECT_FALSE(clock->IsRunning());  // nothing runs before the first entrant

    CallEntrant();
    EXPECT_TRUE(clock->IsRunning());
    engine.RunGameSeconds(100.5);
    EXPECT_EQ(Shown(), "00:49");
    EXPECT_FALSE(WarningSound()->isPlaying());  // casual days never warn
    EXPECT_EQ(finished.count, 0);
    engine.RunGameSeconds(50);
    EXPECT_EQ(finished.count, 1);
    EXPECT_TRUE(clock->IsTimeFinished());
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_GE(stopped.count, 2);  // the set-up's stop and the one after time-finished

    // A later exit cannot start a finished clock.
    controller->OnEntrantExited(nullptr, {});
    engine.RunGameSeconds(1);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(finished.count, 1);
}

TEST_F(ClockTest, AnEntrantWhoCostsNoTimePausesTheClockUntilHeLeaves) {
    OpenDay(3);
    CallEntrant();
    engine.RunGameSeconds(10);
    const float before = clock->TimeRemainingInSecond();
    CallEntrant(true);
    EXPECT_EQ(paused.count, 1);
    engine.RunGameSeconds(20);
    EXPECT_FLOAT_EQ(clock->TimeRemainingInSecond(), before);
    clock->PauseClock();  // already still: nothing raised
    EXPECT_EQ(paused.count, 1);
    controller->OnEntrantExited(nullptr, {});
    engine.RunGameSeconds(10);
    EXPECT_NEAR(clock->TimeRemainingInSecond(), before - 10, 0.05);
}

TEST_F(ClockTest, AResumeBeforeTheFirstEntrantDoesNotStartTheDay) {
    OpenDay(1);
    clock->StartClock();  // a tutorial conversation ends before anybody was called
    controller->OnEntrantExited(nullptr, {});
    engine.RunGameSeconds(3);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(Shown(), "03:00");
}

TEST_F(ClockTest, StoryDayWarnsOnceAMinuteBeforeTheEndAndPausedGameTimeStopsIt) {
    ChooseMainStory(MainStoryName::Ristova);
    OpenDay(0);  // four minutes
    EXPECT_EQ(Shown(), "04:00");
    CallEntrant();
    Time::SetTimeScale(0);
    engine.RunFrames(120);
    EXPECT_EQ(Shown(), "04:00");
    Time::SetTimeScale(1);
    ASSERT_TRUE(engine.RunUntil([&] { return clock->TimeRemainingInSecond() <= 60; }, 200 * 60));
    EXPECT_EQ(Shown(), "00:59");
    EXPECT_TRUE(WarningSound()->isPlaying());
    // The warning blinks the text six times, then shows it for good.
    auto* label = dynamic_cast<Component*>(text);
    engine.RunGameSeconds(0.1);
    EXPECT_FALSE(label->enabled());
    engine.RunGameSeconds(0.3);
    EXPECT_TRUE(label->enabled());
    engine.RunGameSeconds(5);
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(finished.count, 0);
}

TEST_F(ClockTest, ZeroDurationIsADataErrorWithADefault) {
    clock->Activate();
    clock->Initialize(0, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "duration of 0 minutes"));
    EXPECT_EQ(Shown(), "05:00");
    clock->BeginClock();
    engine.RunGameSeconds(1);
    EXPECT_TRUE(clock->IsRunning());
}

TEST_F(ClockTest, EndlessTimedDaysLastTheirMinutesWhateverTheDay) {
    SceneData().FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Endless);
    SceneData().FisrtsceneSceneData.SubEndlessType = SubEndlessType::Min20;
    OpenDay(7);
    EXPECT_EQ(Shown(), "20:00");
}

using ClockText = RulesTest;

TEST_F(ClockText, RemainingTimeShowsWholeSecondsInTheLanguagesDigits) {
    EXPECT_EQ(Clock::FormatRemaining(61.9f), "01:01");
    EXPECT_EQ(Clock::FormatRemaining(6000), "100:00");
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(Clock::FormatRemaining(61.9f), "۰۱:۰۱");
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::Arabic);
    EXPECT_EQ(Clock::FormatRemaining(5), "۰۰:۰\u0665");  // Arabic takes its own 4, 5 and 6
}

}  // namespace
}  // namespace vk::test
