// An entrant's visit as its controller runs it: every interaction starts at once, reports are counted, the
// verdict of the last verdict report wins, the exit action, the final chat and the walk-out follow in that
// order, and the exited channel is raised once — also when a report comes late or an interaction stops the
// visit from inside its own start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/ExitAction.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"

namespace vk::test {
namespace {

class FakeInteraction : public EntrantInteraction {
public:
    void StartInteraction() override {
        ++started;
        if (reportInStart) ReportFinished(verdictInStart);
    }
    void FinishInteraction() override { ReportFinished(-1); }
    int started = 0;
    bool reportInStart = false;
    int verdictInStart = -1;
};

// An exit action whose completion the test gives (and may give twice).
class LaterExitAction : public ExitAction {
public:
    void Act(GameObject*, std::function<void()> completed) override {
        ++acted;
        _completed = std::move(completed);
    }
    void Complete() {
        if (_completed) _completed();
    }
    int acted = 0;

private:
    std::function<void()> _completed;
};

struct EnteredCount : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};
struct ExitedRecord : IGameEventListenerT<EntrantExitedEventData> {
    void OnEventRaised(GameObject*, EntrantExitedEventData& data) override { got.push_back(data); }
    std::vector<EntrantExitedEventData> got;
};

class EntrantVisitTest : public EngineTest {
protected:
    EntrantVisitTest() {
        side = GameObject::Create("SideWindow")->AddComponent<FakeSideView>();
        entered.AddListener(&enteredCount);
        exited.AddListener(&exitedRecord);
    }
    ~EntrantVisitTest() override {
        entered.RemoveListener(&enteredCount);
        exited.RemoveListener(&exitedRecord);
    }

    // An entrant with `count` interactions on a child object, initialised as the day manager does.
    EntrantController* Make(int count) {
        root = GameObject::Create("Entrant");
        controller = root->AddComponent<EntrantController>();
        GameObject* holder = GameObject::Create("Interactions", &root->transform());
        std::vector<Ref<EntrantInteraction>> list;
        interactions.clear();
        for (int i = 0; i < count; ++i) {
            interactions.push_back(holder->AddComponent<FakeInteraction>());
            list.emplace_back(interactions.back());
        }
        controller->SetInteractions(list);
        controller->Initialize(std::make_shared<Entrant>(), &entered, &exited, side);
        side->Initialize(4.5f, root);
        return controller;
    }

    FakeSideView* side = nullptr;
    GameEvent entered;
    EntrantExitedGameEvent exited;
    EnteredCount enteredCount;
    ExitedRecord exitedRecord;
    GameObject* root = nullptr;
    EntrantController* controller = nullptr;
    std::vector<FakeInteraction*> interactions;
};

TEST_F(EntrantVisitTest, TwoInteractionsFinishInEitherOrderAndTheLastVerdictReportWins) {
    struct Case {
        int first, second;  // which interaction reports first
        int firstVerdict, secondVerdict;
        int verdict;
        bool leftSide;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 0, false},    // denied, then approved: approved, to the right
        {1, 0, 0, 1, 1, true},     // the other order
        {0, 1, -1, -1, -1, true},  // nobody decides: as a denial, to the left
        {1, 0, 0, -1, 0, false},   // a -1 report keeps the verdict
    };
    for (const Case& c : cases) {
        exitedRecord.got.clear();
        side->exits.clear();
        Make(2);
        controller->OnEntrantEntering();  // no look: he is in at once
        EXPECT_EQ(enteredCount.count > 0, true);
        controller->StartInteraction();
        EXPECT_EQ(interactions[0]->started, 1);
        EXPECT_EQ(interactions[1]->started, 1);
        EXPECT_EQ(controller->ActiveInteractionCount, 2);
        interactions[static_cast<std::size_t>(c.first)]->ReportFinished(c.firstVerdict);
        EXPECT_TRUE(exitedRecord.got.empty());
        interactions[static_cast<std::size_t>(c.second)]->ReportFinished(c.secondVerdict);
        EXPECT_EQ(controller->VerificationType, c.verdict);
        ASSERT_EQ(side->exits.size(), 1u);
        EXPECT_EQ(side->exits[0], c.leftSide);
        EXPECT_EQ(side->darkened > 0, true);
        ASSERT_EQ(exitedRecord.got.size(), 1u);
        EXPECT_EQ(exitedRecord.got[0].EntrantObj.Get(), root);
        EXPECT_EQ(exitedRecord.got[0].BaseEntrantController.Get(), controller);
        EXPECT_EQ(exitedRecord.got[0].EntrantData, controller->Entrant);
    }
}

// A report after the exit has begun changes nothing: one walk-out, one exited event, the verdict kept.
TEST_F(EntrantVisitTest, ALateReportAfterTheExitBeganDoesNotExitAgain) {
    Make(2);
    interactions[1]->SetStopInteractionsAfterFinishingThisInteraction(true);
    controller->StartInteraction();
    interactions[1]->ReportFinished(1);
    EXPECT_EQ(controller->ActiveInteractionCount, 0);
    interactions[0]->ReportFinished(0);  // late
    interactions[0]->ReportFinished(0);  // and again
    EXPECT_EQ(controller->VerificationType, 1);
    EXPECT_EQ(side->exits.size(), 1u);
    EXPECT_EQ(exitedRecord.got.size(), 1u);
    EXPECT_GE(log.Count(LogLevel::Warning), 2);
}

TEST_F(EntrantVisitTest, TheStopFlagInsideItsOwnStartEndsTheVisitAndTheRestStillStart) {
    Make(3);
    interactions[0]->SetStopInteractionsAfterFinishingThisInteraction(true);
    interactions[0]->reportInStart = true;
    controller->StartInteraction();
    EXPECT_EQ(side->exits.size(), 1u);
    EXPECT_EQ(interactions[1]->started, 1);
    EXPECT_EQ(interactions[2]->started, 1);
    EXPECT_EQ(controller->ActiveInteractionCount, 0);
    EXPECT_EQ(exitedRecord.got.size(), 1u);
}

TEST_F(EntrantVisitTest, AVisitWithoutInteractionsEndsAtOnceInsteadOfWaitingForEver) {
    Make(0);
    controller->StartInteraction();
    EXPECT_EQ(exitedRecord.got.size(), 1u);
}

TEST_F(EntrantVisitTest, TheExitActionComesFirstAndTheFinalChatBeforeTheWalk) {
    Make(1);
    auto* action = root->AddComponent<LaterExitAction>();
    controller->SetExitAction(action);
    auto* finalChat = root->AddComponent<FakeConversationController>();
    finalChat->finalOnes = true;
    finalChat->owned = {ConversationType::FinalConversation};
    finalChat->hold = true;
    controller->Initialize(controller->Entrant, &entered, &exited, side);  // finds the final chats
    controller->StartInteraction();
    interactions[0]->ReportFinished(0);
    EXPECT_EQ(action->acted, 1);
    EXPECT_TRUE(finalChat->started.empty());  // the final chat waits for the action
    action->Complete();
    action->Complete();  // an action that completes twice starts nothing twice
    ASSERT_EQ(finalChat->Types(), std::vector<ConversationType>{ConversationType::FinalConversation});
    EXPECT_TRUE(side->exits.empty());
    finalChat->Finish(/*interrupted=*/true);  // cut off or not, he walks
    EXPECT_EQ(side->exits.size(), 1u);
    EXPECT_EQ(exitedRecord.got.size(), 1u);
}

TEST_F(EntrantVisitTest, TheExitSideFollowsItsRule) {
    struct Case {
        ExitSideType rule;
        int verdict;
        bool left;
    };
    const Case cases[] = {{ExitSideType::Verification, 0, false},
                          {ExitSideType::Verification, 1, true},
                          {ExitSideType::LeftSide, 0, true},
                          {ExitSideType::RightSide, 1, false},
                          {ExitSideType::None, 1, false}};
    for (const Case& c : cases) {
        side->exits.clear();
        Make(1);
        controller->SetExitSideType(c.rule);
        controller->StartInteraction();
        interactions[0]->ReportFinished(c.verdict);
        ASSERT_EQ(side->exits.size(), 1u);
        EXPECT_EQ(side->exits[0], c.left) << static_cast<int>(c.rule) << " verdict " << c.verdict;
    }
}

TEST_F(EntrantVisitTest, TheClockPausesByTheEntrantsPauseRule) {
    Make(1);
    struct Case {
        ClockPauseType type;
        bool pauses;
    };
    // Default pauses only for an entrant without a paper check (these fakes are none).
    for (Case c : {Case{ClockPauseType::Default, true}, Case{ClockPauseType::Pause, true},
                   Case{ClockPauseType::NoPause, false}, Case{ClockPauseType::None, false}}) {
        controller->SetClockPauseType(c.type);
        EXPECT_EQ(controller->ClockPause(), c.pauses) << static_cast<int>(c.type);
    }
    EXPECT_FALSE(controller->IsEntrantWithDocument());
    EXPECT_EQ(controller->FindInteraction<EntrantInteraction>(), interactions[0]);
}

}  // namespace
}  // namespace vk::test
