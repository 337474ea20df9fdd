// A casual day with the trader in the real game scene: he is the first to come on the ninth day; "no" to his
// question gives his last words and no panel; "yes" opens the trade panel with his stock, a purchase and a
// sale move the pieces and the savings, and closing the panel ends his visit with the panel gone.

#include <gtest/gtest.h>

#include "booth/StoryDays.h"
#include "contracts/IConversationSystem.h"
#include "core/SceneService.h"
#include "economy/CollectionItemInventory.h"
#include "economy/PlayerAssetManager.h"
#include "economy/TradeController.h"
#include "economy/TradingInteraction.h"
#include "engine/object/SceneQuery.h"
#include "shell/DialogueBox.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

constexpr int kTraderDay = 8;

class TradeDayTest : public BoothDayTest {
protected:
    void MeetTheTrader() {
        OpenCasualBooth(kTraderDay);
        box = FindFirstObjectByType<DialogueBox>();
        ASSERT_NE(box, nullptr);
        CallTheNextEntrant();
        GameObject* entrant = manager->CurrentEntrantObj();
        ASSERT_NE(entrant, nullptr);
        ASSERT_EQ(entrant->name(), "TraderEntrant");
        trader = entrant->GetComponentInChildren<TradingInteraction>();
        ASSERT_NE(trader, nullptr);
        // His first words, then the question.
        ASSERT_TRUE(FastUntil([&] { return box->DialogueBoxIsActive(); }, 60 * 60)) << "he never asked";
    }
    void Answer(bool yes) { Click(*box->ButtonAt(yes ? 0 : 1)); }
    bool Left() const { return !manager->CurrentEntrantAtOffice; }

    DialogueBox* box = nullptr;
    TradingInteraction* trader = nullptr;
};

TEST_F(TradeDayTest, NoGivesHisLastWordsAndNoPanel) {
    MeetTheTrader();
    Answer(false);
    EXPECT_EQ(FindFirstObjectByType<TradeController>(), nullptr);
    ASSERT_TRUE(FastUntil([&] { return Left(); }, 60 * 120)) << "he never left";
    EXPECT_NE(FindSceneService<IConversationSystem>()->TranscriptText().find("Until next time, inspector."),
              std::string::npos);
}

TEST_F(TradeDayTest, YesOpensHisMarketWhereThePlayerBuysAndSellsThenClosingEndsTheVisit) {
    MeetTheTrader();
    PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    ASSERT_NE(assets, nullptr);
    assets->SetSavingMoney(70);
    Answer(true);
    TradeController* panel = trader->Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->TraderCards().size(), 3u);
    EXPECT_TRUE(panel->PlayerCards().empty());  // a new story's player holds nothing yet

    // Buy the pocket watch (60), then sell it back (40).
    Click(*panel->TraderCards()[0]->_tradeButton->GetComponent<Button>());
    Answer(true);
    EXPECT_EQ(assets->SavingMoney(), 10);
    EXPECT_EQ(panel->_savingMoneyText->text, "10");
    ASSERT_EQ(panel->PlayerCards().size(), 1u);
    Click(*panel->PlayerCards()[0]->_tradeButton->GetComponent<Button>());
    Answer(true);
    EXPECT_EQ(assets->SavingMoney(), 50);
    EXPECT_TRUE(panel->PlayerCards().empty());

    Click(*GameObject::Find("CloseButton")->GetComponent<Button>());
    EXPECT_EQ(trader->Panel(), nullptr);
    ASSERT_TRUE(FastUntil([&] { return Left(); }, 60 * 120)) << "he never left";
    EXPECT_EQ(FindFirstObjectByType<TradeController>(), nullptr);
}

}  // namespace
}  // namespace vk::test
