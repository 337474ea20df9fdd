// The coin wallet's skins: the first start, choosing and unchoosing with their sync actions, buying with
// enough and too few coins, skin rewards, prices from the catalogue, and loading saves written by an older
// catalogue or not readable at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contracts/IFW_SyncApi.h"
#include "core/FW_PlayerPrefs.h"
#include "economy/PlayerInventory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/FieldCodec.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {
namespace {

// Stands in for the online sync and keeps one entry in calls for each Init, so a test can check
// the order of the reports as well as the actions grouped in one report.
class RecordingSync : public Component, public IFW_SyncApi {
public:
    // The finish action is dropped without being run, so whatever a caller hangs on it does not
    // happen in these tests.
    void Init(const std::vector<SyncAction>& syncActions, bool, CacheOrSend, FinishAction) override {
        calls.push_back(syncActions);
    }
    void TryToSyncCachedSaveData(bool, FinishAction) override { ++syncAsked; }
    bool IsThereAnyDataInCache() const override { return cached; }
    bool DuringWork() const override { return false; }
    std::vector<std::vector<SyncAction>> calls;
    int syncAsked = 0;
    // Set by a test to make the wallet believe that local changes still wait to be sent.
    bool cached = false;
};

// Hands out the public vectors themselves, so a test can change a product or a price before it
// wakes a wallet.
class FakeItemsInfo : public Component, public IItemsInfo {
public:
    const std::vector<GetItemInfoProduct>& Products() const override { return products; }
    const std::vector<GetItemInfoSystemReward>& Rewards() const override { return rewards; }
    std::vector<GetItemInfoProduct> products;
    std::vector<GetItemInfoSystemReward> rewards;
};

// A choosing action in short: "+code" chosen, "-code" unchosen, by the product's id.
std::vector<std::string> Choices(const std::vector<SyncAction>& actions, const FakeItemsInfo& info) {
    std::vector<std::string> out;
    for (const SyncAction& a : actions) {
        // Any other kind of action in the list fails the test, but the loop goes on.
        EXPECT_EQ(a.action_type, "choosing");
        // The numeric id is compared as text. With the fixture's products, id 13 and is_chosen
        // true give "+lux_stamp". An id without a product adds nothing to the result.
        for (const auto& p : info.products)
            if (p.id == std::to_string(a.id)) out.push_back((a.is_chosen ? "+" : "-") + p.code);
    }
    return out;
}

// Builds a small catalogue of five skins with fake services around it. A test may first write a
// save or change a product, and then wakes a wallet with MakeWallet.
class CoinWalletTest : public EngineTest {
protected:
    // The services are created before any wallet, because a woken wallet has already taken its
    // prices from the products.
    CoinWalletTest() {
        engine.Assets().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        GameObject* services = GameObject::Create("Services");
        sync = services->AddComponent<RecordingSync>();
        info = services->AddComponent<FakeItemsInfo>();
        prefs = services->AddComponent<FakePlayerPrefs>();
        // Two default walls of which the later is chosen on a first start; a Lux wall without a product.
        defWallA =
            &AddSkin("def_wall_a", BoothSkinTheme::Default, BoothSkinType::Def_Wall, BoothObjType::Wall);
        // The type differs from the first wall's although both dress the same object. A saved item
        // carries only its SkinType, so two skins of one type could not be told apart in a save.
        defWallB =
            &AddSkin("def_wall_b", BoothSkinTheme::Default, BoothSkinType::Def_Panel, BoothObjType::Wall);
        defStamp =
            &AddSkin("def_stamp", BoothSkinTheme::Default, BoothSkinType::Def_Stamp, BoothObjType::Stamp);
        luxStamp = &AddSkin("lux_stamp", BoothSkinTheme::Lux, BoothSkinType::Lux_Stamp, BoothObjType::Stamp);
        luxStamp->StampType = SkinStampType::Lux;
        luxWall = &AddSkin("lux_wall", BoothSkinTheme::Lux, BoothSkinType::Lux_Wall, BoothObjType::Wall);
        luxWall->Hideable = true;
        // The ids run from 10 in list order, so lux_stamp is product "13" at index 3; the tests
        // below rely on both numbers. Each product costs 150 coins.
        int id = 10;
        for (const char* code : {"def_wall_a", "def_wall_b", "def_stamp", "lux_stamp"})
            info->products.push_back(
                {std::to_string(id++), "4", code, "", "0", code, "1", "", "", "150", ""});
    }

    // The asset database takes ownership of the skin. The fixture keeps plain pointers to it and
    // must not delete them.
    BoothSkin& AddSkin(const std::string& id, BoothSkinTheme theme, BoothSkinType type, BoothObjType obj) {
        auto skin = std::make_unique<BoothSkin>();
        skin->ID = id;
        skin->Theme = theme;
        skin->SkinType = type;
        skin->ObjType = obj;
        return engine.Assets().Add(std::move(skin), "test/skins/" + id);
    }

    // Each inner list becomes one group and takes its theme from its first skin, so an inner list
    // must not be empty. The items start with their default flags, neither chosen nor bought by
    // this helper.
    static std::vector<BoothSkinItemGroup> Catalogue(const std::vector<std::vector<BoothSkin*>>& themes) {
        std::vector<BoothSkinItemGroup> groups;
        for (const auto& skins : themes) {
            BoothSkinItemGroup& group = groups.emplace_back();
            group.Theme = skins.front()->Theme;
            for (BoothSkin* skin : skins) {
                BoothSkinItem& item = group.BoothSkinItems.emplace_back();
                item.Skin = skin;
                item.SkinType = skin->SkinType;
            }
        }
        return groups;
    }

    // The order is part of the tests: defWallB follows defWallA and so wins on a first start, and
    // the Lux group is index 1 with the stamp at 0 and the wall at 1.
    std::vector<BoothSkinItemGroup> FullCatalogue() const {
        return Catalogue({{defWallA, defStamp, defWallB}, {luxStamp, luxWall}});
    }

    // The root is inactive while the component is added and filled, so the wallet wakes only on
    // the last SetActive, with its catalogue in place. Activating it earlier would make it load
    // against empty groups.
    PlayerInventory* MakeWallet(std::vector<BoothSkinItemGroup> catalogue) {
        GameObject* root = GameObject::Create("Wallet");
        root->SetActive(false);
        auto* wallet = root->AddComponent<PlayerInventory>();
        // Copied first, because the next line moves the catalogue away.
        wallet->BoothSkinItemGroups = catalogue;
        wallet->_boothSkinItemGroupsLoadingHelper = std::move(catalogue);
        root->SetActive(true);
        return wallet;
    }

    // Writes plain JSON straight to the preferences, past FW_PlayerPrefs. It has to run before the
    // first wallet of a test, since a plain text beside an enciphered store is refused.
    static void WriteSave(const PlayerInventorySaveData& data) {
        WriteContext ctx;
        nlohmann::json out;
        Codec<PlayerInventorySaveData>::Write(data, out, ctx);
        Preferences::SetString(PlayerInventory::Key_PlayerInventorySaveData, out.dump());
    }
    // With purchased left false, the skin can be owned only through its theme.
    static BoothSkinItemSaveData Saved(BoothSkin* skin, bool chosen, bool purchased = false) {
        BoothSkinItemSaveData item;
        item._choosed = chosen;
        item.SkinType = static_cast<int>(skin->SkinType);
        item.Purchased = purchased;
        return item;
    }

    RecordingSync* sync = nullptr;
    FakeItemsInfo* info = nullptr;
    FakePlayerPrefs* prefs = nullptr;
    BoothSkin *defWallA, *defWallB, *defStamp, *luxStamp, *luxWall;
};

TEST_F(CoinWalletTest, TheShippedFirstStartOwnsEveryThemeAndGrantsTheFirstOpenCoinsOnlyOnTheFirstOpen) {
    struct Row {
        bool firstOpen;
        int coins;
    };
    // The two rows differ in the first-open flag alone; both wake a wallet that has no save.
    for (Row row : {Row{true, 100}, Row{false, 0}}) {
        SCOPED_TRACE(row.firstOpen);
        // The previous row's wallet has written a save, which would make this row a reload instead
        // of a first start.
        Preferences::DeleteKey(PlayerInventory::Key_PlayerInventorySaveData);
        prefs->firstOpen = row.firstOpen;
        info->products.clear();  // the shipped catalogue's products stand in
        auto* wallet = engine.Assets()
                           .Load<Prefab>("prefabs/economy/PlayerInventory")
                           ->Instantiate()
                           ->GetComponent<PlayerInventory>();
        ASSERT_NE(wallet, nullptr);
        // Waking alone grants no coins; they come from the explicit call further down.
        EXPECT_EQ(wallet->CoinValue(), 0);
        EXPECT_TRUE(Preferences::HasKey(PlayerInventory::Key_PlayerInventorySaveData));
        ASSERT_EQ(wallet->BoothSkinItemGroups.size(), 4u);
        int chosenDefaults = 0;
        for (const BoothSkinItemGroup& group : wallet->BoothSkinItemGroups) {
            EXPECT_TRUE(group.AllItemsIsPurchased());
            for (const BoothSkinItem& item : group.BoothSkinItems) {
                ASSERT_TRUE(item.Skin);
                EXPECT_EQ(item.Choosed(), group.Theme == BoothSkinTheme::Default) << item.Skin->ID;
                chosenDefaults += item.Choosed();
                // A price other than the marker shows that the skin found its product.
                EXPECT_NE(item.Skin->CoinPrice, PlayerInventory::PriceWithoutProduct) << item.Skin->ID;
            }
        }
        EXPECT_EQ(chosenDefaults, 14);
        EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Default);
        // Drops whatever was reported while waking, so the counts below belong to the two calls
        // that follow.
        sync->calls.clear();
        wallet->GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen();
        wallet->GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen();  // once per run
        EXPECT_EQ(wallet->CoinValue(), row.coins);
        // The reward's action, then one call reporting the fourteen defaults chosen.
        ASSERT_EQ(sync->calls.size(), row.firstOpen ? 2u : 0u);
        if (row.firstOpen) {
            EXPECT_EQ(sync->calls[0].at(0).action_type, "reward");
            EXPECT_EQ(sync->calls[0].at(0).system_reward_id, 2);
            EXPECT_EQ(sync->calls[1].size(), 14u);
        }
        // Destroyed at once, so the next row does not wake its wallet beside this one.
        Object::DestroyImmediate(&wallet->gameObject());
    }
}

TEST_F(CoinWalletTest, ChoosingReportsTheObjectsOtherOwnedSkinsAndUnchoosingAnUnchosenSkinQueuesNothing) {
    ::vk::test::ExpectLogError notPurchased{"skin with Lux_Wall skinType is not purchased!"};
    PlayerInventory* wallet = MakeWallet(FullCatalogue());
    // First start: the later default wall is the chosen one; every theme owned.
    EXPECT_FALSE(wallet->IsChosen(*defWallA));
    // Both walls are default skins of one object, and just one of them may stay chosen.
    EXPECT_TRUE(wallet->IsChosen(*defWallB));
    EXPECT_TRUE(wallet->IsChosen(*defStamp));
    EXPECT_FALSE(wallet->IsChosen(*luxStamp));
    // A skin without a product gets this marker as its price, while the stamp below takes the
    // number from its product's text "150".
    EXPECT_EQ(luxWall->CoinPrice, PlayerInventory::PriceWithoutProduct);
    EXPECT_EQ(luxStamp->CoinPrice, 150);

    sync->calls.clear();
    wallet->Choose(*luxStamp, CacheOrSend::Cache);
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Lux);
    EXPECT_FALSE(wallet->IsChosen(*defStamp));
    ASSERT_EQ(sync->calls.size(), 1u);
    // The newly chosen skin comes first, followed by the other skins of the same object. The walls
    // do not appear, because a stamp does not compete with them.
    EXPECT_EQ(Choices(sync->calls[0], *info), (std::vector<std::string>{"+lux_stamp", "-def_stamp"}));

    // Every owned wall is reported unchosen, the unchosen one too; the Lux wall has no product (logged).
    sync->calls.clear();
    wallet->Choose(*defWallA, CacheOrSend::Cache);
    EXPECT_TRUE(wallet->IsChosen(*defWallA));
    EXPECT_FALSE(wallet->IsChosen(*defWallB));
    ASSERT_EQ(sync->calls.size(), 1u);
    EXPECT_EQ(Choices(sync->calls[0], *info), (std::vector<std::string>{"+def_wall_a", "-def_wall_b"}));

    sync->calls.clear();
    // Kept to show that unchoosing a skin that is not chosen leaves the stored text exactly as it
    // was.
    const std::string before = Preferences::GetString(PlayerInventory::Key_PlayerInventorySaveData);
    wallet->UnChoose(*defWallB, CacheOrSend::Cache);
    EXPECT_TRUE(sync->calls.empty());
    EXPECT_EQ(Preferences::GetString(PlayerInventory::Key_PlayerInventorySaveData), before);
    // The last chosen wall may be taken off without a replacement, and the report then holds that
    // one change.
    wallet->UnChoose(*defWallA, CacheOrSend::Cache);
    EXPECT_FALSE(wallet->IsChosen(*defWallA));
    ASSERT_EQ(sync->calls.size(), 1u);
    EXPECT_EQ(Choices(sync->calls[0], *info), (std::vector<std::string>{"-def_wall_a"}));

    // A skin of a theme the wallet does not own cannot be chosen.
    wallet->BoothSkinItemGroups[1].SetAllItemsIsPurchased(false);
    // A skin counts as owned through its theme or through its own flag, so both are cleared before
    // the refusal is tried.
    wallet->BoothSkinItemGroups[1].BoothSkinItems[1].Purchased = false;
    wallet->Choose(*luxWall, CacheOrSend::Cache);
    EXPECT_FALSE(wallet->IsChosen(*luxWall));
}

TEST_F(CoinWalletTest, APurchaseNeedsEnoughCoinsAndASkinRewardOwnsTheSkin) {
    // A save in which the Lux theme is not owned.
    PlayerInventorySaveData save;
    // The balance lies below the stamp's price of 120 set further down, so the first purchase must
    // fail.
    save.CoinValue = 100;
    // The leading value of a saved group tells whether the whole theme is owned: true for the
    // default skins here, false for the Lux ones.
    save.BoothSkinItemGroups.push_back(
        {true, 0, {}, {Saved(defWallA, false), Saved(defStamp, true), Saved(defWallB, true)}});
    save.BoothSkinItemGroups.push_back({false, 1, {}, {Saved(luxStamp, false), Saved(luxWall, false)}});
    WriteSave(save);
    // Index 3 is lux_stamp. The price is changed before the wallet wakes, so it is 120 when the
    // purchases are tried.
    info->products[3].coin_price = "120";
    PlayerInventory* wallet = MakeWallet(FullCatalogue());
    EXPECT_EQ(wallet->CoinValue(), 100);
    EXPECT_FALSE(wallet->HasPurchased(*luxStamp));

    sync->calls.clear();
    // A refused purchase leaves balance, ownership and the sync queue untouched.
    EXPECT_FALSE(wallet->TryPurchase(*luxStamp, true, CacheOrSend::Cache));  // 120 > 100
    EXPECT_EQ(wallet->CoinValue(), 100);
    EXPECT_FALSE(wallet->HasPurchased(*luxStamp));
    EXPECT_TRUE(sync->calls.empty());

    wallet->SetCoinValue(130);
    // The balance of 130 less the price of 120 leaves 10. The true argument also chooses the
    // stamp, which the later purchase with false does not do for the wall.
    EXPECT_TRUE(wallet->TryPurchase(*luxStamp, true, CacheOrSend::Cache));
    EXPECT_EQ(wallet->CoinValue(), 10);
    EXPECT_TRUE(wallet->HasPurchased(*luxStamp));
    EXPECT_TRUE(wallet->IsChosen(*luxStamp));
    EXPECT_EQ(wallet->ChoosedStampType(), SkinStampType::Lux);
    // The order is reported before the choice, in two separate calls.
    ASSERT_EQ(sync->calls.size(), 2u);
    EXPECT_EQ(sync->calls[0].at(0).action_type, "order");
    EXPECT_EQ(sync->calls[0].at(0).target_id, "13");
    EXPECT_EQ(sync->calls[0].at(0).cash_type, "1");
    EXPECT_EQ(Choices(sync->calls[1], *info), (std::vector<std::string>{"+lux_stamp", "-def_stamp"}));

    // The product without a price in the catalogue costs 1000; bought anyway, the order is not reported.
    EXPECT_EQ(luxWall->CoinPrice, 1000);
    // Exactly the price, which must be enough and leaves a balance of 0.
    wallet->SetCoinValue(1000);
    sync->calls.clear();
    EXPECT_TRUE(wallet->TryPurchase(*luxWall, false, CacheOrSend::Cache));
    EXPECT_EQ(wallet->CoinValue(), 0);
    EXPECT_TRUE(wallet->HasPurchased(*luxWall));
    EXPECT_FALSE(wallet->IsChosen(*luxWall));
    EXPECT_TRUE(sync->calls.empty());

    // A reward of relation "1" owns the skin of the product it names.
    wallet->BoothSkinItemGroups[1].BoothSkinItems[0].Purchased = false;
    GetItemInfoSystemReward reward{"7", "4", "1", "skin_gift", "1", "0", {}};
    // The item points to product "13", the stamp, whose own flag was cleared just above.
    reward.items.push_back({"1", "4", "7", "1", "13", "0", "1", "0", "0"});
    wallet->GiveReward(reward, CacheOrSend::Cache, 0);
    EXPECT_TRUE(wallet->HasPurchased(*luxStamp));
    // A skin reward adds no coins.
    EXPECT_EQ(wallet->CoinValue(), 0);

    // Reloaded from its save, the wallet keeps what it bought.
    const std::string text = FW_PlayerPrefs::GetString(PlayerInventory::Key_PlayerInventorySaveData);
    EXPECT_NE(text.find("\"instanceID\""), std::string::npos);
    // Removed before the next wallet wakes. The fresh catalogue carries no purchases, so what the
    // second wallet owns and has chosen comes from the save.
    Object::DestroyImmediate(&wallet->gameObject());
    PlayerInventory* again = MakeWallet(FullCatalogue());
    EXPECT_TRUE(again->HasPurchased(*luxWall));
    EXPECT_TRUE(again->IsChosen(*luxStamp));
    EXPECT_EQ(again->ChoosedStampType(), SkinStampType::Lux);
}

TEST_F(CoinWalletTest, AnOlderSaveGainsTheNewerCatalogueEntriesAndAnUnreadableSaveIsKept) {
    PlayerInventorySaveData save;
    save.CoinValue = 40;
    // This save knows neither def_wall_b nor the Lux theme, both of which the catalogue has.
    save.BoothSkinItemGroups.push_back({true, 0, {}, {Saved(defWallA, true), Saved(defStamp, true)}});
    WriteSave(save);
    PlayerInventory* wallet = MakeWallet(FullCatalogue());
    EXPECT_EQ(wallet->CoinValue(), 40);
    ASSERT_EQ(wallet->BoothSkinItemGroups.size(), 2u);
    EXPECT_TRUE(wallet->IsChosen(*defWallA));   // its own state
    // On a first start this wall would be the chosen one, so false shows that the saved choice was
    // respected.
    EXPECT_FALSE(wallet->IsChosen(*defWallB));  // newer, unchosen
    EXPECT_TRUE(wallet->HasPurchased(*defWallB));
    EXPECT_TRUE(wallet->HasPurchased(*luxWall));  // a newer theme is owned like every theme
    EXPECT_FALSE(wallet->IsChosen(*luxStamp));
    // An entry gained from the catalogue can be chosen like one that was in the save.
    wallet->Choose(*luxStamp, CacheOrSend::Cache);
    EXPECT_TRUE(wallet->IsChosen(*luxStamp));
    Object::DestroyImmediate(&wallet->gameObject());

    // Written in the clear beside the enciphered store: the store refuses it, and it is kept aside.
    ::vk::test::ExpectLogError refused{"'Key_PlayerInventorySaveData' cannot be read"};
    // The text breaks off in the middle of a key, so it is not valid JSON either.
    Preferences::SetString(PlayerInventory::Key_PlayerInventorySaveData, "{\"CoinValue\": 5, \"Booth");
    PlayerInventory* fresh = MakeWallet(FullCatalogue());
    // The rejected text is kept unchanged under a second key, because the fresh wallet overwrites
    // the first one.
    EXPECT_EQ(Preferences::GetString(PlayerInventory::Key_UnreadableSaveData), "{\"CoinValue\": 5, \"Booth");
    EXPECT_EQ(fresh->CoinValue(), 0);
    // The wallet went through a first start: no coins taken from the rejected text, and the later
    // default wall chosen.
    EXPECT_TRUE(fresh->IsChosen(*defWallB));
    const nlohmann::json written =
        nlohmann::json::parse(FW_PlayerPrefs::GetString(PlayerInventory::Key_PlayerInventorySaveData));
    EXPECT_EQ(written["BoothSkinItemGroups"].size(), 2u);
}

TEST_F(CoinWalletTest, ACloudProfileReplacesBalanceAndOwnershipUnlessChangesWaitInTheCache) {
    PlayerInventory* wallet = MakeWallet(FullCatalogue());
    wallet->SetCoinValue(30);
    // While changes wait in the cache, the profile must not overwrite them. The wallet keeps its
    // 30 coins and asks once for the cache to be sent.
    sync->cached = true;
    wallet->LoadCloudData({500, {"lux_wall"}, {}});
    EXPECT_EQ(wallet->CoinValue(), 30);
    EXPECT_EQ(sync->syncAsked, 1);
    sync->cached = false;
    // The same balance and skin list as before, now accepted because nothing waits.
    wallet->LoadCloudData({500, {"lux_wall"}, {{"1", "3"}}});
    EXPECT_EQ(wallet->CoinValue(), 500);
    // The profile names lux_wall, so its own flag is set, and the stamp it leaves out has none.
    // The Lux wall has no product here, so the match does not depend on one.
    EXPECT_TRUE(wallet->BoothSkinItemGroups[1].BoothSkinItems[1].Purchased);
    EXPECT_FALSE(wallet->BoothSkinItemGroups[1].BoothSkinItems[0].Purchased);
    EXPECT_TRUE(wallet->HasPurchased(*luxStamp));  // its theme is owned
    EXPECT_TRUE(wallet->IsChosen(*defStamp));      // choices untouched
}

}  // namespace
}  // namespace vk::test
