#pragma once
// A task's state as a day's "Tasks" record keeps it; kinds with more state save a derived record.

#include <string>

#include "story/TaskStatus.h"

namespace vk {

struct TaskSaveData {
    virtual ~TaskSaveData() = default;
    std::string Name;
    bool Done = false;
    bool IsActive = false;
    TaskStatus Status = TaskStatus::None;
};

}  // namespace vk
