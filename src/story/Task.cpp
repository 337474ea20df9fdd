#include "story/Task.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// A copy is a fresh task of the same design.
Task::Task(const Task& other)
    : Component(other),
      _dayNumberTaskCompletedOn(other._dayNumberTaskCompletedOn),
      _mainStoryNameEditorUse(other._mainStoryNameEditorUse),
      _name(other._name) {}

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

void Task::SetDone(TaskStatus status) {
    _isActive = false;
    _done = true;
    _status = status;
    OnTaskDone(TaskDoneEventArgs{status});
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

void Task::SetPersistentData(const TaskSaveData& data) {
    _done = data.Done;
    _isActive = data.IsActive;
    _status = data.Status;
}

VK_TYPE(TaskSaveData, TaskSaveData, Name, Done, IsActive, Status);
VK_TYPE(Task, Component, _dayNumberTaskCompletedOn, _mainStoryNameEditorUse, _name);

}  // namespace vk
