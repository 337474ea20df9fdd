/*
 * Counts advertisement cards that reach a matching entrant and turns the count into a result, a
 * conversation and pay. ActivateTask clears the count and lays out the cards, DoTask raises the
 * count for each matching hand-over while the task runs, and CheckTask judges it. The count is the
 * only progress kept, so it is saved, restored and reset along with the base task state.
 */
#include "story/GiveAdvertisementCardTask.h"

#include <stdexcept>

#include "booth/BaseEntrantController.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/SceneService.h"
#include "desk/AdvertisementItemComponent.h"
#include "desk/DocumentController.h"
#include "desk/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(GiveAdvertisementCardTask, Task, _itemName, _totalCount, _targetWorkField, _hasTargetWorkField,
        _targetSex, _hasTargetSex, _rewardValuePerPerson, _collectionItemName, _taskDonePerfectlyConversation,
        _taskDoneConversation, _taskDoneBadlyConversation);
VK_METHODS(GiveAdvertisementCardTask, DoTask);
VK_TYPE_NO_FIELDS(GiveAdvertisementCardTaskActivator, Component);

void GiveAdvertisementCardTask::ActivateTask(GameObject* taskActivator) {
    Task::ActivateTask(taskActivator);
    // Reset before the inventory is looked up, so that a new round starts from zero even when
    // there is no counter to lay cards on.
    _currentCount = 0;
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (!inventory) return;
    try {
        // The first card that cannot be made ends the loop, since all of them share one name; the
        // task stays active.
        for (int i = 0; i < _totalCount; ++i) inventory->AddItem(_itemName, true);
    } catch (const std::invalid_argument& e) {
        Log::Error("Task {}: the cards {} cannot be laid on the counter: {}", Name(), _itemName, e.what());
    }
}

bool GiveAdvertisementCardTask::Matches(const GameObject* receiver, const GameObject* card) const {
    const auto* advert = card ? card->GetComponent<AdvertisementItemComponent>() : nullptr;
    if (!advert || !receiver) return false;
    // A work field takes precedence: when one is set, the sex is not looked at. Both the card and
    // the entrant's documents must carry the target field, so the right card given to the wrong
    // person does not count.
    if (_hasTargetWorkField) {
        const auto* documents = receiver->GetComponentInChildren<DocumentController>(true);
        if (!documents) return false;
        return advert->WorkField() == _targetWorkField &&
               documents->GetWorkField() == static_cast<int>(_targetWorkField);
    }
    // With neither target set nothing matches, and the count stays at zero.
    if (!_hasTargetSex) return false;
    const auto* controller = receiver->GetComponent<BaseEntrantController>();
    return controller && controller->Entrant && advert->Sex() == _targetSex &&
           controller->Entrant->Sex == _targetSex;
}

void GiveAdvertisementCardTask::DoTask(GameObject*, EntrantAdvItemContainer data) {
    if (!IsRunning()) return;
    const auto* item = data.Item ? data.Item->GetComponent<ItemComponent>() : nullptr;
    // Cards belonging to another task can arrive on the same event, so the name is compared before
    // the match.
    if (!item || item->ItemName != _itemName) return;
    if (Matches(data.EntrantObj.Get(), data.Item.Get())) ++_currentCount;
}

void GiveAdvertisementCardTask::CheckTask(TaskCompletedAction completedAction) {
    if (!IsRunning()) {
        // Nothing to judge: the visit goes on with the status the task has.
        if (completedAction) completedAction(Status());
        return;
    }
    // Half is rounded up: of 5 cards, 1 to 3 matches give the ordinary success and 4 or 5 the
    // perfect one; of 4 cards, the perfect one starts at 3.
    const int half = (_totalCount + 1) / 2;
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (_currentCount == 0) {
        PlayTaskConversation(_taskDoneBadlyConversation.Get(), TaskStatus::Failure,
                             std::move(completedAction));
    } else if (_currentCount <= half) {
        PlayTaskConversation(_taskDoneConversation.Get(), TaskStatus::Success, std::move(completedAction));
    } else {
        PlayTaskConversation(_taskDonePerfectlyConversation.Get(), TaskStatus::Success,
                             std::move(completedAction));
        // The collection item is given only in the perfect branch, and an empty name means there
        // is none. A failure to make it is logged and does not stop the pay below.
        if (inventory && !_collectionItemName.empty()) {
            try {
                inventory->AddCollectionItem(_collectionItemName, true);
            } catch (const std::invalid_argument& e) {
                Log::Error("Task {}: the collection item {} cannot be made: {}", Name(), _collectionItemName,
                           e.what());
            }
        }
    }
    SetDone(_currentCount == 0 ? TaskStatus::Failure : TaskStatus::Success);
    // Pay follows matches, not the result tier: 3 matches at 10 each give 30. The reward total is
    // changed even when there is no inventory to put the money in.
    const int pay = _currentCount * _rewardValuePerPerson;
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) assets->ChangeRewardMoney(pay);
    if (inventory) {
        inventory->AddMoney(pay, true);
        // The number removed is the total less the matches: 5 cards with 3 matches ask for 2 to be
        // taken away.
        inventory->RemoveItems(_itemName, GetRemainingCard());
    }
}

std::unique_ptr<TaskSaveData> GiveAdvertisementCardTask::GetPersistentData() const {
    auto data = std::make_unique<GiveAdvertisementCardTaskSaveData>();
    const auto base = Task::GetPersistentData();
    // The base part is copied into the derived record, so that both travel in one object that the
    // caller owns.
    static_cast<TaskSaveData&>(*data) = *base;
    data->CurrentCount = _currentCount;
    return data;
}

void GiveAdvertisementCardTask::SetPersistentData(const TaskSaveData& data) {
    Task::SetPersistentData(data);
    // Save data of another type restores the base state only and leaves the count as it is.
    if (const auto* own = dynamic_cast<const GiveAdvertisementCardTaskSaveData*>(&data))
        _currentCount = own->CurrentCount;
}

void GiveAdvertisementCardTask::ResetState() {
    Task::ResetState();
    _currentCount = 0;
}

}  // namespace vk
