#pragma once
// One row of the test-mode task panel: a story task's name, the day it is completed on (1-based), whether it
// is active, and its status.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Task;

class TaskInfoRow : public Component {
    VK_REFLECTABLE;

public:
    void Init(Task* task);
    void UpdateRow();

private:
    Ref<Component> _nameText;
    Ref<Component> _dayText;
    Ref<Component> _activeText;
    Ref<Component> _statusText;
    RunTime<Ref<Task>> _task;  // set by Init
};

}  // namespace vk
