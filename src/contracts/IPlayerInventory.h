#pragma once
// What other folders need of the player's coin wallet and booth skins: the look of the chosen stamp (the
// desk), the local load and the first-open reward (the start-up road), and the web profile's balance and
// owned products (the sign-in client). The economy's PlayerInventory implements it; without one in the scene
// the stamp keeps its default look.

#include <string>
#include <vector>

#include "contracts/SkinStampType.h"
#include "core/SceneService.h"

namespace vk {

// The part of the web profile the wallet takes over after a sign-in.
struct WalletCloudProgress {
    std::string world_type;
    std::string level;
};
struct WalletCloudData {
    int user_coin = 0;
    std::vector<std::string> user_products;  // product codes: a skin's ID
    std::vector<WalletCloudProgress> game_progress;
};

class IPlayerInventory {
public:
    virtual ~IPlayerInventory() = default;

    virtual SkinStampType ChoosedStampType() const = 0;
    // Reads the saved wallet once per run, or makes and saves the first one.
    virtual void LoadInventoryFromLocal() = 0;
    // On the first start after an install: the first-open reward and the report of the default skins.
    virtual void GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen() = 0;
    // Takes over the web profile's balance and owned skins (nothing while changes wait in the sync cache).
    virtual void LoadCloudData(const WalletCloudData& profile) = 0;
};

}  // namespace vk
