// Play time per part of the game: counted in game time for the state in front, reported at quit to the
// attribution service (whole seconds as text) and the event service (seconds as numbers).

#include <gtest/gtest.h>

#include <fstream>

#include "engine/time/Time.h"
#include "online/AnalyticsManager.h"
#include "shell/SessionTimeManager.h"
#include "support/ModeFixtures.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

using Status = ISessionTimeManager::SessionStatus;

// Fixture with the analytics service and the play-time counter as live components. A test steers
// the counter through the scene data, lets engine time pass, and then asks it for its totals or
// reads back what the analytics sink wrote to its file.
class SessionTimeManagerTest : public ShellTest {
protected:
    void SetUp() override {
        analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        counter = GameObject::Create("PlayTime")->AddComponent<SessionTimeManager>();
        engine.RunFrames(2);  // the event service's check reports
    }
    // Parses the sink's file line by line as JSON, and a later match replaces an earlier one, so
    // the last report of that name wins. With no match the result is a null value, whose "values"
    // has size 0, so a size check catches it.
    nlohmann::json LastLineNamed(const std::string& name) {
        nlohmann::json found;
        std::ifstream in(analytics->Sink().File());
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::json::parse(line); j.value("name", "") == name) found = j;
        return found;
    }

    AnalyticsManager* analytics = nullptr;
    SessionTimeManager* counter = nullptr;
};

TEST_F(SessionTimeManagerTest, TheRunningModeSetsTheStateAndEndlessAndTheSeaBorderChapterCountTheirOwn) {
    struct Row {
        FirstMenuChosenSection section;
        MainStoryName story;
        Status state;
    };
    for (Row row :
         {Row{FirstMenuChosenSection::Casual, MainStoryName::Casual, Status::Casual},
          Row{FirstMenuChosenSection::Endless, MainStoryName::Endless, Status::Endless},
          Row{FirstMenuChosenSection::MainStories, MainStoryName::Ristova, Status::RistovaStory},
          Row{FirstMenuChosenSection::MainStories, MainStoryName::TessuqeVirus, Status::TessuqVirusStory},
          Row{FirstMenuChosenSection::MainStories, MainStoryName::StraitofKelvora,
              Status::StraitofKelvoraStory}}) {
        SceneData().FisrtsceneSceneData.SetChosenSection(row.section);
        SceneData().FisrtsceneSceneData.MainStoryName = row.story;
        // Going back to FirstMenu first means a row cannot pass on the state left by the row
        // before it.
        counter->SetSessionState(Status::FirstMenu);
        counter->SetSessionTimeByStoryNameAndCasual();
        EXPECT_EQ(counter->SessionState(), row.state);
    }
}

TEST_F(SessionTimeManagerTest, PausedTimeCountsNothingAndQuitReportsWholeSecondsAndExactSeconds) {
    ChooseCasual(true);
    counter->SetSessionTimeByStoryNameAndCasual();
    engine.RunGameSeconds(90.7);
    const double casual = counter->TotalOf(Status::Casual);
    EXPECT_NEAR(casual, 90.7, 0.02);
    // A time scale of 0 makes 120 frames pass without game time, and the exact comparison below
    // would notice even one frame's worth added to the total.
    Time::SetTimeScale(0);
    engine.RunFrames(120);
    EXPECT_EQ(counter->TotalOf(Status::Casual), casual);
    Time::SetTimeScale(1);

    engine.Quit();
    nlohmann::json attribution = LastLineNamed("session_time");
    ASSERT_EQ(attribution["values"].size(), 8u);
    EXPECT_EQ(attribution["values"][0]["key"], "Casual");
    // The cast cuts the fraction off: a total near 90.7 is sent as "90", where rounding would give
    // "91".
    EXPECT_EQ(attribution["values"][0]["value"], std::to_string(static_cast<int>(casual)));
    EXPECT_EQ(attribution["values"][5]["key"], "Endless");
    // A state that was never in front is still listed, with the text "0".
    EXPECT_EQ(attribution["values"][5]["value"], "0");
    nlohmann::json event = LastLineNamed("session_time_casual");
    EXPECT_NEAR(event["parameters"]["Casual"].get<double>(), casual, 1e-6);
}

}  // namespace
}  // namespace vk::test
