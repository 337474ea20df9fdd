// The trade panel with the shipped panel, cards and inventories: sales and purchases by the two inventories'
// trading types, the savings they move (never below zero), the cards that follow both inventories, the
// confirmation that can be declined, a piece the trader's side does not know, and a closed panel that no
// longer hears the inventories nor trades on a confirmation answered after it went.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CollectionItemInventory.h"
#include "economy/PlayerAssetManager.h"
#include "economy/TradeController.h"
#include "support/EconomyFixture.h"
#include "support/ExpectLogError.h"
#include "support/RecordingDialogueBox.h"

namespace vk::test {
namespace {

// The tests drive the panel as a player would: a card's button raises a question, and the answer
// lets the panel move the piece and the money. Both inventories and the savings are then checked
// directly, next to what the cards show.
class TradeTest : public EconomyTest {
protected:
    TradeTest() {
        GameObject::Create("PersistentData");
        assets = MakeAssets();
        assets->InitData();
        player = engine.Assets().Load<CollectionItemInventory>(
            "data/economy/collections/PlayerCollectionInventory");
        trader = engine.Assets().Load<CollectionItemInventory>("data/economy/collections/TraderInventory");
        GameObject* go = Instantiate("prefabs/economy/TradePanel");
        // If the prefab cannot be made, the panel stays null instead of crashing the constructor,
        // and each test checks the pointers before it uses them.
        panel = go ? go->GetComponent<TradeController>() : nullptr;
    }
    // Everything is filled before Show, so the first cards already reflect the full stock and
    // savings. Opening again starts from the same stock, which the table of trading types relies
    // on.
    void Open(int savings) {
        assets->SetSavingMoney(savings);
        player->Initialize();
        player->AddItem("Collection_SilverRing");
        // The second ring joins the first in one slot, so the panel shows a single card with the
        // count 2.
        player->AddItem("Collection_SilverRing");
        player->AddItem("Collection_TinToy");
        trader->Initialize();  // pocket watch 1, tin toy 2, brass key 1
        panel->Show(trader);
    }
    // The names and counts shown on one side, in card order.
    static std::vector<std::string> Shown(const std::vector<Ref<TradableCollectionItemView>>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(c->ItemName() + " " + c->_countText->text);
        return out;
    }
    static const TradableCollectionItemView* Card(const std::vector<Ref<TradableCollectionItemView>>& cards,
                                                  const std::string& name) {
        for (const auto& c : cards)
            if (c->ItemName() == name) return c.Get();
        // A null result is also an answer: the tests use it to prove that a sold-out piece has
        // lost its card.
        return nullptr;
    }
    int Count(CollectionItemInventory* inventory, const std::string& name) {
        const CollectionItemSlot* slot = inventory->FindItemByName(name);
        // A piece without a slot counts as 0, so callers can compare counts before and after a
        // trade even when the slot appears or goes away.
        return slot ? slot->Count : 0;
    }
    // Presses the trade button of a card and answers the question.
    void Trade(const std::vector<Ref<TradableCollectionItemView>>& cards, const std::string& name, bool yes) {
        const TradableCollectionItemView* card = Card(cards, name);
        // In a helper, ASSERT leaves the helper but not the test that called it. The test goes on,
        // and its later checks may fail as a result.
        ASSERT_NE(card, nullptr) << name;
        // The click only raises the question. Card returns a const pointer although the view
        // itself is not const, hence the cast.
        const_cast<TradableCollectionItemView*>(card)->TradeBtnClicked();
        // Button 0 accepts and button 1 declines. An accepted trade may remove the card, so the
        // card pointer must not be used after this line.
        box->Press(yes ? 0 : 1);
    }

    PlayerAssetManager* assets = nullptr;
    CollectionItemInventory* player = nullptr;
    CollectionItemInventory* trader = nullptr;
    TradeController* panel = nullptr;
    // Member initializers run before the constructor's body, so the box that records the questions
    // is in place before the panel is created.
    RecordingDialogueBox* box = RecordingDialogueBox::Make();
};

TEST_F(TradeTest, TheCardsShowBothSidesAndFollowEverySaleAndPurchase) {
    ASSERT_TRUE(player && trader && panel);
    Open(100);
    // The savings in this test run 100, then 115 after the toy for 15, 150 after the ring for 35,
    // and 90 after the watch for 60. The amounts build on each other, so a trade put in between
    // shifts all later ones.
    EXPECT_EQ(panel->_savingMoneyText->text, "100");
    EXPECT_EQ(Shown(panel->PlayerCards()),
              (std::vector<std::string>{"Collection_SilverRing 2", "Collection_TinToy 1"}));
    EXPECT_EQ(Shown(panel->TraderCards()),
              (std::vector<std::string>{"Collection_PocketWatch 1", "Collection_TinToy 2",
                                        "Collection_BrassKey 1"}));
    // The same piece costs its purchase price on the trader's side and fetches its selling price on ours.
    EXPECT_EQ(Card(panel->TraderCards(), "Collection_TinToy")->_priceText->text, "25");
    // The prices differ by side, so buying a toy and selling it back loses 25 - 15 = 10.
    EXPECT_EQ(Card(panel->PlayerCards(), "Collection_TinToy")->_priceText->text, "15");
    EXPECT_EQ(Card(panel->PlayerCards(), "Collection_TinToy")->_tradeButtonLabel->text, "TRADE");

    // Selling our last tin toy: its card leaves our side and the trader's count rises.
    Trade(panel->PlayerCards(), "Collection_TinToy", true);
    EXPECT_EQ(box->shown.back().title, IDialogueBox::Title::PurchaseKey);
    EXPECT_EQ(box->shown.back().body, IDialogueBox::Message::WantToSellItemQuestion);
    EXPECT_EQ(assets->SavingMoney(), 115);
    EXPECT_EQ(panel->_savingMoneyText->text, "115");
    // The last toy takes its card along, while the trader, who already had two, gets no second
    // card but a higher count.
    EXPECT_EQ(Shown(panel->PlayerCards()), (std::vector<std::string>{"Collection_SilverRing 2"}));
    EXPECT_EQ(Card(panel->TraderCards(), "Collection_TinToy")->_countText->text, "3");
    // Selling a ring: the trader gains a card for it.
    Trade(panel->PlayerCards(), "Collection_SilverRing", true);
    EXPECT_EQ(assets->SavingMoney(), 150);
    EXPECT_EQ(Card(panel->TraderCards(), "Collection_SilverRing")->_countText->text, "1");
    EXPECT_EQ(Card(panel->PlayerCards(), "Collection_SilverRing")->_countText->text, "1");

    // Buying the watch for 60: his card goes, ours comes.
    Trade(panel->TraderCards(), "Collection_PocketWatch", true);
    EXPECT_EQ(box->shown.back().body, IDialogueBox::Message::WantToPurchaseItemQuestion);
    EXPECT_EQ(assets->SavingMoney(), 90);
    EXPECT_EQ(Card(panel->TraderCards(), "Collection_PocketWatch"), nullptr);
    EXPECT_EQ(Count(player, "Collection_PocketWatch"), 1);
    // The trader's only watch changes hands, so a card has to vanish on one side and a new one has
    // to appear on the other.
    EXPECT_NE(Card(panel->PlayerCards(), "Collection_PocketWatch"), nullptr);

    // Declining the question changes nothing.
    Trade(panel->TraderCards(), "Collection_BrassKey", false);
    EXPECT_EQ(assets->SavingMoney(), 90);
    EXPECT_EQ(Count(trader, "Collection_BrassKey"), 1);
}

// A sale needs a player who may sell and a trader who may purchase, and a purchase needs the
// reverse. Either side's type alone is enough to stop the trade.
TEST_F(TradeTest, TradesFollowTheTradingTypesAndTheSavings) {
    ASSERT_TRUE(player && trader && panel);
    struct Case {
        const char* what;
        TradingType playerType, traderType;
        bool sell;  // else buy the brass key (22)
        int savings;
        const char* refusal;  // null: the trade goes through
        int savingsAfter;
    };
    // The ring sells for 35 and the key costs 22, so savings of 30 leave 8, exactly 22 leave 0,
    // and 21 are refused. A limit on the player's side reuses the trader's messages: a player who
    // only sells gets TraderOnlyPurchase when buying.
    const Case cases[] = {
        {"both trade freely, sell", TradingType::PurchaseAndSell, TradingType::PurchaseAndSell, true, 0,
         nullptr, 35},
        {"both trade freely, buy", TradingType::PurchaseAndSell, TradingType::PurchaseAndSell, false, 30,
         nullptr, 8},
        {"savings just the price leave 0", TradingType::PurchaseAndSell, TradingType::OnlySell, false, 22,
         nullptr, 0},
        {"too little money", TradingType::PurchaseAndSell, TradingType::PurchaseAndSell, false, 21,
         IDialogueBox::Message::NotEnoughMoneyToPurchase, 21},
        {"a trader who only sells will not buy", TradingType::PurchaseAndSell, TradingType::OnlySell, true, 0,
         IDialogueBox::Message::TraderOnlySell, 0},
        {"a trader who only buys will not sell", TradingType::PurchaseAndSell, TradingType::OnlyPurchase,
         false, 50, IDialogueBox::Message::TraderOnlyPurchase, 50},
        {"a trader who only buys buys", TradingType::OnlySell, TradingType::OnlyPurchase, true, 0, nullptr,
         35},
        {"a player who only sells cannot buy", TradingType::OnlySell, TradingType::PurchaseAndSell, false, 50,
         IDialogueBox::Message::TraderOnlyPurchase, 50},
        {"a player who only buys cannot sell", TradingType::OnlyPurchase, TradingType::PurchaseAndSell, true,
         0, IDialogueBox::Message::TraderOnlySell, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The types are set before Open, so they have to survive the Initialize calls made there.
        player->SetTradingType(c.playerType);
        trader->SetTradingType(c.traderType);
        Open(c.savings);
        // The box keeps its whole history, so it is emptied to let the sizes below count this
        // row's messages alone.
        box->shown.clear();
        const std::string piece = c.sell ? "Collection_SilverRing" : "Collection_BrassKey";
        // The starting counts are taken after the refill and before the trade, so the checks
        // measure the movement of one piece and not the stock itself.
        int mine = Count(player, piece), his = Count(trader, piece);
        Trade(c.sell ? panel->PlayerCards() : panel->TraderCards(), piece, true);
        EXPECT_EQ(assets->SavingMoney(), c.savingsAfter);
        if (c.refusal) {
            // The refusal comes after the player has said yes: first the question, then the error.
            // A trade that goes through shows the question alone.
            ASSERT_EQ(box->shown.size(), 2u);
            EXPECT_EQ(box->shown.back().title, IDialogueBox::Title::ErrorKey);
            EXPECT_EQ(box->shown.back().body, c.refusal);
            EXPECT_EQ(Count(player, piece), mine);
            EXPECT_EQ(Count(trader, piece), his);
        } else {
            EXPECT_EQ(box->shown.size(), 1u);
            EXPECT_EQ(Count(player, piece), mine + (c.sell ? -1 : 1));
            EXPECT_EQ(Count(trader, piece), his + (c.sell ? 1 : -1));
        }
        panel->gameObject().SetActive(false);  // a fresh panel for the next case
        panel->gameObject().SetActive(true);
    }
}

TEST_F(TradeTest, APieceTheTraderDoesNotKnowIsRefusedAtThePanel) {
    ASSERT_TRUE(player && trader && panel);
    Open(0);
    // The new piece is registered as an asset but belongs to neither inventory, so no card leads
    // to it.
    auto& stranger = engine.Assets().Add(std::make_unique<CollectionItemData>(), "test/Stranger");
    CollectionItemSlot slot;
    slot.Data.Reset(&stranger);
    slot.Count = 1;
    ExpectLogError refused{"cannot be traded"};
    // The panel is called directly because there is no button to press. It has to refuse by
    // itself, leaving the money and the cards as they were.
    panel->SellPlayerItem(slot);
    EXPECT_EQ(assets->SavingMoney(), 0);
    EXPECT_EQ(Shown(panel->PlayerCards()),
              (std::vector<std::string>{"Collection_SilverRing 2", "Collection_TinToy 1"}));
}

TEST_F(TradeTest, AClosedPanelHearsNothingMoreAndTellsItsListenersOnce) {
    ASSERT_TRUE(player && trader && panel);
    Open(0);
    int closed = 0;
    Connection c = panel->TradePanelClosedEvent.Connect([&](TradeController*) { ++closed; });
    panel->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->PlayerCards().empty());
    EXPECT_TRUE(panel->TraderCards().empty());
    player->AddItem("Collection_BrassKey");
    trader->RemoveItem("Collection_TinToy");
    // The savings really change to 5 here, yet the closed panel's text must keep the 0 it showed
    // last.
    assets->ChangeSavingMoney(5);
    EXPECT_TRUE(panel->PlayerCards().empty());
    EXPECT_EQ(panel->_savingMoneyText->text, "0");
    // Destroyed, the inventories' events reach nothing.
    Object::DestroyImmediate(&panel->gameObject());
    // No check follows these two calls. The test passes if the events raised by the inventories do
    // not reach the destroyed panel.
    player->AddItem("Collection_BrassKey");
    trader->AddItem("Collection_TinToy");
}

TEST_F(TradeTest, AConfirmationAnsweredAfterThePanelWentTradesNothing) {
    ASSERT_TRUE(player && trader && panel);
    Open(50);
    GameObject* other = Instantiate("prefabs/economy/TradePanel");
    ASSERT_NE(other, nullptr);
    TradeController* second = other->GetComponent<TradeController>();
    // Both panels show the same trader at once, so closing the first must leave the second one's
    // cards and button working for the second row.
    second->Show(trader);
    struct Case {
        const char* what;
        TradeController* panel;
        bool destroyed;  // else only closed
    };
    for (const Case& c : {Case{"closed", panel, false}, Case{"destroyed", second, true}}) {
        SCOPED_TRACE(c.what);
        const TradableCollectionItemView* card = Card(c.panel->TraderCards(), "Collection_BrassKey");
        ASSERT_NE(card, nullptr);
        // The question is left open here, and the panel goes away before anyone answers it.
        const_cast<TradableCollectionItemView*>(card)->TradeBtnClicked();
        if (c.destroyed)
            Object::DestroyImmediate(&c.panel->gameObject());
        else
            c.panel->Close();
        // The answer is yes, and 50 would pay for the key at 22. If the trade still ran, the
        // savings would drop to 28 and the key would change sides, so the checks below cannot pass
        // by lack of money.
        box->Press(0);
        EXPECT_EQ(assets->SavingMoney(), 50);
        EXPECT_EQ(Count(player, "Collection_BrassKey"), 0);
        EXPECT_EQ(Count(trader, "Collection_BrassKey"), 1);
    }
}

}  // namespace
}  // namespace vk::test
