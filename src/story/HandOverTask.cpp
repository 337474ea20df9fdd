/*
 * Shared steps for tasks that hand things over: items go onto the counter through the inventory,
 * and the result is paid and described by the task's status. The flag _receiveRewardInChecking
 * decides between two places of payment, CheckTask and GiveCompletionReward, so one result is not
 * paid by both. Derived tasks call the protected steps at the moments that suit them.
 */
#include "story/HandOverTask.h"

#include <stdexcept>

#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "desk/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(HandOverTask, OutcomeTask, _otherItems, _receiveRewardInChecking, _successDescriptionKey,
        _failureDescriptionKey);

void HandOverTask::CheckTask(TaskCompletedAction completedAction) {
    // A status of None counts as not successful here; the status itself is passed along as well.
    const bool success = Status() == TaskStatus::Success;
    PlayOutcome(success, Status(), _receiveRewardInChecking, std::move(completedAction));
}

void HandOverTask::LayOnCounter(const std::string& itemName) const {
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (!inventory || itemName.empty()) return;
    try {
        inventory->AddItem(itemName, true);
    } catch (const std::invalid_argument& e) {
        Log::Error("Task {}: the item {} cannot be laid on the counter: {}", Name(), itemName, e.what());
    }
}

void HandOverTask::LayOtherItems() const {
    for (const std::string& name : _otherItems) LayOnCounter(name);
}

void HandOverTask::GiveCompletionReward(bool success) const {
    if (_receiveRewardInChecking) return;
    const RewardData& reward = RewardOf(success);
    // A zero or negative value leaves the player's money untouched.
    if (!reward.HasReward || reward.RewardValue <= 0) return;
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>())
        assets->ChangeBribesMoney(reward.RewardValue);
}

std::string HandOverTask::KeyedDescription() const {
    if (Status() == TaskStatus::None) return {};
    return StoryText(Status() == TaskStatus::Success ? _successDescriptionKey : _failureDescriptionKey);
}

}  // namespace vk
