// The virus chapter's secret papers on its day index 8, in the real game scene by pointer: the helpers'
// courier offers an envelope in her talk (her answers shown without the inspector's mark); the refusing
// answer gives nothing, the taking one lays it on the counter and gives the delivery task. The envelope
// dropped onto the helpers' man settles the task, leaves the story going and pays the helpers' reward at the
// day's end; the man who leaves without it ends the story.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/ItemReceivingInteraction.h"
#include "core/LocalizationSystem.h"
#include "desk/InventoryManager.h"
#include "economy/DataController.h"
#include "economy/EndOfDayEvents.h"
#include "economy/GameResultController.h"
#include "engine/ui/UIText.h"
#include "shell/BoothRequestFixture.h"
#include "shell/SectionManager.h"
#include "story/ConversationSystem.h"
#include "story/PointerClickTrigger.h"
#include "story/TaskManager.h"
#include "story/TryGiveItemToPersonTask.h"

namespace vk::test {
namespace {

// Plays the secret papers' story from the courier's offer to the day's end, once for each outcome:
// delivered, kept and refused. Each test answers the courier, which also brings the receiver to
// the window, then waits for his interaction to start and either drags the envelope to him or lets
// him go. The results are read from the task's status, the inventory, the story-ended channel and
// the extra income of the result screen. The order is fixed, because the receiver is looked up on
// whoever stands at the window.
constexpr int kDay = 8;
constexpr int kCourierRow = 1;
constexpr int kReceiverRow = 3;
constexpr const char* kPapers = "SecretDocs";

// Counts the raisings as well as keeping the latest ending, so a test can tell no ending, exactly
// one and a repeated one apart.
struct EndingsHeard : IGameEventListenerT<StoryEndedEventData> {
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
        ++count;
        ending = data.GameEndingType;
    }
    int count = 0;
    GameEndingType ending = GameEndingType::None;
};

using Entries = std::vector<std::pair<std::string, int>>;

class VirusSecretPapersSceneTest : public BoothRequestTest {
protected:
    void SetUp() override {
        // The booth opens first, because the inventory and the task are then taken from singletons
        // and kept as plain pointers for the whole test.
        OpenBooth(MainStoryName::TessuqeVirus, kDay);
        DataController::GetInstance()->LoadData();
        inventory = InventoryManager::GetInstance();
        ASSERT_NE(inventory, nullptr);
        task = TaskManager::GetInstance()->FindTask<TryGiveItemToPersonTask>("TQ_deliver_secret_docs");
        ASSERT_NE(task, nullptr);
        storyEnded = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        storyEnded->AddListener(&ends);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an assertion stops SetUp early, and then the channel
        // may still be null. Otherwise the listener has to be removed here, since it is a member
        // and dies with the fixture.
        if (storyEnded) storyEnded->RemoveListener(&ends);
    }
    // The row is passed as it stands, 1 for the courier, unlike the day's own call in
    // AnswerTheCourier, which is prepared with the row before the wanted one.
    void Call(int row) {
        manager->SetCurrentEntrantIdx(row);
        manager->CallNextEntrant(false);
        ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    }
    // The courier's talk answered with that option; she leaves after her reply.
    void AnswerTheCourier(std::size_t option) {
        Call(kCourierRow);
        ConversationSystem* chat = ConversationSystem::GetInstance();
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(FastUntil([&] { return chat->WaitingOptions().size() == 2u; }, 3600))
            << "the courier offers no answers";
        engine.RunFrames(30);
        // The answers show as the inspector says them, without the mark of his lines.
        const char* keys[] = {"chat/tessuqevirus/day9/secret_docs_courier_option_refuse",
                              "chat/tessuqevirus/day9/secret_docs_courier_option_take"};
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string marked =
                LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::TessuqeVirus, keys[i]);
            // The mark is confirmed before substr(1) drops it; without this check a text lacking
            // the mark would lose its first letter in the comparison. A text "#Yes" must show as
            // "Yes".
            ASSERT_EQ(marked.front(), '#');
            EXPECT_EQ(chat->WaitingOptions()[i]->GetComponent<UIText>()->text, marked.substr(1));
        }
        // The day calls the helpers' man in after her.
        GameObject* courier = manager->CurrentEntrantObj();
        // Set to 2 before the click, as the day moves on by one when she leaves and so arrives at
        // row 3.
        manager->SetCurrentEntrantIdx(kReceiverRow - 1);
        Click(*chat->WaitingOptions()[option]->GetComponent<PointerClickTrigger>());
        ASSERT_TRUE(FastUntil(
            [&] {
                // The courier still stands there for a while after the click, so the window being
                // occupied is not enough; the entrant must be another object and have the
                // receiver's row. Her pointer is only compared, never followed, so it does not
                // matter if she is gone by then.
                return manager->CurrentEntrantAtOffice && manager->CurrentEntrantObj() != courier &&
                       manager->CurrentEntrantIdx() == kReceiverRow;
            },
            3600))
            << "she never left, or nobody came after her";
    }
    // Needs the receiver already at the window. Waiting for the started state means a later drag
    // reaches him when he is ready to take an item.
    void MeetTheHelpersMan() {
        receiver = manager->CurrentEntrantObj()->GetComponentInChildren<ItemReceivingInteraction>();
        ASSERT_NE(receiver, nullptr);
        ASSERT_TRUE(FastUntil(
            [&] { return receiver->State() == ReceivingInteractionState::InteractionStarted; }, 3600));
    }
    // Asks the inventory afresh on each call, so the waiting loops see the envelope arrive and go.
    std::vector<ItemGroupData> Papers() const { return inventory->FindAllItemsByName(kPapers); }
    Entries IncomeAtTheDaysEnd() {
        SectionManager::GetInstance()->ChangeSection(SectionType::ResultSection);
        const bool opened = FastUntil(
            [&] {
                // Both singletons are awaited, because the income is read from EndOfDayEvents
                // right after.
                const GameResultController* result = GameResultController::GetInstance();
                return result && result->Opened() && EndOfDayEvents::GetInstance();
            },
            600);
        // EXPECT is used since GoogleTest's ASSERT macros cannot return from a function with a
        // value. The made-up entry "none" matches neither the reward nor an empty list, so a
        // screen that never opened cannot pass for a day without income.
        EXPECT_TRUE(opened) << "the result screen did not open";
        return opened ? EndOfDayEvents::GetInstance()->ExtraAddedMoneyDic.Entries() : Entries{{"none", 0}};
    }

    InventoryManager* inventory = nullptr;
    TryGiveItemToPersonTask* task = nullptr;
    ItemReceivingInteraction* receiver = nullptr;
    StoryEndedEvent* storyEnded = nullptr;
    EndingsHeard ends;
};

TEST_F(VirusSecretPapersSceneTest, PapersDeliveredToTheHelpersManArePaidAtTheDaysEnd) {
    AnswerTheCourier(1);
    EXPECT_TRUE(task->IsActive()) << "taking the envelope gives the task";
    ASSERT_TRUE(FastUntil([&] { return Papers().size() == 1u; }, 600)) << "no envelope on the counter";
    MeetTheHelpersMan();
    Drag(*Papers().front().SmallItemObj.Get(), EntrantHands());
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_TRUE(Papers().empty()) << "he took the envelope";
    // The ending is judged only once he has left, the moment at which undelivered papers would end
    // the story.
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
    EXPECT_EQ(ends.count, 0) << "a delivery ends nothing";
    // The whole list is compared, so the reward of 40 must be the only extra income.
    EXPECT_EQ(IncomeAtTheDaysEnd(), (Entries{{"end_of_day/day9/anonymous_reward", 40}}));
}

// Takes the same path as the delivery but leaves out the drag, so the receiver goes without the
// envelope.
TEST_F(VirusSecretPapersSceneTest, PapersTakenOnAndKeptEndTheStoryWhenTheHelpersManLeaves) {
    AnswerTheCourier(1);
    ASSERT_TRUE(FastUntil([&] { return Papers().size() == 1u; }, 600));
    MeetTheHelpersMan();
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    ASSERT_EQ(ends.count, 1);
    EXPECT_EQ(ends.ending, GameEndingType::SecretDocsNotDelivered);
}

TEST_F(VirusSecretPapersSceneTest, RefusedPapersGiveNoTaskNoEnvelopeAndNoEnding) {
    AnswerTheCourier(0);
    // Gives a wrongly granted envelope or task 60 frames to turn up, so the two checks below do
    // not pass merely by looking too early.
    engine.RunFrames(60);
    EXPECT_FALSE(task->IsActive());
    EXPECT_TRUE(Papers().empty());
    MeetTheHelpersMan();
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
    // None rather than Failure: his leaving must not fail a task that was never given.
    EXPECT_EQ(task->Status(), TaskStatus::None);
    EXPECT_EQ(ends.count, 0);
    EXPECT_TRUE(IncomeAtTheDaysEnd().empty()) << "the helpers pay only for papers delivered";
}

}  // namespace
}  // namespace vk::test
