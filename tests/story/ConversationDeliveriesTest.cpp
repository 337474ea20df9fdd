// What conversations hand over, on the real desk: desk items and bank notes on the counter, money credited to
// the account of its kind, and the money and items a request-dialog answer takes away or adds.

#include <gtest/gtest.h>

#include "story/Conversation.h"
#include "support/DeskFixture.h"
#include "support/FakePlayerAssets.h"

namespace vk::test {
namespace {

class ConversationDeliveriesTest : public DeskTest {
protected:
    ConversationDeliveriesTest() {
        BuildDesk();
        assets = GameObject::Create("Assets")->AddComponent<FakePlayerAssets>();
    }
    int Count(const char* name) const { return static_cast<int>(inventory->FindAllItemsByName(name).size()); }
    FakePlayerAssets* assets = nullptr;
};

TEST_F(ConversationDeliveriesTest, ItemsAndMoneyArriveOnceEach) {
    ItemDelivery items;
    items.ItemName = "Money10";
    items.ItemCount = 3;
    items.Deliver();
    EXPECT_EQ(Count("Money10"), 3);  // three separate items
    items.Deliver();
    EXPECT_EQ(Count("Money10"), 3);
    EXPECT_TRUE(items.IsDelivered());

    ItemDelivery none;
    none.ItemName = "Money10";
    none.ItemCount = 0;
    none.Deliver();
    EXPECT_TRUE(none.IsDelivered());
    EXPECT_EQ(Count("Money10"), 3);

    MoneyDelivery bribe;
    bribe.Type = DeliverType::Bribe;
    bribe.Value = 120;
    bribe.Deliver();
    bribe.Deliver();
    EXPECT_EQ(assets->bribes, 120);
    EXPECT_EQ(Count("Money100"), 1);
    EXPECT_EQ(Count("Money10"), 5);

    MoneyDelivery empty;
    empty.Type = DeliverType::Gift;
    empty.Deliver();  // no value: no notes, no money, but delivered
    EXPECT_TRUE(empty.IsDelivered());
    EXPECT_EQ(assets->gift, 0);

    MoneyDelivery odd;
    odd.Type = static_cast<DeliverType>(7);  // any other kind is a gift
    odd.Value = 1;
    odd.Deliver();
    EXPECT_EQ(assets->gift, 1);
    EXPECT_EQ(assets->reward, 0);
}

TEST_F(ConversationDeliveriesTest, AnAnswerTakesMoneyFromBribesThenRewardsThenGifts) {
    struct Case {
        int remove, bribes, reward, gift;
        int bribesAfter, rewardAfter, giftAfter, hundredsTaken, tensTaken;
    };
    const Case cases[] = {
        {250, 100, 100, 100, 0, 0, 50, 2, 5},
        {50, 80, 0, 0, 30, 0, 0, 0, 5},
        {900, 100, 100, 100, 0, 0, 0, 3, 0},  // never more than the day holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        inventory->ClearAll();
        for (int i = 0; i < 4; ++i) inventory->AddItem("Money100", true);
        for (int i = 0; i < 6; ++i) inventory->AddItem("Money10", true);
        assets->bribes = c.bribes;
        assets->reward = c.reward;
        assets->gift = c.gift;
        RequestPopupCommonEvents events;
        events._RemoveMoneyValue = c.remove;
        events.Invoke();
        EXPECT_EQ(assets->bribes, c.bribesAfter);
        EXPECT_EQ(assets->reward, c.rewardAfter);
        EXPECT_EQ(assets->gift, c.giftAfter);
        EXPECT_EQ(Count("Money100"), 4 - c.hundredsTaken);
        EXPECT_EQ(Count("Money10"), 6 - c.tensTaken);
    }
}

TEST_F(ConversationDeliveriesTest, AnAnswerCanClearTheDeskAndHandOverMoneyAndItems) {
    for (int i = 0; i < 2; ++i) inventory->AddItem("Money1", true);
    inventory->AddItem("Money100", true);
    assets->bribes = 40;
    assets->reward = 30;
    RequestPopupCommonEvents events;
    events._removeAllMoneys = true;
    events._RemoveAllItemOnDesk = true;
    events._exceptRemoveItemNames = {"Money100"};
    events._addMoneyDelivery.Type = DeliverType::Reward;
    events._addMoneyDelivery.Value = 10;
    events._addItems.emplace_back().ItemName = "Money1";
    events.Invoke();
    EXPECT_EQ(assets->bribes, 0);
    EXPECT_EQ(assets->reward, 10);
    EXPECT_EQ(Count("Money1"), 1);    // the desk was cleared, then one handed over
    EXPECT_EQ(Count("Money10"), 0);   // the handed-over note was cleared with the rest
    EXPECT_EQ(Count("Money100"), 0);  // all money notes go when all money is taken
}

}  // namespace
}  // namespace vk::test
