// The review question asked once per install with the game paused, its two follow-ups in real time, the
// review page and the support mail they lead to, and the booth asking it early on the first casual day.

#include <gtest/gtest.h>

#include "contracts/IDialogueBox.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "online/LinkOpener.h"
#include "shell/MyReviewManager.h"
#include "support/RecordingDialogueBox.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class ReviewManagerTest : public ShellTest {
protected:
    void SetUp() override { box = RecordingDialogueBox::Make(); }
    // The manager as the first scene has it, reading this install's preferences as it wakes.
    MyReviewManager* Make() {
        auto roots = BuildRoots(R"([{"Name": "Review", "Components": [{"$type": "MyReviewManager"}]}])");
        review = roots.empty() ? nullptr : roots[0]->GetComponent<MyReviewManager>();
        EXPECT_NE(review, nullptr);
        return review;
    }
    RecordingDialogueBox* box = nullptr;
    MyReviewManager* review = nullptr;
};

TEST_F(ReviewManagerTest, TheQuestionPausesTheGameIsAskedOnceAndTwoNosOpenNothing) {
    ASSERT_NE(Make(), nullptr);
    review->LaunchReviewPopup();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].title, "");
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::DoYouLoveGameKey);
    ASSERT_EQ(box->shown[0].buttons.size(), 2u);
    EXPECT_EQ(box->shown[0].buttons[0].TextKey, "UI/no");
    EXPECT_EQ(box->shown[0].buttons[1].TextKey, "UI/yes_love");
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Preferences::GetInt(MyReviewManager::AskedPreference), 1);

    // The follow-up comes 0.15 s later in real time although the game stands still.
    box->Press(0);
    engine.RunFrames(5);
    EXPECT_EQ(box->shown.size(), 1u);
    engine.RunFrames(10);
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::DoYouHaveFeedbackKey);
    EXPECT_EQ(Time::TimeScale(), 0);
    box->Press(0);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(LinkOpener::LastOpened(), "");

    review->LaunchReviewPopup();
    EXPECT_EQ(box->shown.size(), 2u);
}

TEST_F(ReviewManagerTest, AQuestionAlreadyAskedOnThisInstallIsNotAskedAfterARestart) {
    Preferences::SetInt(MyReviewManager::AskedPreference, 1);
    ASSERT_NE(Make(), nullptr);
    review->LaunchReviewPopup();
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(ReviewManagerTest, YesLeadsToTheStorePageAndFeedbackToAnEscapedSupportMail) {
    ASSERT_NE(Make(), nullptr);
    review->LaunchReviewPopup();
    box->Press(1);
    engine.RunFrames(15);
    ASSERT_EQ(box->LastBody(), IDialogueBox::Message::WillingToLeaveAReviewKey);
    box->Press(1);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(LinkOpener::LastOpened(), "https://varkona.example/store/org.varkona.game");

    review->OpenEmailSupport(-1, -1);
    const std::string& mail = LinkOpener::LastOpened();
    EXPECT_EQ(mail.rfind("mailto:support@varkona.example?subject=VK1%20Support%20V1.0.0-", 0), 0u) << mail;
    EXPECT_NE(mail.find("&body="), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find("%2C%20person%20"), std::string::npos) << "no place in the game was given";

    review->OpenEmailSupport(0, 3);  // the booth's icon: the first day, its third entrant at the booth
    EXPECT_NE(LinkOpener::LastOpened().find("%0A%0ADay%201%2C%20person%203"), std::string::npos)
        << LinkOpener::LastOpened();
}

TEST_F(ReviewManagerTest, TheSubjectNamesTheVersionAndModelAndTheEscapeKeepsOnlySafeCharacters) {
    EXPECT_EQ(MyReviewManager::SupportMailSubject(false, "1.2.3", "X1"), "VK1 Support V1.2.3-X1");
    EXPECT_EQ(MyReviewManager::SupportMailSubject(true, "1.2.3", "X1"), "Sentinor Support V1.2.3-X1");
    EXPECT_EQ(MyReviewManager::MyEscapeURL("VK1 Support V1.2.3-X1"), "VK1%20Support%20V1.2.3-X1");
    EXPECT_EQ(MyReviewManager::MyEscapeURL("a+b&c=d?"), "a%2Bb%26c%3Dd%3F");
    EXPECT_EQ(MyReviewManager::MyEscapeURL("é"), "%C3%A9");
}

}  // namespace
}  // namespace vk::test
