#pragma once
// The player's coin wallet: the balance, which every assignment announces on the coin-changed channel, the
// system rewards it grants from the items catalogue, and the look of the chosen stamp. Booth skins (buying,
// choosing) are not kept here yet; the wallet owns the default stamp only. The state is saved whole under
// "Key_PlayerInventorySaveData" after every grant.

#include <string>
#include <vector>

#include "contracts/IPlayerInventory.h"
#include "core/GameEventChannels.h"
#include "core/PersistentBaseSingleton.h"
#include "economy/ItemsInfo.h"
#include "engine/object/Ref.h"

namespace vk {

// The saved form of the wallet.
struct PlayerInventorySaveData {
    int CoinValue = 0;
};

class PlayerInventory : public PersistentBaseSingleton<PlayerInventory>, public IPlayerInventory {
public:
    static constexpr const char* Key_PlayerInventorySaveData = "Key_PlayerInventorySaveData";

    PlayerInventory() = default;
    PlayerInventory(const PlayerInventory& other);

    int CoinValue() const { return _coinValue; }
    // Every assignment raises the coin-changed channel, also one that keeps the value.
    void SetCoinValue(int value);
    SkinStampType ChoosedStampType() const override { return _choosedStampType; }

    // Reads the saved wallet, or saves the first one (balance 0). Runs once, when the wallet wakes.
    void LoadInventoryFromLocal();
    void TryUpdateLocalSaveData() const;
    bool IsLoaded() const { return _loaded; }

    // The system rewards on offer: the service's, or the catalogue shipped with the game while it has none.
    const std::vector<GetItemInfoSystemReward>& Rewards() const;
    const GetItemInfoSystemReward* FindReward(const std::string& rewardName) const;
    // Grants the reward of that title; false (logged) when the catalogue has none.
    bool GiveReward(const std::string& rewardName, CacheOrSend cacheOrSend, int rangedRewardAmount);
    void GiveReward(const GetItemInfoSystemReward& reward, CacheOrSend cacheOrSend, int rangedRewardAmount);

    Ref<IntGameEvent> _coinValueChanedEvent;
    // The shipped catalogue in the service's cached reply form.
    std::string _defaultItemsInfo = "data/economy/ItemInfo";

protected:
    void Awake() override;

private:
    int _coinValue = 0;
    SkinStampType _choosedStampType = SkinStampType::Default;
    bool _loaded = false;
    mutable bool _defaultCatalogueRead = false;
    mutable std::vector<GetItemInfoSystemReward> _defaultRewards;
};

}  // namespace vk
