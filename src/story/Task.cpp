/*
 * Keeps a task's run-time state and carries it to and from the save record. ActivateTask opens the
 * task, SetDone closes it with a status and tells the listeners, and ResetState makes it fresh
 * again.
 */
#include "story/Task.h"

#include <string>

#include "contracts/ITestModeCrossingUI.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The done check sits here, so a kind that overrides DoGetResultDescription need not repeat it.
std::string Task::GetResultDescription(bool isReplayPopup) const {
    return _done ? DoGetResultDescription(isReplayPopup) : std::string();
}

std::string Task::DoGetResultDescription(bool) const {
    return {};
}

void Task::ActivateTask(GameObject* taskActivator) {
    _taskActivator = taskActivator;
    _isActive = true;
    _done = false;
}

// The fields change before the event is raised, so a listener reads the final status, and
// IsRunning is already false if it reaches back into the task.
void Task::SetDone(TaskStatus status) {
    _isActive = false;
    _done = true;
    _status = status;
    OnTaskDone(TaskDoneEventArgs{status});
    if (ITestModeCrossingUI* overlay = FindSceneService<ITestModeCrossingUI>(true))
        overlay->RefreshTaskPanel();
    const GameConfig* config = GameConfig::GetInstance();
    // A missing config counts as normal play, so the design event is still reported.
    if (config && config->IsTestMode) return;
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent("Task" + _name, status == TaskStatus::Success ? 1.0f : 0.0f);
}

void Task::CheckTask(TaskCompletedAction completedAction) {
    if (completedAction) completedAction(_status);
}

void Task::ResetState() {
    _done = false;
    _isActive = false;
    _status = TaskStatus::None;
    _taskActivator.Reset();
}

void Task::OnTaskDone(const TaskDoneEventArgs& args) {
    TaskDoneEvent.Raise(this, args);
}

std::unique_ptr<TaskSaveData> Task::GetPersistentData() const {
    auto data = std::make_unique<TaskSaveData>();
    data->Name = _name;
    data->Done = _done;
    data->IsActive = _isActive;
    data->Status = _status;
    return data;
}

// The activator is not part of the record, so TaskActivator stays as it was before the call.
void Task::SetPersistentData(const TaskSaveData& data) {
    _done = data.Done;
    _isActive = data.IsActive;
    _status = data.Status;
}

VK_TYPE(TaskSaveData, TaskSaveData, Name, Done, IsActive, Status);
VK_TYPE(GiveItemToPersonTaskWithStatusData, GiveItemToPersonTaskWithStatusData, PersonTag, ItemName, Status);
VK_TYPE(GiveAdvertisementCardTaskSaveData, TaskSaveData, CurrentCount);
VK_TYPE(GiveItemToPersonTaskSaveData, TaskSaveData, SubTaskDoneCount, SubTaskSuccessfulDoneCount,
        CurrentList);
// Registers the set-up fields alone; done, active and status travel through TaskSaveData instead.
VK_TYPE(Task, Component, _dayNumberTaskCompletedOn, _mainStoryNameEditorUse, _name);

}  // namespace vk
