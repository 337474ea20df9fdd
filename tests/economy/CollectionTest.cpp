// Collections with the shipped data: the player's collection inventory (its slots and item events, its
// per-day record and what loading gives), the collected list in the preference store, and a piece left on
// the real desk overnight that the day end adds to the list once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DatabaseSystem.h"
#include "core/GameConfig.h"
#include "economy/BlackMarketCollectionController.h"
#include "economy/CollectionDatabase.h"
#include "economy/CollectionItemInventory.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "support/DeskFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {
namespace {

using json = nlohmann::json;

// What one inventory event carried.
struct Seen {
    std::string event;
    std::string item;
    int count;
    bool operator==(const Seen&) const = default;
};

class CollectionTest : public DeskTest {
protected:
    CollectionTest() {
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
        player = engine.Assets().Load<CollectionItemInventory>(
            "data/economy/collections/PlayerCollectionInventory");
        collected = engine.Assets().Load<CollectionDatabase>("data/economy/collections/CollectionDatabase");
        store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
        if (!player || !collected || !store) return;
        added = player->ItemAddedEvent.Connect(
            [this](BaseCollectionItemInventory*, const ItemChangedEventArgs& e) {
                EXPECT_EQ(e.TraderType, TraderType::Player);
                EXPECT_EQ(e.InventoryName, "Player");
                seen.push_back({"added", e.ItemSlot.Data->ItemName(), e.ItemSlot.Count});
            });
        removed = player->ItemRemovedEvent.Connect(
            [this](BaseCollectionItemInventory*, const ItemChangedEventArgs& e) {
                seen.push_back({"removed", e.ItemSlot.Data->ItemName(), e.ItemSlot.Count});
            });
        loaded = player->InventoryLoadedEvent.Connect([this](BaseCollectionItemInventory*) {
            seen.push_back({"loaded", "", 0});
        });
    }

    // The live slots as (name, count).
    std::vector<std::pair<std::string, int>> Slots() const {
        std::vector<std::pair<std::string, int>> out;
        for (const CollectionItemSlot& s : player->GetAllItems())
            out.emplace_back(s.Data->ItemName(), s.Count);
        return out;
    }

    FakeAnalytics* analytics = nullptr;
    CollectionItemInventory* player = nullptr;
    CollectionDatabase* collected = nullptr;
    DatabaseSystem* store = nullptr;
    std::vector<Seen> seen;
    Connection added, removed, loaded;
};

TEST_F(CollectionTest, PiecesComeAndGoOneUnitAtATimeAndEachChangeIsAnnounced) {
    ASSERT_TRUE(player && collected && store);
    player->Load(0, 0);  // day 0: the defaults (none), no loaded event
    EXPECT_TRUE(Slots().empty());
    player->AddItem("Collection_TinToy");
    player->AddItem("Collection_BrassKey");  // a new piece goes to the end of the list
    player->AddItem("Collection_TinToy");    // the same again raises its count
    using Slot = std::pair<std::string, int>;
    EXPECT_EQ(Slots(), (std::vector<Slot>{{"Collection_TinToy", 2}, {"Collection_BrassKey", 1}}));
    player->RemoveItem("Collection_TinToy");
    player->RemoveItem("Collection_BrassKey");  // the last unit takes the slot out
    EXPECT_EQ(Slots(), (std::vector<Slot>{{"Collection_TinToy", 1}}));
    EXPECT_EQ(seen, (std::vector<Seen>{{"added", "Collection_TinToy", 1},
                                       {"added", "Collection_BrassKey", 1},
                                       {"added", "Collection_TinToy", 2},
                                       {"removed", "Collection_TinToy", 1},
                                       {"removed", "Collection_BrassKey", 0}}));
    EXPECT_EQ(player->FindItemByName("Collection_BrassKey"), nullptr);
    ASSERT_NE(player->GetItemByName("Collection_TinToy"), nullptr);

    // Names the repository lacks, and a piece the inventory does not hold, are refused unchanged.
    seen.clear();
    for (auto call : {+[](CollectionItemInventory& i) { i.AddItem("Collection_Nothing"); },
                      +[](CollectionItemInventory& i) { i.RemoveItem("Collection_Nothing"); },
                      +[](CollectionItemInventory& i) { i.RemoveItem("Collection_BrassKey"); },
                      +[](CollectionItemInventory& i) { i.FindItemByName("Collection_Nothing"); }}) {
        try {
            call(*player);
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "There is no item with this name");
        }
    }
    EXPECT_EQ(Slots(), (std::vector<Slot>{{"Collection_TinToy", 1}}));
    EXPECT_TRUE(seen.empty());
}

TEST_F(CollectionTest, TheInventoryKeepsItsRecordPerDayUnderItsTradingType) {
    ASSERT_TRUE(player && collected && store);
    GameObject::Create("PersistentData")->AddComponent<PersistentData>();  // the store names the mode's files
    player->Load(0, 3);
    player->AddItem("Collection_SilverRing");
    player->AddItem("Collection_SilverRing");
    player->AddItem("Collection_OldPhotograph");
    player->Save(1, 3);
    EXPECT_EQ(player->SaveKey(), "CollectionItemList_PurchaseAndSell_Player");
    EXPECT_EQ(json::parse(store->Read("CollectionItemList_PurchaseAndSell_Player", 1, 3)),
              json::parse(R"({"List":[{"ItemName":"Collection_SilverRing","ItemCount":2},
                                      {"ItemName":"Collection_OldPhotograph","ItemCount":1}]})"));
    // Another inventory of the same name that only sells keeps a record of its own.
    store->Write("CollectionItemList_OnlySell_Player",
                 R"({"List":[{"ItemName":"Collection_TinToy","ItemCount":4}]})", 1, 3);

    seen.clear();
    player->Initialize();
    player->Load(1, 3);
    using Slot = std::pair<std::string, int>;
    EXPECT_EQ(Slots(), (std::vector<Slot>{{"Collection_SilverRing", 2}, {"Collection_OldPhotograph", 1}}));
    EXPECT_EQ(seen, (std::vector<Seen>{{"loaded", "", 0}}));

    // Day 0 never reads a record.
    player->Load(0, 3);
    EXPECT_TRUE(Slots().empty());

    // A record with a piece the repository lacks keeps the rest; a day without a record, or with a broken
    // one, starts from the defaults.
    store->Write(
        "CollectionItemList_PurchaseAndSell_Player",
        R"({"List":[{"ItemName":"Collection_Gone","ItemCount":1},{"ItemName":"Collection_TinToy","ItemCount":3}]})",
        2, 3);
    player->Load(2, 3);
    EXPECT_EQ(Slots(), (std::vector<Slot>{{"Collection_TinToy", 3}}));
    {
        LogCapture log;
        player->Load(5, 3);
        EXPECT_TRUE(Slots().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no record for day 5"));
    }
    {
        ExpectLogError broken{"is unreadable"};
        ExpectLogError notJson{"of day 6: not JSON"};
        store->Write("CollectionItemList_PurchaseAndSell_Player", "{not json", 6, 3);
        player->Load(6, 3);
        EXPECT_TRUE(Slots().empty());
    }
}

TEST_F(CollectionTest, TheCollectedListStoresEachNameOnceAndAnnouncesItOnce) {
    ASSERT_TRUE(player && collected && store);
    EXPECT_TRUE(collected->LoadAllCollections().GetCollectionList().empty());
    DayNumber()->Value = 4;
    collected->TryUpdateCollection(
        std::vector<std::string>{"Collection_TinToy", "Collection_BrassKey", "Collection_TinToy"});
    collected->TryUpdateCollection("Collection_BrassKey");
    EXPECT_EQ(Preferences::GetString(CollectionDatabase::CollectionKey),
              R"({"_list":["Collection_TinToy","Collection_BrassKey"]})");
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"CollectionCollection_TinToy", "CollectionCollection_BrassKey"}));
    for (const auto& [name, value] : analytics->values) EXPECT_FLOAT_EQ(value, 5.f) << name;

    // In test mode the names are stored without a report.
    GameConfig::GetInstance()->IsTestMode = true;
    collected->TryUpdateCollection("Collection_SilverRing");
    GameConfig::GetInstance()->IsTestMode = false;
    EXPECT_TRUE(collected->LoadAllCollections().Contains("Collection_SilverRing"));
    EXPECT_EQ(analytics->events.size(), 2u);

    // A broken stored list reads as empty, logged.
    ExpectLogError broken{"the collected list under \"CollectionsKey\" is unreadable"};
    Preferences::SetString(CollectionDatabase::CollectionKey, "[1,");
    EXPECT_TRUE(collected->LoadAllCollections().GetCollectionList().empty());
}

TEST_F(CollectionTest, APieceLeftOnTheDeskOvernightIsCollectedOnce) {
    ASSERT_TRUE(player && collected && store);
    BuildDesk(1);
    inventory->AddCollectionItem("Collection_PocketWatch", false);
    inventory->AddCollectionItem("Collection_PocketWatch", true);
    inventory->AddItem("Parcel", false);
    inventory->Save();
    EXPECT_EQ(collected->LoadAllCollections().GetCollectionList(),
              std::vector<std::string>{"Collection_PocketWatch"});
    EXPECT_EQ(analytics->events, std::vector<std::string>{"CollectionCollection_PocketWatch"});

    // The collection screen, with the menu's card and the shipped factory, ticks the watch alone.
    GameObject* screen = GameObject::Create("CollectionScreen");
    auto* controller = screen->AddComponent<BlackMarketCollectionController>();
    controller->_viewRoot.Reset(screen);
    controller->_collectionParent.Reset(&screen->transform());
    controller->_collectionCardPrefab.Reset(
        engine.Assets().Load<Prefab>("prefabs/economy/BlackMarketCollectionCard"));
    controller->_collectionDatabase.Reset(collected);
    controller->_itemFactory.Reset(engine.Assets().Load<ItemFactory>("data/desk/ItemFactory"));
    controller->Show();
    ASSERT_EQ(controller->Cards().size(), 6u);
    for (const auto& card : controller->Cards())
        EXPECT_EQ(card->_tick->enabled(), card->_image->sprite == "sprites/items#watch_open") << card->Name();
}

}  // namespace
}  // namespace vk::test
