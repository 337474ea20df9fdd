#pragma once
// A story goal set on one day and judged on that day or a later one. Task kinds derive from it, listen to
// the events that concern them and report their result with SetDone; the day summary lists the result text
// of the tasks whose result belongs to that day.

#include <memory>
#include <string>

#include "core/MainStoryName.h"
#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "story/TaskSaveData.h"
#include "story/TaskStatus.h"

namespace vk {

class GameObject;

struct TaskDoneEventArgs {
    TaskStatus Status = TaskStatus::None;
};

class Task : public Component {
public:
    Task() = default;
    Task(const Task& other);

    const std::string& Name() const { return _name; }
    int TaskDayNumber() const { return _dayNumberTaskCompletedOn; }
    bool Done() const { return _done; }
    bool IsActive() const { return _isActive; }
    TaskStatus Status() const { return _status; }
    GameObject* TaskActivator() const { return _taskActivator.Get(); }

    // The result sentence once the task is done; empty before.
    std::string GetResultDescription(bool isReplayPopup) const;

    virtual void ActivateTask(GameObject* taskActivator);
    virtual void SetDone(TaskStatus status);
    virtual std::unique_ptr<TaskSaveData> GetPersistentData() const;
    // Copies the state of the record (not the name).
    virtual void SetPersistentData(const TaskSaveData& data);

    // Raised once per result, with the task as sender.
    Signal<Task*, const TaskDoneEventArgs&> TaskDoneEvent;

    int _dayNumberTaskCompletedOn = 0;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Casual;
    std::string _name;

protected:
    // The kind's result sentence.
    virtual std::string DoGetResultDescription(bool isReplayPopup) const;
    virtual void OnTaskDone(const TaskDoneEventArgs& args);

private:
    bool _done = false;
    bool _isActive = false;
    TaskStatus _status = TaskStatus::None;
    Ref<GameObject> _taskActivator;
};

}  // namespace vk
