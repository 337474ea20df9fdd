/*
 * Tracks hand-overs against a plan of person and item pairs. ActivateTask lays out the items and
 * clears the round, DoTask records one hand-over per planned person and closes the task once the
 * plan is full, and OnEntrantExited can fail it earlier. The two counters and _currentList
 * describe the same round, so they are reset, saved and restored together. CheckTask later plays
 * the outcome from the counters.
 */
#include "story/GiveItemToPersonTask.h"

#include <algorithm>

#include "desk/ItemComponent.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(GiveItemToPersonTaskData, GiveItemToPersonTaskData, _mainStoryNameEditorUse, PersonTag, ItemName,
        DeliverItemOnTaskAssignment);
VK_TYPE(GiveItemToPersonTask, HandOverTask, _list, _failTaskListInSuccess);
VK_METHODS(GiveItemToPersonTask, DoTask, OnEntrantExited);

void GiveItemToPersonTask::ActivateTask(GameObject* taskActivator) {
    HandOverTask::ActivateTask(taskActivator);
    LayOtherItems();
    // Items not marked here are not laid out by this loop; their plan entries still have to be
    // fulfilled.
    for (const GiveItemToPersonTaskData& planned : _list)
        if (planned.DeliverItemOnTaskAssignment) LayOnCounter(planned.ItemName);
    _subTaskDoneCount = _subTaskSuccessfulDoneCount = 0;
    // A new activation starts a new round of hand-overs: the old ones would count against it.
    _currentList.clear();
}

// Finds any recorded hand-over for the person, right or wrong, which is what makes the first one
// final.
bool GiveItemToPersonTask::HasHandOverFor(const std::string& tag) const {
    return std::any_of(_currentList.begin(), _currentList.end(),
                       [&](const GiveItemToPersonTaskWithStatusData& d) { return d.PersonTag == tag; });
}

void GiveItemToPersonTask::DoTask(GameObject*, EntrantItemContainer data) {
    Log::Info("Task {} DoTask", Name());
    Log::Info("Task {} is active status: {}", Name(), IsActive() ? "True" : "False");
    Log::Info("Task {} Done status: {}", Name(), Done() ? "True" : "False");
    if (!IsRunning()) return;
    const std::string tag = EntrantTagOf(data.EntrantObj.Get());
    if (tag.empty()) return;
    const auto* item = data.ItemObj ? data.ItemObj->GetComponent<ItemComponent>() : nullptr;
    const std::string itemName = item ? item->ItemName : std::string();
    // The person and the item are looked up separately so that a planned item given to the wrong
    // planned person can be told from something outside the plan.
    auto byPerson =
        std::find_if(_list.begin(), _list.end(), [&](const auto& p) { return p.PersonTag == tag; });
    auto byItem =
        std::find_if(_list.begin(), _list.end(), [&](const auto& p) { return p.ItemName == itemName; });
    // A stranger or an unplanned item is ignored and not recorded, so the person can still receive
    // his item afterwards.
    if (byPerson == _list.end() || byItem == _list.end()) return;
    if (HasHandOverFor(tag)) {
        // His planned hand-over is already counted; a second item changes nothing.
        Log::Info("Task {}: {} already received his item", Name(), tag);
        return;
    }
    ++_subTaskDoneCount;
    // Both searches must land on the same entry. With A due a pass and B due a key, giving A the
    // key finds entries 0 and 1, which is recorded as a failure for A.
    const bool right = byPerson == byItem;
    if (right) ++_subTaskSuccessfulDoneCount;
    _currentList.push_back({tag, itemName, right ? TaskStatus::Success : TaskStatus::Failure});
    // The result waits until the number of hand-overs equals the plan size. With two planned, one
    // right and one wrong give 2 done and 1 successful, hence Failure.
    if (_subTaskDoneCount != static_cast<int>(_list.size())) return;
    const bool success = _subTaskDoneCount == _subTaskSuccessfulDoneCount;
    LogResult(success);
    SetDone(success ? TaskStatus::Success : TaskStatus::Failure);
    // Tasks that exclude this one are failed only on success; empty references in the list are
    // skipped.
    if (success)
        for (const Ref<Task>& other : _failTaskListInSuccess)
            if (Task* t = other.Get()) t->SetDone(TaskStatus::Failure);
    GiveCompletionReward(success);
}

void GiveItemToPersonTask::OnEntrantExited(GameObject*, EntrantExitedEventData data) {
    if (!IsRunning()) return;
    const std::string tag = EntrantTagOf(data.EntrantObj.Get());
    if (tag.empty()) return;
    // Only planned persons matter here; anyone else may leave without effect.
    if (std::none_of(_list.begin(), _list.end(), [&](const auto& p) { return p.PersonTag == tag; })) return;
    const bool gotRightItem = std::any_of(_currentList.begin(), _currentList.end(), [&](const auto& d) {
        return d.PersonTag == tag && d.Status == TaskStatus::Success;
    });
    // The exit is harmless only after a right hand-over. A wrong one is recorded as Failure, so
    // that person's leaving fails the task at once, even if others are still to come.
    if (gotRightItem) return;
    LogResult(false);
    SetDone(TaskStatus::Failure);
}

void GiveItemToPersonTask::CheckTask(TaskCompletedAction completedAction) {
    // Equal counters mean that no recorded hand-over was wrong: 3 done and 3 right give Success, 3
    // done and 2 right give Failure.
    const bool success = _subTaskDoneCount == _subTaskSuccessfulDoneCount;
    PlayOutcome(success, success ? TaskStatus::Success : TaskStatus::Failure, _receiveRewardInChecking,
                std::move(completedAction));
}

std::string GiveItemToPersonTask::DoGetResultDescription(bool) const {
    return KeyedDescription();
}

std::unique_ptr<TaskSaveData> GiveItemToPersonTask::GetPersistentData() const {
    auto data = std::make_unique<GiveItemToPersonTaskSaveData>();
    static_cast<TaskSaveData&>(*data) = *Task::GetPersistentData();
    data->SubTaskDoneCount = _subTaskDoneCount;
    data->SubTaskSuccessfulDoneCount = _subTaskSuccessfulDoneCount;
    // The list is saved besides the counters because after loading DoTask needs it to refuse a
    // second item, and OnEntrantExited to see who was served.
    data->CurrentList = _currentList;
    return data;
}

void GiveItemToPersonTask::SetPersistentData(const TaskSaveData& data) {
    Task::SetPersistentData(data);
    // Other save types restore just the base state; the counters and the list are taken over
    // together or not at all.
    if (const auto* own = dynamic_cast<const GiveItemToPersonTaskSaveData*>(&data)) {
        _subTaskDoneCount = own->SubTaskDoneCount;
        _subTaskSuccessfulDoneCount = own->SubTaskSuccessfulDoneCount;
        _currentList = own->CurrentList;
    }
}

void GiveItemToPersonTask::ResetState() {
    HandOverTask::ResetState();
    _subTaskDoneCount = _subTaskSuccessfulDoneCount = 0;
    _currentList.clear();
}

}  // namespace vk
