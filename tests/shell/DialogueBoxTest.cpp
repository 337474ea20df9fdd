// The shared dialogue box built from its prefab and clicked through the input and event systems: texts and
// labels, the order of a click (close, sound, action), refusals of too many buttons, dialogues opened from a
// button, and the chat engine's forced refusal of a request dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "shell/DialogueBox.h"
#include "story/ConversationSystem.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Builds the dialogue box prefab before each test, opens dialogues through Show, ShowAsk and
// ShowAlert, and checks what is on screen afterwards. The fixture counts shown and closed events
// and reads titles, bodies and labels back from the scene objects, so the tests see the result and
// not the request. A click normally closes the box, plays the sound and then runs the button's
// action, and several tests rest on that order, because an action may open the next dialogue in
// the same box. CloseAndTryRejectChatRequestPopup takes the refusing path without a click.
class DialogueBoxTest : public ShellTest {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use box without a
    // null check.
    void SetUp() override {
        ASSERT_NE(Build("prefabs/shell/DialogueBox"), nullptr);
        box = DialogueBox::GetInstance();
        ASSERT_NE(box, nullptr);
        // The indices 0 to 2 used below, and the refusal of a fourth button, rest on this count.
        ASSERT_EQ(box->ButtonCount(), 3u);
        // Connected before a test opens anything, so both counters start from zero with the first
        // dialogue.
        shown = box->DialogueBoxShownEvent.Connect([this](Object*, const EventArgs&) { ++shownEvents; });
        closed = box->DialogueBoxClosedEvent.Connect([this](Object*, const EventArgs&) { ++closedEvents; });
    }

    // The pointer is dereferenced unchecked, so i has to name one of the box's three buttons.
    Button& ButtonAt(std::size_t i) { return *box->ButtonAt(i); }
    bool Visible(std::size_t i) { return ButtonAt(i).gameObject().activeInHierarchy(); }
    std::string Label(std::size_t i) { return ButtonAt(i).GetComponentInChildren<UIText>(true)->text; }
    // Find does not return a hidden object, as the check on "Box" after a click shows, so Title
    // and Body may be read only while the box is shown.
    std::string Title() { return GameObject::Find("Title")->GetComponent<UIText>()->text; }
    std::string Body() { return GameObject::Find("Body")->GetComponent<UIText>()->text; }
    // Counts the sounds started so far. The cast to a reference throws std::bad_cast if the
    // backend in use is not the null one.
    int Sounds() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Backend()).startCount(); }

    DialogueBox* box = nullptr;
    int shownEvents = 0, closedEvents = 0;
    Connection shown, closed;
};

TEST_F(DialogueBoxTest, AskShowsYesThenNoAndAClickClosesPlaysTheClickThenRunsTheAction) {
    std::vector<std::string> steps;
    box->ShowAsk(
        IDialogueBox::Title::AlertKey, "UI/want_reset_game", [&] { steps.push_back("yes"); },
        [&] {
            // The box is closed and the click heard before the caller's action runs.
            steps.push_back(box->DialogueBoxIsActive() ? "no while open" : "no after close");
            // The count is read inside the action, so a sound started only after the action would
            // be recorded as "before sound".
            steps.push_back(Sounds() == 1 ? "after sound" : "before sound");
        });
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_EQ(shownEvents, 1);
    EXPECT_EQ(Title(), "ALERT");
    EXPECT_EQ(Body(), "Do you want to reset the game? Every saved day of this story line will be lost.");
    ASSERT_TRUE(Visible(0) && Visible(1));
    EXPECT_FALSE(Visible(2));
    EXPECT_EQ(Label(0), "Yes");
    EXPECT_EQ(Label(1), "No");

    Click(ButtonAt(1));
    // Comparing the whole list also proves that "yes" did not run and that the refusing action ran
    // once.
    EXPECT_EQ(steps, (std::vector<std::string>{"no after close", "after sound"}));
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_FALSE(GameObject::Find("Box"));  // the whole box is hidden
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(DialogueBoxTest, AskWithoutANoActionOnlyClosesAndClicks) {
    bool yes = false;
    box->ShowAsk(IDialogueBox::Title::AlertKey, "UI/want_reset_game", [&] { yes = true; });
    Click(ButtonAt(1));
    EXPECT_FALSE(yes);
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(DialogueBoxTest, AsManyButtonsAsTheBoxHasAreShownAndOneMoreIsRefusedLeavingTheDialogueOnScreen) {
    std::vector<ButtonData> three{ButtonData("UI/ok"), ButtonData("UI/yes"), ButtonData("UI/no")};
    box->Show(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person", three);
    EXPECT_TRUE(Visible(0) && Visible(1) && Visible(2));
    EXPECT_EQ(Label(2), "No");

    std::vector<ButtonData> four = three;
    four.emplace_back("UI/not_now");
    // Title, body and button count all differ from the dialogue on screen, so a refusal that came
    // after part of the update would show in the checks below.
    box->Show(std::string(), "UI/want_reset_game", four);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error: you do not have enough buttons in the dialogue box"));
    EXPECT_EQ(Body(), "You must inspect more people before the day can end.");
    EXPECT_EQ(box->CurButtonDataList().size(), 3u);  // the record still matches what is on screen
    // Only the first Show counts: a refused one raises no shown event.
    EXPECT_EQ(shownEvents, 1);
}

// Whatever the number of buttons, the ones shown sit in one row centred under the text, and the labels and
// texts stay centred (the font setters leave their alignment alone).
TEST_F(DialogueBoxTest, TheShownButtonsAreCentredInTheBoxWithCentredLabels) {
    // Corners 0 and 2 are diagonal opposites, so the mean of their x values is the centre: 100 and
    // 300 give 200.
    auto centreX = [](const Component& c) {
        auto corners = c.gameObject().GetComponent<RectTransform>()->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    // The box is not closed between rounds, so each Show replaces a dialogue that has one button
    // fewer.
    for (std::size_t count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        std::vector<ButtonData> buttons(count, ButtonData("UI/ok"));
        box->Show(IDialogueBox::Title::AlertKey, "UI/want_reset_game", buttons);
        // Gives the layout time to place the buttons before their corners are measured.
        engine.RunFrames(2);
        const float boxCentre = centreX(*GameObject::Find("Box")->GetComponent<RectTransform>());
        float left = centreX(ButtonAt(0)), right = centreX(ButtonAt(count - 1));
        // The midpoint between the first and last button stands for the centre of the row. With
        // one button, left equals right and this is the button's own centre.
        EXPECT_NEAR((left + right) / 2, boxCentre, 0.5f);
        if (count > 1) {
            // Buttons stacked on one spot would pass the midpoint check too, so the outer centres
            // must also lie more than one button width apart.
            EXPECT_GT(right - left, ButtonAt(0).GetComponent<RectTransform>()->rect().width);
        }
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(ButtonAt(i).GetComponentInChildren<UIText>(true)->horizontalAlignment,
                      HorizontalAlignment::Center);
    }
    EXPECT_EQ(GameObject::Find("Body")->GetComponent<UIText>()->horizontalAlignment,
              HorizontalAlignment::Center);
}

TEST_F(DialogueBoxTest, AButtonThatOpensTheNextDialogueLeavesItShown) {
    box->ShowAlert(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person",
                   [&] { box->ShowAlert(std::string(), "UI/want_reset_game"); });
    // The click closes the first dialogue before its action opens the second, which gives two
    // shown events and one closed. Closing after the action would take the new dialogue away.
    Click(ButtonAt(0));
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_EQ(Body(), "Do you want to reset the game? Every saved day of this story line will be lost.");
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(shownEvents, 2);
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(DialogueBoxTest, TitlesInDirectTextAreShownAsTheyStandAndAnEmptyTitleStaysEmpty) {
    box->Show("Border closed", "UI/want_reset_game", ButtonData("UI/ok"), MainStoryName::DirectText);
    EXPECT_EQ(Title(), "Border closed");
    // The fourth argument says how the title is read and the fifth does the same for the body, so
    // here only the body is taken as direct text.
    box->Show(std::string(), "A plain body", ButtonData("UI/ok"), MainStoryName::Ristova,
              MainStoryName::DirectText);
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(Body(), "A plain body");
}

TEST_F(DialogueBoxTest, ADialogueWithoutButtonsHidesEveryButtonAndOnlyCodeClosesIt) {
    // Leaves two buttons visible first, so the empty list that follows has to hide them and not
    // merely add none.
    box->ShowAsk(IDialogueBox::Title::AlertKey, "UI/want_reset_game", {});
    box->Show("UI/dialogue_box/min_person", std::vector<ButtonData>{});
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_FALSE(Visible(0) || Visible(1) || Visible(2));
    box->Close();
    EXPECT_FALSE(box->DialogueBoxIsActive());
    // Replacing the question with the second dialogue raised no closed event; the one counted
    // comes from Close.
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(DialogueBoxTest, AButtonThatKeepsTheBoxOpenRunsItsActionWithTheBoxStillShown) {
    int pressed = 0;
    // The final false is what keeps the box open on a click.
    box->Show("UI/dialogue_box/min_person", ButtonData(
                                                "UI/ok", [&] { ++pressed; }, MainStoryName::Casual, false));
    Click(ButtonAt(0));
    // A second click shows that the button still works after the first.
    Click(ButtonAt(0));
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_EQ(closedEvents, 0);
}

TEST_F(DialogueBoxTest, ANewChatRefusesAnOpenRequestDialogThroughItsSecondButton) {
    int accepted = 0, refused = 0;
    box->ShowAsk(
        IDialogueBox::Title::RequestKey, "UI/want_reset_game", [&] { ++accepted; }, [&] { ++refused; });
    // No click is made here, yet the second button's action and the click sound each happen once,
    // as they would for a player pressing No.
    box->CloseAndTryRejectChatRequestPopup();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RequestPopup Closed and Rejected"));
}

TEST_F(DialogueBoxTest, ARefusalThatOpensTheNextDialogueKeepsItOnScreen) {
    box->ShowAsk(IDialogueBox::Title::RequestKey, "UI/want_reset_game", {},
                 [&] { box->ShowAlert(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person"); });
    // The box has to close before the refusal runs, since a close afterwards would hide the alert
    // that the refusal opens.
    box->CloseAndTryRejectChatRequestPopup();
    EXPECT_TRUE(box->DialogueBoxIsActive());
    EXPECT_TRUE(GameObject::Find("Box"));
    EXPECT_EQ(Body(), "You must inspect more people before the day can end.");
}

TEST_F(DialogueBoxTest, ARequestWithoutARefusingButtonIsStillClosedAndTheChatIsToldItWasDecided) {
    // The box is not handed this chat and has to find it in the scene. The two flags set below put
    // it in the state of a request still waiting for an answer.
    auto* chat = GameObject::Create("Chat")->AddComponent<ConversationSystem>();
    chat->ThereIsRunningRequestPopup = true;
    chat->PlayerMadeDecisionOnRequestPopup = false;
    // An alert has a single button, so there is no second one to refuse through.
    box->ShowAlert(IDialogueBox::Title::AlertKey, "UI/dialogue_box/min_person");
    box->CloseAndTryRejectChatRequestPopup();
    // Both flags have to change even though no refusal ran, or the chat would still count the
    // request as open.
    EXPECT_FALSE(chat->ThereIsRunningRequestPopup);
    EXPECT_TRUE(chat->PlayerMadeDecisionOnRequestPopup);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "can not rejected RequestPopup because _curButtonDataList is: "));
    EXPECT_FALSE(box->DialogueBoxIsActive());
    EXPECT_EQ(closedEvents, 1);
}

}  // namespace
}  // namespace vk::test
