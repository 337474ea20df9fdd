#pragma once
// A story goal set on one day and judged on that day or a later one. Task kinds derive from it, listen to
// the events that concern them and report their result with SetDone; the day summary lists the result text
// of the tasks whose result belongs to that day.

#include <functional>
#include <memory>
#include <string>

#include "core/MainStoryName.h"
#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "story/TaskSaveData.h"
#include "story/TaskStatus.h"

namespace vk {

class GameObject;

struct TaskDoneEventArgs {
    TaskStatus Status = TaskStatus::None;
};

// Receives the task's final status when a later visit's check of it is over.
using TaskCompletedAction = std::function<void(TaskStatus)>;

class Task : public Component {
public:
    Task() = default;
    Task(const Task&) = default;

    const std::string& Name() const { return _name; }
    int TaskDayNumber() const { return _dayNumberTaskCompletedOn; }
    bool Done() const { return _done; }
    bool IsActive() const { return _isActive; }
    TaskStatus Status() const { return _status; }
    GameObject* TaskActivator() const { return _taskActivator.Get(); }

    // The result sentence once the task is done; empty before.
    std::string GetResultDescription(bool isReplayPopup) const;

    virtual void ActivateTask(GameObject* taskActivator);
    // Records the result, tells the listeners, refreshes the test-mode overlay and, outside test mode,
    // reports the design event "Task" + name (1 for a success, 0 otherwise).
    virtual void SetDone(TaskStatus status);
    virtual std::unique_ptr<TaskSaveData> GetPersistentData() const;
    // The check a later visit asks for: the outcome conversation, the reward, then `completedAction` with
    // the final status. Kinds without a check complete at once with their status, so no visit waits for
    // ever.
    virtual void CheckTask(TaskCompletedAction completedAction);
    // Copies the state of the record (not the name); a kind with more state reads its own record kind.
    virtual void SetPersistentData(const TaskSaveData& data);
    // Back to the state of a freshly loaded scene: not active, not done, no status, the kind's own state
    // cleared. Every load starts from here before the day's record is applied.
    virtual void ResetState();

    // Raised once per result, with the task as sender.
    RunTime<Signal<Task*, const TaskDoneEventArgs&>> TaskDoneEvent;

    int _dayNumberTaskCompletedOn = 0;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Casual;
    std::string _name;

protected:
    // True between activation and result: the only time a kind's handlers act.
    bool IsRunning() const { return _isActive && !_done; }
    // The kind's result sentence.
    virtual std::string DoGetResultDescription(bool isReplayPopup) const;
    virtual void OnTaskDone(const TaskDoneEventArgs& args);

private:
    RunTime<bool> _done;
    RunTime<bool> _isActive;
    RunTime<TaskStatus, TaskStatus::None> _status;
    RunTime<Ref<GameObject>> _taskActivator;
};

}  // namespace vk
