#include "story/TaskCheckingInteraction.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(TaskCheckingInteraction, EntrantInteraction, _taskName, _taskDoneEvent);
VK_METHODS(TaskCheckingInteraction, StartInteraction, FinishInteraction);

void TaskCheckingInteraction::StartInteraction() {
    _finished = _checked = false;
    TaskManager* tasks = TaskManager::GetInstance();
    Task* task = tasks ? tasks->FindTask(_taskName) : nullptr;
    if (!task) {
        Log::Error("'{}' checks the task '{}', which the running story lacks", gameObject().name(),
                   _taskName);
        OnTaskChecked(TaskStatus::None);
        return;
    }
    // The task plays its outcome and pays its reward, then calls back with its final status; the
    // entrant may be gone by then.
    Ref<TaskCheckingInteraction> self(this);
    task->CheckTask([self](TaskStatus status) {
        if (TaskCheckingInteraction* alive = self.Get()) alive->OnTaskChecked(status);
    });
}

void TaskCheckingInteraction::OnTaskChecked(TaskStatus status) {
    if (_checked) return;  // a task that calls back twice changes nothing
    _checked = true;
    // The end first: what it sets going (possibly his exit) runs before the response.
    Ref<TaskCheckingInteraction> self(this);
    FinishInteraction();
    if (self) _taskDoneEvent.Invoke(&gameObject(), status);
}

void TaskCheckingInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
