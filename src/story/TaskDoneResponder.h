#pragma once
// Passes a task's end on to the scene: on the task's own object, it hears the task (the Task component beside
// it) finish and fires its response with the task's object and final status, as a checking entrant's
// response does; a TaskBasedEndOfStoryTrigger wired to it ends the story the moment the task fails.

#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "story/StoryEventChannels.h"
#include "story/Task.h"

namespace vk {

class TaskDoneResponder : public Component {
    VK_REFLECTABLE;

public:
    TaskDoneResponder() = default;
    TaskDoneResponder(const TaskDoneResponder&) = default;

    TaskStatusResponseEvent _taskDoneEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RunTime<Connection> _taskDone;
};

}  // namespace vk
