// The analytics front with its local services: what reaches which service and when, the bounded event file,
// the once-per-run hand-off to the sign-in, and push messages.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "online/AnalyticsManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/LinkOpener.h"
#include "online/PlatformLoginManager.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Each line is parsed as a JSON document of its own, and the parser throws on a cut or blank line,
// so reading the file also checks that only whole lines were written. A file that cannot be opened
// gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The components are made in Start and not in a constructor, so that a test can first store
// preferences or set the state they will find. The two pointers stay null until then.
class AnalyticsManagerTest : public EngineTest {
protected:
    void Start() {
        GameObject* go = GameObject::Create("Online");
        login = go->AddComponent<PlatformLoginManager>();
        analytics = go->AddComponent<AnalyticsManager>();
    }
    // The services come back in the order of the file's lines, so the comparisons in the tests
    // also fix the order in which an event is handed out. Lines without a name count as having an
    // empty one.
    std::vector<std::string> ServicesOf(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& line : ReadLines(analytics->Sink().File()))
            if (line.value("name", "") == name) out.push_back(line["service"]);
        return out;
    }

    AnalyticsManager* analytics = nullptr;
    PlatformLoginManager* login = nullptr;
};

TEST_F(AnalyticsManagerTest, AnEventReachesTheEventServiceOnlyOnceItsCheckHasReported) {
    Start();
    // Sent before any frame has run, so the check of the event service has not reported yet; the
    // event goes to the other two services only.
    analytics->AllSDKLogDesignEvent("Btn_CasualBtn_Clicked");
    EXPECT_EQ(ServicesOf("Btn_CasualBtn_Clicked"), (std::vector<std::string>{"design", "attribution"}));
    engine.RunFrames(2);
    EXPECT_TRUE(AnalyticsManager::AnalyticsInitializingFinished);
    EXPECT_EQ(AnalyticsManager::MyDependencyStatus, 0);
    EXPECT_EQ(analytics->EventAnalytics().Topics, std::vector<std::string>{"test_topic"});
    EXPECT_EQ(analytics->EventAnalytics().SessionTimeoutMinutes, 30);
    analytics->AllSDKLogDesignEvent("Btn_PlayBtn_Clicked");
    EXPECT_EQ(ServicesOf("Btn_PlayBtn_Clicked"),
              (std::vector<std::string>{"event", "design", "attribution"}));
    EXPECT_FALSE(analytics->DesignAnalytics().Initialized);  // a second after the start
    engine.RunGameSeconds(1);
    EXPECT_TRUE(analytics->DesignAnalytics().Initialized);
}

TEST_F(AnalyticsManagerTest, TheEventFileIsBoundedAndKeepsOneOlderFile) {
    AnalyticsEventSink sink(dataDir / "events.jsonl", 2000);
    // One such line takes at least 44 characters, so 200 of them come to more than 8800 bytes
    // against a limit of 2000. The file must therefore be replaced several times, and the older
    // file can keep only a part of what was dropped.
    for (int i = 0; i < 200; ++i)
        sink.Write({{"service", "design"}, {"name", "event number " + std::to_string(i)}});
    ASSERT_TRUE(std::filesystem::exists(sink.File()));
    ASSERT_TRUE(std::filesystem::exists(sink.OlderFile()));
    EXPECT_LE(std::filesystem::file_size(sink.File()), 2000u);
    EXPECT_LE(std::filesystem::file_size(sink.OlderFile()), 2000u);
    EXPECT_EQ(ReadLines(sink.File()).back()["name"], "event number 199");  // whole lines, the newest last
}

TEST_F(AnalyticsManagerTest, AnAnsweredLanguagePopupLetsTheSignInStartOnTheFirstFrameAfterTheStartUp) {
    // The answer has to be stored before the components exist, as it is what makes the front start
    // the sign-in by itself.
    Preferences::SetString(AnalyticsManager::LanguagePopupAnsweredKey, "IsShown");
    Start();
    EXPECT_EQ(login->LoginCalls(), 0);
    // Several frames are run although the first would do, so that a hand-off repeated in each
    // frame would show as more than one call.
    engine.RunFrames(5);
    EXPECT_EQ(login->LoginCalls(), 1);
    EXPECT_TRUE(analytics->HandOffDone());
}

TEST_F(AnalyticsManagerTest, WithoutAnAnswerTheFrontLeavesTheSignInToThePopup) {
    Start();
    engine.RunFrames(5);
    // The hand-off counts as done even when there is nothing to start, so a missing login call
    // here is a decision and not a delay.
    EXPECT_TRUE(analytics->HandOffDone());
    EXPECT_EQ(login->LoginCalls(), 0);
}

TEST_F(AnalyticsManagerTest, AFailedCheckIsLoggedAndTheOtherServicesAndTheHandOffStillWork) {
    Preferences::SetString(AnalyticsManager::LanguagePopupAnsweredKey, "IsShown");
    GameObject* go = GameObject::Create("Online");
    // While the object is inactive the added components do not start up, which leaves time to set
    // the failing status before the check reads it. Status 0 is the good one, so 2 stands for a
    // failure.
    go->SetActive(false);
    login = go->AddComponent<PlatformLoginManager>();
    analytics = go->AddComponent<AnalyticsManager>();
    analytics->EventAnalytics().LocalStatus = 2;
    go->SetActive(true);
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "#g# the event analytics are unavailable"));
    // The failed check must not hold back the sign-in, which is still called exactly once.
    EXPECT_EQ(login->LoginCalls(), 1);
    analytics->AllSDKLogDesignEvent("Task_done");
    EXPECT_EQ(ServicesOf("Task_done"), (std::vector<std::string>{"design", "attribution"}));
    log.Clear();
}

TEST_F(AnalyticsManagerTest, APushOpensOnlyItsUrlAndTheTokenIsStoredButNeverLogged) {
    Start();
    engine.RunFrames(2);
    PushMessage message;
    // The other entry holds a link as well, so the test would notice if the front opened the first
    // link it came across instead of the one under "url".
    message.Data = {{"campaign", "https://example.org/other"}, {"url", "https://example.org/news"}};
    analytics->EventAnalytics().Deliver(message);
    EXPECT_EQ(LinkOpener::LastOpened(), "https://example.org/news");

    analytics->EventAnalytics().DeliverToken("secret-token-123");
    EXPECT_EQ(FW_PlayerPrefsMaganer::NotificationTokenId(), "secret-token-123");
    EXPECT_FALSE(log.Contains(LogLevel::Info, "secret-token-123"));
}

}  // namespace
}  // namespace vk::test
