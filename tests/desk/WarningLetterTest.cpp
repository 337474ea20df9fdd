// The warning letter of the booth: every wrong verdict prints a letter onto the desk with the first warning
// and a red line that follows the day's counters; the letter is draggable once printed; in the sea-border
// story a mistake beyond the allowance fires the player, once, six seconds later.

#include <gtest/gtest.h>

#include "booth/BoothEventChannels.h"
#include "core/GraphicsUtility.h"
#include "desk/CameraAdjuster.h"
#include "desk/DailyRegulation.h"
#include "desk/WarningLetter.h"
#include "desk/WarningMessageController.h"
#include "support/DeskFixture.h"
#include "support/DrawOrder.h"
#include "support/FakePlayerAssetManager.h"

namespace vk::test {
namespace {

// Listens for the end of the story, counting how often it is raised and keeping the last ending,
// so a test can tell one dismissal from two.
class CountingStoryEnd : public IGameEventListenerT<StoryEndedEventData> {
public:
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
        ++count;
        ending = data.GameEndingType;
    }
    int count = 0;
    GameEndingType ending = GameEndingType::None;
};

// Joins the real letter prefab on a built desk to a fake store of the day's counters. Wrong counts
// a mistake there and prints a letter with what remains of the allowance, the tests compare its
// text, and the ending arrives through the listener that Open adds and TearDown removes.
class WarningLetterTest : public DeskTest {
protected:
    void Open(MainStoryName story, int allowance) {
        // The letter's controller is part of the booth built here, so it is looked up only
        // afterwards.
        BuildDesk(0, story, nlohmann::json::object(),
                  nlohmann::json::array({{{"$instance", "prefabs/desk/WarningLetter"}}}));
        controller =
            booth->transform().Find("WarningLetter")->gameObject().GetComponent<WarningMessageController>();
        ASSERT_NE(controller, nullptr);
        assets = GameObject::Create("Assets")->AddComponent<FakePlayerAssetManager>();
        // The third value, 7, is the fine that the letters quote, and the last is the number of
        // mistakes allowed.
        assets->Rule = Salary(0, 10, 7, allowance);
        storyEnded = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        storyEnded->AddListener(&ends);
    }
    void TearDown() override {
        // The event is an asset, while the listener is a member of this fixture and must not stay
        // registered after it is gone. The pointer is null when Open stopped early.
        if (storyEnded) storyEnded->RemoveListener(&ends);
    }
    // The day manager's order: count the verdict, then print with what is left.
    WarningLetter* Wrong(MainStoryName story) {
        assets->IncreaseVerificationCount(0, false);
        // Two warnings are passed, but only the first is expected on the letter.
        controller->DisplayWarning({"Passport expired.", "second text"},
                                   assets->GetRemainingValidWrongVerification(0), story);
        GameObject* letter = controller->LastLetter().ItemObj.Get();
        // Without a printed letter the result is null.
        return letter ? letter->GetComponent<WarningLetter>() : nullptr;
    }
    static std::string Red(const std::string& key) {
        return "Passport expired.\n" +
               GraphicsUtility::GetColorfulText(key, GraphicsUtility::TextColors::Red);
    }

    WarningMessageController* controller = nullptr;
    FakePlayerAssetManager* assets = nullptr;
    StoryEndedEvent* storyEnded = nullptr;
    CountingStoryEnd ends;
};

TEST_F(WarningLetterTest, TheRedLineCountsDownToTheFineOverADay) {
    Open(MainStoryName::Ristova, 2);
    // With two mistakes allowed, the first leaves 1 and the second leaves 0, which changes the
    // line to the caution. From the third on, the fine is quoted, and it stays 7 at the fourth
    // instead of adding up.
    EXPECT_EQ(Wrong(MainStoryName::Ristova)->Content(), Red(RegulationText("warning/remaining") + ": 1"));
    assets->IncreaseVerificationCount(0, true);  // a right verdict between changes nothing
    EXPECT_EQ(Wrong(MainStoryName::Ristova)->Content(),
              Red(RegulationText("warning/after_that_you_will_be_fined")));
    EXPECT_EQ(Wrong(MainStoryName::Ristova)->Content(), Red(RegulationText("warning/fine") + ": 7"));
    EXPECT_EQ(Wrong(MainStoryName::Ristova)->Content(), Red(RegulationText("warning/fine") + ": 7"));
    // Earlier letters stay on the desk; a new one does not replace them.
    EXPECT_EQ(inventory->FindAllItemsByName("WarningLetter").size(), 4u);
}

TEST_F(WarningLetterTest, WithoutAllowanceTheFirstMistakeIsAlreadyFined) {
    Open(MainStoryName::Casual, 0);
    // With nothing allowed, the first mistake is already beyond the limit, so neither the count
    // nor the caution is shown.
    EXPECT_EQ(Wrong(MainStoryName::Casual)->Content(), Red(RegulationText("warning/fine") + ": 7"));
}

TEST_F(WarningLetterTest, ThePrintedLetterOnlyThenBecomesDraggable) {
    Open(MainStoryName::Ristova, 2);
    WarningLetter* letter = Wrong(MainStoryName::Ristova);
    ASSERT_NE(letter, nullptr);
    EXPECT_NE(letter->gameObject().tag(), "draggable");
    EXPECT_FLOAT_EQ(letter->transform().position().x, CameraAdjuster::GetInstance()->GetRightSideCenterX());
    engine.RunGameSeconds(0.5);
    // The letter is still printing after half a second and can be taken after two, so the tag has
    // to change somewhere between.
    EXPECT_NE(letter->gameObject().tag(), "draggable");
    engine.RunGameSeconds(1.5);
    EXPECT_EQ(letter->gameObject().tag(), "draggable");
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(WarningLetterTest, APaperPushedUpToThePrinterLiesOverIt) {
    Open(MainStoryName::Ristova, 2);
    WarningLetter* letter = Wrong(MainStoryName::Ristova);
    ASSERT_NE(letter, nullptr);
    // The letter is moved only once its printing is over, as the test above shows it to be after
    // two seconds.
    engine.RunGameSeconds(2);
    const GameObject& printer = booth->transform().Find("WarningLetter/Printer")->gameObject();
    const Vector3 at = printer.transform().position();
    letter->transform().SetPosition({at.x, at.y, letter->transform().position().z});
    // A frame passes after the move so that the drawing order can follow the new place.
    engine.RunFrames(1);
    EXPECT_TRUE(LiesUnder(printer, letter->gameObject()));
}

TEST_F(WarningLetterTest, SeaBorderMistakesBeyondTheAllowanceFireThePlayerOnce) {
    Open(MainStoryName::StraitofKelvora, 1);
    // One mistake is allowed: the first uses it up and brings the caution, the second goes beyond
    // it and starts the six seconds.
    EXPECT_EQ(Wrong(MainStoryName::StraitofKelvora)->Content(),
              Red(RegulationText("warning/after_that_you_will_be_fired")));
    EXPECT_EQ(Wrong(MainStoryName::StraitofKelvora)->Content(),
              Red(RegulationText("warning/unallowed_wrong_verification_count")));
    engine.RunGameSeconds(2);
    // A third mistake two seconds into the wait must neither restart it nor add another. After 3.9
    // more seconds, 5.9 in all, nothing has happened; at 6.1 the ending is there.
    Wrong(MainStoryName::StraitofKelvora);
    engine.RunGameSeconds(3.9);
    EXPECT_EQ(ends.count, 0);
    engine.RunGameSeconds(0.2);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(ends.ending, GameEndingType::PlayerIsFiredForMaxWrongVerificationCount);
    // A second ending, six seconds after the third mistake, would fall within these eight.
    engine.RunGameSeconds(8);
    EXPECT_EQ(ends.count, 1);
}

}  // namespace
}  // namespace vk::test
