// The main story's visits that are not a paper check, played in the real game scene by pointer: the uncle's
// request lays the boy's game console on the counter, the console dropped onto the boy settles his task; the
// console open on the desk sounds its bomb warning when the bomb carrier leaves; still in the booth when the
// boy steps up, it blows up the booth (the booth-bomb ending), and handed to the army engineer before, it
// spares the booth and the boy leaves without it; the man with the board game puts it on the counter, the
// board carried onto the desk stops the day's clock, and the skip button ends his visit, takes the board away
// and starts the clock again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booth/AppearanceEntrant.h"
#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/EntrantInteraction.h"
#include "booth/ItemReceivingInteraction.h"
#include "contracts/IClock.h"
#include "contracts/PassportVerificationData.h"
#include "desk/InventoryManager.h"
#include "economy/DataController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/Dooz.h"
#include "minigames/RacingGameManger.h"
#include "shell/BoothRequestFixture.h"
#include "story/TaskManager.h"
#include "story/TryGiveItemToPersonTask.h"

namespace vk::test {
namespace {

class StoryVisitsSceneTest : public BoothRequestTest {
protected:
    void OpenDay(int day) {
        OpenBooth(MainStoryName::Ristova, day);
        DataController::GetInstance()->LoadData();
        inventory = InventoryManager::GetInstance();
        ASSERT_NE(inventory, nullptr);
    }
    // The person of that place in the day's list steps up to the window.
    void Call(int row) {
        manager->SetCurrentEntrantIdx(row);
        manager->CallNextEntrant(false);
        ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    }
    // The paper check ends with that verdict; the day calls the person of `nextRow` in after him.
    void Judge(PassportVerificationType verdict, int nextRow) {
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
        engine.Assets()
            .Load<PassportVerificationData>("data/booth/PassportVerificationData")
            ->VerificationType = verdict;
        GameObject* leaving = manager->CurrentEntrantObj();
        manager->SetCurrentEntrantIdx(nextRow - 1);
        for (EntrantInteraction* i : leaving->GetComponentsInChildren<EntrantInteraction>())
            i->FinishInteraction();
        ASSERT_TRUE(FastUntil(
            [&] {
                return manager->CurrentEntrantAtOffice && manager->CurrentEntrantObj() != leaving &&
                       manager->CurrentEntrantIdx() == nextRow;
            },
            3600))
            << "nobody came after him";
    }
    std::vector<ItemGroupData> Items(const std::string& name) const {
        return inventory->FindAllItemsByName(name);
    }
    static constexpr Vector3 kDesk{13, 5, 0};

    // Day index 8: the uncle's request answered, then the person of `nextRow` at the window.
    void AfterTheUncle(int nextRow) {
        OpenDay(8);
        task = TaskManager::GetInstance()->FindTask<TryGiveItemToPersonTask>("T5");
        ASSERT_NE(task, nullptr);
        Call(0);
        AnswerTheRequest("request/ristova/T5/accept");
        EXPECT_TRUE(task->IsActive());
        ASSERT_TRUE(FastUntil([&] { return Items("Atari").size() == 1u; }, 600))
            << "no console on the counter";
        Judge(PassportVerificationType::Approved, nextRow);
    }
    void MeetTheBoy() {
        AfterTheUncle(6);
        receiver = manager->CurrentEntrantObj()->GetComponentInChildren<ItemReceivingInteraction>();
        ASSERT_NE(receiver, nullptr);
        ASSERT_TRUE(FastUntil(
            [&] { return receiver->State() == ReceivingInteractionState::InteractionStarted; }, 3600));
    }

    InventoryManager* inventory = nullptr;
    TryGiveItemToPersonTask* task = nullptr;
    ItemReceivingInteraction* receiver = nullptr;
};

TEST_F(StoryVisitsSceneTest, TheConsoleDroppedOntoTheBoySettlesHisTaskAndHisVisit) {
    MeetTheBoy();
    ASSERT_EQ(Items("Atari").size(), 1u);
    Drag(*Items("Atari").front().SmallItemObj.Get(), EntrantHands());
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_TRUE(Items("Atari").empty()) << "the boy took his console";
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
}

// The console still in the booth when the boy steps up is the bomb: a few seconds later the booth blows up,
// his look is gone and the story ends with the booth-bomb ending.
TEST_F(StoryVisitsSceneTest, TheConsoleStillInTheBoothWhenTheBoyStepsUpBlowsUpTheBooth) {
    auto* ended = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
    ASSERT_NE(ended, nullptr);
    struct Ends : IGameEventListenerT<StoryEndedEventData> {
        void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
            endings.push_back(data.GameEndingType);
        }
        std::vector<GameEndingType> endings;
    } ends;
    ended->AddListener(&ends);
    MeetTheBoy();
    const auto* look = manager->CurrentEntrantObj()->GetComponentInChildren<AppearanceEntrant>();
    ASSERT_TRUE(look && look->EntrantAppearance() && look->EntrantAppearance()->activeSelf());
    const Ref<GameObject> boy(look->EntrantAppearance());
    ASSERT_TRUE(FastUntil([&] { return !ends.endings.empty(); }, 3600)) << "the booth did not blow up";
    ended->RemoveListener(&ends);
    EXPECT_EQ(ends.endings, std::vector<GameEndingType>{GameEndingType::BombExplodedOnBooth});
    EXPECT_FALSE(boy && boy->activeSelf()) << "the boy is still there";
    EXPECT_EQ(Items("Atari").size(), 1u) << "the console went off in the booth";
}

// Given to the engineer before, the console is out of the booth: the boy talks, gets nothing, leaves, and the
// uncle's task fails.
TEST_F(StoryVisitsSceneTest, TheConsoleHandedToTheEngineerSparesTheBoothAndTheBoyLeavesWithout) {
    AfterTheUncle(4);
    auto* engineer = manager->CurrentEntrantObj()->GetComponentInChildren<ItemReceivingInteraction>();
    ASSERT_NE(engineer, nullptr);
    ASSERT_TRUE(
        FastUntil([&] { return engineer->State() == ReceivingInteractionState::InteractionStarted; }, 3600));
    GameObject* leaving = manager->CurrentEntrantObj();
    manager->SetCurrentEntrantIdx(5);  // the day calls the boy in after him
    Drag(*Items("Atari").front().SmallItemObj.Get(), EntrantHands());
    EXPECT_TRUE(Items("Atari").empty()) << "the engineer took the console";
    ASSERT_TRUE(FastUntil(
        [&] {
            return manager->CurrentEntrantAtOffice && manager->CurrentEntrantObj() != leaving &&
                   manager->CurrentEntrantIdx() == 6;
        },
        3600))
        << "the boy never came";
    GameObject* boy = manager->CurrentEntrantObj();
    ASSERT_TRUE(FastUntil(
        [&] { return !manager->CurrentEntrantAtOffice || manager->CurrentEntrantObj() != boy; }, 3600))
        << "the boy never left";
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
}

TEST_F(StoryVisitsSceneTest, TheBombCarrierLeavingSetsTheConsoleOnTheDeskAlarming) {
    AfterTheUncle(2);
    Drag(*Items("Atari").front().SmallItemObj.Get(), kDesk);
    auto* console = FindFirstObjectByType<RacingGameManger>();
    ASSERT_NE(console, nullptr) << "the console opens on the desk";
    EXPECT_FALSE(console->BombWarningShown());
    Judge(PassportVerificationType::Approved, 3);
    EXPECT_TRUE(console->BombWarningShown());
}

TEST_F(StoryVisitsSceneTest, TheBoardGameVisitStopsTheClockUntilSkippedThenTakesTheBoardAway) {
    OpenDay(9);
    Call(6);
    ASSERT_TRUE(FastUntil([&] { return !Items("DoozBoard").empty(); }, 3600)) << "no board on the counter";
    Drag(*Items("DoozBoard").front().SmallItemObj.Get(), kDesk);
    ASSERT_NE(FindFirstObjectByType<Dooz>(), nullptr) << "the board opens on the desk";
    IClock* clock = FindSceneService<IClock>();
    ASSERT_NE(clock, nullptr);
    const float stopped = clock->CurTime();
    engine.RunGameSeconds(3);
    EXPECT_FLOAT_EQ(clock->CurTime(), stopped) << "the game stops the day's clock";
    EXPECT_TRUE(manager->CurrentEntrantAtOffice) << "his visit waits for the game";

    Button* skip = nullptr;
    for (Button* b : FindObjectsByType<Button>())
        if (b->gameObject().name() == "SkipGame") skip = b;
    ASSERT_NE(skip, nullptr);
    Canvas::ForceUpdateCanvases();
    Click(*skip);
    ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600)) << "he never left";
    EXPECT_TRUE(Items("DoozBoard").empty()) << "he took his board with him";
    const float restarted = clock->CurTime();
    engine.RunGameSeconds(3);
    EXPECT_GT(clock->CurTime(), restarted) << "the clock runs again";
}

}  // namespace
}  // namespace vk::test
