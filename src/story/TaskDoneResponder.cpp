/*
 * Connects to the task beside it while enabled and forwards its final status to the wired
 * response.
 */
#include "story/TaskDoneResponder.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TaskDoneResponder, Component, _taskDoneEvent);

void TaskDoneResponder::OnEnable() {
    Task* task = GetComponent<Task>();
    if (!task) {
        Log::Error("TaskDoneResponder on '{}': the object holds no task to hear", gameObject().name());
        return;
    }
    _taskDone = task->TaskDoneEvent.Connect(
        [this](Task*, const TaskDoneEventArgs& args) { _taskDoneEvent.Invoke(&gameObject(), args.Status); });
}

void TaskDoneResponder::OnDisable() {
    // The connected handler captures this, so it must not stay connected once the component is
    // disabled.
    _taskDone.Disconnect();
}

}  // namespace vk
