/*
 * Pays out a reward in two independent parts, money and then an item, skipping a part whose
 * receiver isn't in the scene.
 */
#include "desk/TryGiveReward.h"

#include <stdexcept>

#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "desk/InventoryManager.h"
#include "engine/base/Log.h"

namespace vk {

void TryGiveReward(const RewardData& rewardData) {
    if (!rewardData.HasReward) return;
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (rewardData.RewardValue > 0) {
        if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
            assets->ChangeBribesMoney(rewardData.RewardValue);
        // A value of 257 adds 257 to the bribes and lays 250 as notes; a value of 7 lays none.
        const int inNotes = rewardData.RewardValue - rewardData.RewardValue % 10;
        if (inventory && inNotes > 0) inventory->AddMoney(inNotes, true);
    }
    if (rewardData.CollectionItemName.empty() || !inventory) return;
    // An item that can't be made is logged, and money already given stays given.
    try {
        inventory->AddItem(rewardData.CollectionItemName, true);
    } catch (const std::invalid_argument& e) {
        Log::Error("The reward item {} cannot be made: {}", rewardData.CollectionItemName, e.what());
    }
}

}  // namespace vk
