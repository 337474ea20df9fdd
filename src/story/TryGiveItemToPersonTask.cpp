/*
 * Runs a task with a single planned hand-over: the right item given to the right person ends it in
 * success, and that person's exit while it still runs ends it in failure.
 */
#include "story/TryGiveItemToPersonTask.h"

#include "desk/ItemComponent.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TryGiveItemToPersonTask, HandOverTask, _givingItem);
VK_METHODS(TryGiveItemToPersonTask, DoTask, OnEntrantExited);

void TryGiveItemToPersonTask::ActivateTask(GameObject* taskActivator) {
    HandOverTask::ActivateTask(taskActivator);
    LayOtherItems();
    if (_givingItem.DeliverItemOnTaskAssignment) LayOnCounter(_givingItem.ItemName);
}

void TryGiveItemToPersonTask::DoTask(GameObject*, EntrantItemContainer data) {
    if (!IsRunning()) return;
    const std::string tag = EntrantTagOf(data.EntrantObj.Get());
    const auto* item = data.ItemObj ? data.ItemObj->GetComponent<ItemComponent>() : nullptr;
    // A wrong person or item is ignored rather than failed, so the player may try again until the
    // person leaves. The empty tag is refused first, or an untagged entrant would match a task
    // with no person set.
    if (tag.empty() || tag != _givingItem.PersonTag || !item || item->ItemName != _givingItem.ItemName)
        return;
    LogResult(true);
    SetDone(TaskStatus::Success);
    GiveCompletionReward(true);
}

void TryGiveItemToPersonTask::OnEntrantExited(GameObject*, EntrantExitedEventData data) {
    if (!IsRunning() || !data.EntrantData || data.EntrantData->UniqueTag != _givingItem.PersonTag) return;
    LogResult(false);
    SetDone(TaskStatus::Failure);
    GiveCompletionReward(false);
}

std::string TryGiveItemToPersonTask::DoGetResultDescription(bool) const {
    return KeyedDescription();
}

}  // namespace vk
