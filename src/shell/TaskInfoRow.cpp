/*
 * Shows one story task as four texts. Init only keeps the task; the texts change when UpdateRow is
 * called, so a caller must call it after Init and again whenever the task may have changed.
 */
#include "shell/TaskInfoRow.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "shell/UiHelpers.h"
#include "story/Task.h"

namespace vk {

VK_TYPE(TaskInfoRow, Component, _nameText, _dayText, _activeText, _statusText);

void TaskInfoRow::Init(Task* task) {
    _task = task;
}

void TaskInfoRow::UpdateRow() {
    const Task* task = _task.Get();
    if (!task) return;
    shell::SetLabel(_nameText.Get(), task->Name());
    // Day numbers count from 0 in the task, so 0 is shown as "1".
    shell::SetLabel(_dayText.Get(), std::to_string(task->TaskDayNumber() + 1));
    shell::SetLabel(_activeText.Get(), task->IsActive() ? "True" : "False");
    const char* status = task->Status() == TaskStatus::Success   ? "Success"
                         : task->Status() == TaskStatus::Failure ? "Failure"
                                                                 : "None";
    shell::SetLabel(_statusText.Get(), status);
}

}  // namespace vk
