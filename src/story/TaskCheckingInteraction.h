#pragma once
// The entrant who comes back for the result of a story task: the task judges itself (its outcome talk and
// reward), and when it calls back the interaction reports its end, and only after that fires the task-done
// response with the task's status, so whatever the end sets going (his exit) runs first. A task the running
// story lacks is a logged data error: it ends at once with no status (None).

#include <string>

#include "booth/EntrantInteraction.h"
#include "engine/reflect/Reflectable.h"
#include "story/StoryEventChannels.h"

namespace vk {

class TaskCheckingInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TaskCheckingInteraction() = default;
    TaskCheckingInteraction(const TaskCheckingInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;

    std::string _taskName;
    TaskStatusResponseEvent _taskDoneEvent;

private:
    void OnTaskChecked(TaskStatus status);

    bool _checked = false;
    bool _finished = false;
};

}  // namespace vk
