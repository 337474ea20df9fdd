// The automatic run of the real game, headless: from the first scene it picks casual mode, pages through the
// introduction, lets the booth's automatic player judge the day's entrants, sleeps on the result screen and
// reaches the next day's booth with nothing logged as an error; a night without money ends the story and the
// run starts a new game; a run that goes nowhere stops and names what it waited for, and an error logged
// fails it.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/GameConfig.h"
#include "core/ISectionManager.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/render/UIRenderBridge.h"
#include "shell/Autoplay.h"
#include "shell/TestModeCrossingUI.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class AutoplayTest : public ShellTest {
protected:
    // World controls (the microphone, the stamp) take the pointer as they do in the program.
    AutoplayTest() { UIRenderBridge::Attach(); }
    void SwitchTheAutomaticPlayerOn() {
        GameConfig* config = GameConfig::GetInstance();
        ASSERT_NE(config, nullptr);
        config->IsTestMode = true;
        config->SetIsBot(true);
    }
    static std::optional<SectionType> CurrentSection() {
        ISectionManager* sections = ISectionManager::Find();
        const Section* current = sections ? sections->CurrentSection() : nullptr;
        return current ? std::optional<SectionType>(current->SectionType) : std::nullopt;
    }
    int Today() {
        auto* day = dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/DayNumber"));
        return day ? day->Value : -1;
    }
    // Until the booth of that day (0-based) is open, with its testers' overlay.
    bool RunToBoothOfDay(int day) {
        return engine.RunUntil(
            [&] {
                return Today() == day && CurrentSection() == SectionType::MainSection &&
                       TestModeCrossingUI::GetInstance() != nullptr;
            },
            20000);
    }
    static std::string Summary(const Autoplay& run) {
        std::ostringstream out;
        run.WriteSummary(out);
        return out.str();
    }
};

TEST_F(AutoplayTest, ACasualDayIsPlayedFromTheMenuThroughSleepIntoTheNextDay) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(1, 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    // A casual day of about a dozen entrants takes some 12 000 frames at the automatic player's speed.
    ASSERT_TRUE(engine.RunUntil([&] { return run->Finished(); }, 40000)) << Summary(*run);
    const Autoplay::Tally& tally = run->Result();
    EXPECT_FALSE(tally.stalled) << tally.waitingFor;
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(tally.days, 1);
    EXPECT_GT(tally.entrants, 3);
    EXPECT_EQ(tally.approved + tally.denied, tally.entrants);  // one drawn verdict per entrant
    EXPECT_EQ(run->ExitCode(), 0) << Summary(*run);
}

TEST_F(AutoplayTest, ANightWithoutMoneyEndsTheStoryAndTheRunStartsANewGame) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(3, 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    // A tester ends the first day at once with the booth overlay's button; the run sleeps into the second.
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();
    ASSERT_TRUE(RunToBoothOfDay(1)) << Summary(*run);
    EXPECT_EQ(run->Result().days, 1);
    // On the second day the tester takes the savings away too: that night ends the story.
    TestModeCrossingUI::GetInstance()->RemoveMoney(1'000'000);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().endings == 1; }, 20000)) << Summary(*run);
    EXPECT_EQ(CurrentSection(), SectionType::EndOfStorySection);
    EXPECT_EQ(run->Result().days, 2);  // the night that ended the story closed a day played
    // Pages, menu, casual mode, the calendar's reset (the second day's record stays until then): the new
    // game opens its first day's booth.
    ASSERT_TRUE(engine.RunUntil([&] { return CurrentSection() == SectionType::MainSection; }, 20000))
        << Summary(*run);
    EXPECT_EQ(Today(), 0);
    EXPECT_FALSE(run->Finished());
    const Autoplay::Tally& tally = run->Result();
    EXPECT_FALSE(tally.stalled) << tally.waitingFor;
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(tally.days, 2);
}

TEST_F(AutoplayTest, ARunThatGoesNowhereStopsAndNamesWhatItWaitedFor) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(2, 3);  // no scene is ever opened: the engine's untitled one stays
    {
        LogCapture quiet;
        ASSERT_TRUE(engine.RunUntil([&] { return run->Finished(); }, 60 * 5));
        EXPECT_TRUE(quiet.Contains(LogLevel::Error, "nothing moved on"));
    }
    EXPECT_TRUE(run->Result().stalled);
    EXPECT_NE(run->Result().waitingFor.find("Untitled"), std::string::npos) << run->Result().waitingFor;
    EXPECT_NE(run->ExitCode(), 0);
    EXPECT_NE(Summary(*run).find("stalled waiting for"), std::string::npos);
}

TEST_F(AutoplayTest, AnErrorLoggedDuringTheRunFailsItAndIsNamed) {
    Autoplay* run = Autoplay::Begin(0, 60);
    engine.RunFrames(2);
    EXPECT_EQ(run->ExitCode(), 0);
    Log::Error("the day script has no rules");
    Log::Warning("a warning does not count");
    EXPECT_EQ(run->Result().errors, 1);
    EXPECT_EQ(run->Result().firstError, "the day script has no rules");
    EXPECT_NE(run->ExitCode(), 0);
}

}  // namespace
}  // namespace vk::test
