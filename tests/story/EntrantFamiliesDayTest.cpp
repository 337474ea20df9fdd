// Booth days in the real game scene headless whose scripts bring one entrant of each kind from the
// templates in resources/: a courier hands over a parcel, a man who wants it takes it when the player drops
// it on him, another asks for papers and gives up after his wait, the boss and the soldier judge the days
// before, a man who only talks, one who may have taken a bomb, a repairman, and a runner whose blast outside
// ends the day; on a Ristova day, a visitor brings a drink, waits until it is gone and leaves the inspector
// poisoned. Every visit ends, each entrant is called with the microphone and the panel's next-person button,
// and items go to the entrant by the player's drags.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/JucieInteraction.h"
#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "desk/DailyRegulationSystem.h"
#include "desk/InventoryManager.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "papers/EntrantCreator.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

constexpr int kDay = 7;  // the boss and the soldier look back on days 2 to 6

class EntrantFamiliesDayTest : public BoothDayTest {
protected:
    // The day's script from here on: the given templates, each an entrant without papers of the day's own
    // creator, but `withPapers` ones, which bring the random entrant's papers.
    void BringToday(const std::vector<std::string>& templates,
                    const std::vector<std::string>& withPapers = {}) {
        DayContainer* script = manager->DayContainer();
        ASSERT_NE(script, nullptr);
        auto* creator = engine.Assets().Load<EntrantCreator>("data/booth/creators/ExtraPerson");
        auto* papers =
            engine.Assets().Load<DocumentGenerator>("data/booth/documents/ExtraPersonDocumentGenerator");
        ASSERT_TRUE(creator && papers);
        std::vector<DayContainer::EntrantDataInDay> rows;
        for (const std::string& name : templates) {
            DayContainer::EntrantDataInDay row;
            row.EntrantTemplate.Reset(engine.Assets().Load<Prefab>("prefabs/booth/entrants/" + name));
            ASSERT_TRUE(row.EntrantTemplate) << name;
            row.EntrantCreator.Reset(creator);
            row.CanBeNewspaperTalkingPerson = false;
            if (std::find(withPapers.begin(), withPapers.end(), name) != withPapers.end())
                row.DocumentGenerator.Reset(papers);
            rows.push_back(row);
        }
        script->List.insert(script->List.begin() + manager->CurrentEntrantIdx(), rows.begin(), rows.end());
    }

    GameObject* Entrant() const { return manager->CurrentEntrantObj(); }
    std::string TemplateOfTheEntrant() const {
        GameObject* e = Entrant();
        return e ? e->name() : "";
    }
    bool Left() const { return !manager->CurrentEntrantAtOffice; }
    bool OnDesk(const std::string& item) const {
        return !InventoryManager::GetInstance()->FindAllItemsByName(item).empty();
    }

    // The counter form of the item dragged up onto the entrant's hand-over collider.
    void DropOnTheEntrant(const std::string& item) {
        auto found = InventoryManager::GetInstance()->FindAllItemsByName(item);
        ASSERT_FALSE(found.empty()) << item << " is not on the desk";
        GameObject* form = found.front().SmallItemObj.Get();
        if (!form || !form->activeInHierarchy()) form = found.front().ItemObj.Get();
        ASSERT_NE(form, nullptr);
        std::optional<Vector3> hand;
        for (Collider2D* c : Entrant()->GetComponentsInChildren<Collider2D>())
            if (c->gameObject().layer() == LayerMask::NameToLayer("Entrant") &&
                c->gameObject().activeInHierarchy())
                hand = c->bounds().center;
        ASSERT_TRUE(hand.has_value()) << "the entrant has no hand-over collider";
        const Vector3 from = form->transform().position();
        std::vector<Vector2> path;
        for (int i = 0; i <= 10; ++i) {
            const Vector3 p = camera->WorldToScreenPoint(from + (*hand - from) * (float(i) / 10.f));
            path.push_back({p.x, p.y});
        }
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(14);
    }

    // Calls the next entrant in and checks he is the expected one.
    void CallIn(const std::string& expected) {
        ASSERT_TRUE(FastUntil([&] { return Left(); }, 3600));
        CallTheNextEntrant();
        ASSERT_EQ(TemplateOfTheEntrant(), expected);
    }
    void WaitUntilHeLeaves(const std::string& who) {
        ASSERT_TRUE(FastUntil([&] { return Left(); }, 60 * 120))
            << who << " never left; said: " << FindSceneService<IConversationSystem>()->TranscriptText();
    }
};

TEST_F(EntrantFamiliesDayTest, EveryKindOfEntrantEndsHisVisit) {
    OpenCasualBooth(kDay);
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    ASSERT_NE(assets, nullptr);
    // The days before: 8 of 10 verdicts right, 9 arrests.
    for (int i = 0; i < 10; ++i) assets->IncreaseVerificationCount(2 + i % 5, i < 8);
    for (int i = 0; i < 9; ++i) assets->IncreaseArrestCount(2 + i % 5);
    BringToday(
        {"ParcelCourierEntrant", "ParcelReceiverEntrant", "PapersAskerEntrant", "BossEntrant",
         "SoldierEntrant", "TalkingEntrant", "BombCarrierEntrant", "RepairmanEntrant", "RunnerEntrant"},
        {"RepairmanEntrant"});

    // The courier's parcel comes onto the counter during his first words.
    CallIn("ParcelCourierEntrant");
    WaitUntilHeLeaves("the courier");
    EXPECT_TRUE(OnDesk("Parcel"));

    // The man who wants it keeps the panel closed while he waits, takes it when it is dropped on him.
    CallIn("ParcelReceiverEntrant");
    auto* receiving = Entrant()->GetComponentInChildren<ItemReceivingInteraction>();
    ASSERT_NE(receiving, nullptr);
    ASSERT_TRUE(
        FastUntil([&] { return receiving->State() == ReceivingInteractionState::InteractionStarted; }, 3600));
    EXPECT_FALSE(panel->CanShow()) << "the panel stays closed while he waits";
    DropOnTheEntrant("Parcel");
    EXPECT_TRUE(receiving->ItemReceived());
    WaitUntilHeLeaves("the man who wanted the parcel");
    EXPECT_FALSE(OnDesk("Parcel"));

    // Nobody hands him papers: he gives up after his wait.
    CallIn("PapersAskerEntrant");
    WaitUntilHeLeaves("the man who asked for papers");

    // The boss pays today's reward for the days before (8 of 10: perfect); the soldier only talks.
    const int reward = assets->RewardMoney();
    CallIn("BossEntrant");
    WaitUntilHeLeaves("the boss");
    EXPECT_EQ(assets->RewardMoney() - reward, 250);
    const std::string said = FindSceneService<IConversationSystem>()->TranscriptText();
    CallIn("SoldierEntrant");
    WaitUntilHeLeaves("the soldier");
    EXPECT_EQ(assets->RewardMoney() - reward, 250) << "the boss paid once, the soldier nothing";

    CallIn("TalkingEntrant");
    WaitUntilHeLeaves("the talker");
    CallIn("BombCarrierEntrant");
    WaitUntilHeLeaves("the man who took no bomb");

    // The repairman brings papers; sent on by the test mode's finish, nothing was declared: no repair.
    CallIn("RepairmanEntrant");
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
    manager->CheckAndFinishPersonInteractions();
    WaitUntilHeLeaves("the repairman");

    // The runner's blast outside ends the day in its result.
    CallIn("RunnerEntrant");
    WaitUntilHeLeaves("the runner");
    ASSERT_TRUE(FastUntil([&] { return Current() == SectionType::ResultSection; }, 60 * 60))
        << "the blast did not end the day";
    (void)said;
}

// The drink man is a Ristova visitor: the inspector's poisoned words are that story's.
TEST_F(EntrantFamiliesDayTest, TheDrinkManWaitsForHisDrinkToGoAndLeavesTheInspectorPoisoned) {
    OpenBooth(MainStoryName::Ristova, 2);
    BringToday({"JuiceEntrant"});
    auto* rules = dynamic_cast<DailyRegulationSystem*>(manager->DayContainer()->DailyRegulationSystem.Get());
    ASSERT_NE(rules, nullptr);
    // The drink comes onto the counter; once it is gone from the desk he talks and goes.
    CallIn("JuiceEntrant");
    ASSERT_TRUE(FastUntil([&] { return OnDesk("Juice"); }, 3600));
    auto* juice = Entrant()->GetComponentInChildren<JucieInteraction>();
    ASSERT_NE(juice, nullptr);
    EXPECT_TRUE(juice->IsWaiting());
    engine.RunGameSeconds(2);
    EXPECT_FALSE(Left()) << "he waits for his drink to go";
    EXPECT_TRUE(rules->OldWorksCorrectly());
    EXPECT_TRUE(weapon->CanFire());
    InventoryManager::GetInstance()->RemoveItemByName("Juice");
    WaitUntilHeLeaves("the juice man");
    // The drink was poisoned: as he goes, today's rules start to fail and the gun will not fire.
    EXPECT_FALSE(rules->OldWorksCorrectly()) << "the inspector was not poisoned";
    EXPECT_FALSE(weapon->CanFire());
}

}  // namespace
}  // namespace vk::test
