#pragma once
// The player's coin wallet and the register of booth skins: the balance, which every assignment announces on
// the coin-changed channel; which skins the player owns (single skins, or a theme as a whole) and which skin
// dresses each booth object; the system rewards it grants from the items catalogue; the look of the chosen
// stamp. Every change is handed to the sync queue as actions and the whole state is saved under
// "Key_PlayerInventorySaveData" at the end of the operation.

#include <string>
#include <vector>

#include "contracts/IFW_SyncApi.h"
#include "contracts/IPlayerInventory.h"
#include "core/GameEventChannels.h"
#include "core/PersistentBaseSingleton.h"
#include "economy/BoothSkinItem.h"
#include "economy/ItemsInfo.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PlayerInventory : public PersistentBaseSingleton<PlayerInventory>, public IPlayerInventory {
    VK_REFLECTABLE;

public:
    static constexpr const char* Key_PlayerInventorySaveData = "Key_PlayerInventorySaveData";
    // An unreadable save is moved here before the wallet starts as new, so the next save cannot overwrite
    // the only copy.
    static constexpr const char* Key_UnreadableSaveData = "Key_PlayerInventorySaveData_Unreadable";
    // A skin without a product in the items catalogue costs this much.
    static constexpr int PriceWithoutProduct = 1000;

    enum class ProductType : int { Skin = 0 };
    struct PurchaseData {
        ProductType Type = ProductType::Skin;
        const BoothSkin* SkinForPurchasing = nullptr;
        bool ChooseSkin = false;
        CacheOrSend Cache = CacheOrSend::Send;
    };

    PlayerInventory() = default;
    PlayerInventory(const PlayerInventory&) = default;

    int CoinValue() const { return _coinValue; }
    // Every assignment raises the coin-changed channel, also one that keeps the value.
    void SetCoinValue(int value);
    SkinStampType ChoosedStampType() const override { return _choosedStampType; }

    // Reads the saved wallet, or makes and saves the first one (balance 0, every theme owned, the default
    // skins chosen). Runs once per run.
    void LoadInventoryFromLocal() override;
    void TryUpdateLocalSaveData() const;
    bool IsLoaded() const { return _boothSkinItemGroupsLoaded; }

    // Sets every skin's price from the catalogue's products; waits (1 s steps) for the local load.
    void OnItemInfoChanged();
    void GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen() override;
    void ChooseAllDefalutSkins();

    // The system rewards on offer: the service's, or the catalogue shipped with the game while it has none.
    const std::vector<GetItemInfoSystemReward>& Rewards() const;
    const std::vector<GetItemInfoProduct>& Products() const;
    const GetItemInfoSystemReward* FindReward(const std::string& rewardName) const;
    // Grants the reward of that title; false (logged) when the catalogue has none.
    bool GiveReward(const std::string& rewardName, CacheOrSend cacheOrSend, int rangedRewardAmount);
    void GiveReward(const GetItemInfoSystemReward& reward, CacheOrSend cacheOrSend, int rangedRewardAmount);

    // Buys one skin with coins; false when nothing changed (too few coins, no item for the skin).
    bool TryPurchase(const BoothSkin& skinForPurchasing, bool chooseSkin, CacheOrSend cacheOrSend);
    void Choose(const BoothSkin& skinForChoosing, CacheOrSend cacheOrSend);
    void UnChoose(const BoothSkin& skinForUnChoosing, CacheOrSend cacheOrSend);
    bool HasPurchased(const BoothSkin& skin) const;
    bool IsChosen(const BoothSkin& skin) const;
    bool IsHideable(const BoothSkin& skin) const;
    void TryUpdatingChoosedStampType(const BoothSkinItem& item);

    void LoadCloudData(const WalletCloudData& profile) override;

    // The item of a skin: its theme's group, the item of its SkinType; null when there is none.
    BoothSkinItem* FindItem(const BoothSkin& skin);
    const BoothSkinItem* FindItem(const BoothSkin& skin) const;
    static bool IsOwned(const BoothSkinItemGroup& group, const BoothSkinItem& item) {
        return item.Purchased || group.AllItemsIsPurchased();
    }
    // The choosing effects of BoothSkinItem::SetChoosed(true).
    void OnItemChoosed(const BoothSkinItem& item);

    std::vector<BoothSkinItemGroup> BoothSkinItemGroups;
    // The catalogue (designer data): the groups with every theme's and skin's definition. A loaded wallet
    // takes its definitions from here.
    std::vector<BoothSkinItemGroup> _boothSkinItemGroupsLoadingHelper;
    Ref<IntGameEvent> _coinValueChanedEvent;
    // The shipped catalogue in the service's cached reply form.
    std::string _defaultItemsInfo = "data/economy/ItemInfo";

protected:
    void Awake() override;

private:
    // The stored entry, deciphered (an older plain one is read and stored enciphered), then read.
    void LoadSavedEntry();
    void LoadSavedWallet(const std::string& text);
    void StartAsNew();
    // Adds the catalogue's groups and skins a save written by an older catalogue lacks.
    void MergeNewerCatalogueEntries();
    void AttachWallet();
    const BoothSkinItemGroup* FindCatalogueGroup(BoothSkinTheme theme) const;
    const GetItemInfoProduct* FindProduct(const BoothSkin& skin) const;
    // A "choosing" action for the skin; false (logged) when the skin has no product to name.
    bool MakeChoosingAction(const BoothSkin& skin, bool isChosen, std::vector<SyncAction>& actions) const;
    void Hand(const std::vector<SyncAction>& actions, CacheOrSend cacheOrSend) const;
    Routine IEOnItemInfoChangedDelayed();

    RunTime<int> _coinValue;
    RunTime<SkinStampType, SkinStampType::Default> _choosedStampType;
    RunTime<bool> _boothSkinItemGroupsLoaded;
    RunTime<bool> _playerGotFirstReward;
    RunTime<bool> _itemInfoRetryRunning;
    mutable RunTime<bool> _defaultCatalogueRead;
    mutable RunTime<RootGetItemInfo> _defaultCatalogue;
};

}  // namespace vk
