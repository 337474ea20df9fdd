#pragma once
// A task's state as a day's "Tasks" record keeps it; kinds with more state save a derived record.

#include <string>
#include <vector>

#include "story/TaskStatus.h"

namespace vk {

struct TaskSaveData {
    virtual ~TaskSaveData() = default;
    std::string Name;
    bool Done = false;
    bool IsActive = false;
    TaskStatus Status = TaskStatus::None;
};

// The advertisement-card task: the matching cards handed out so far.
struct GiveAdvertisementCardTaskSaveData : TaskSaveData {
    int CurrentCount = 0;
};

// One hand-over the player made for a hand-over task: to whom, what, and whether it was the planned one.
struct GiveItemToPersonTaskWithStatusData {
    std::string PersonTag;
    std::string ItemName;
    TaskStatus Status = TaskStatus::None;
};

// The hand-over task: planned hand-overs done, the right ones among them, and every hand-over made.
struct GiveItemToPersonTaskSaveData : TaskSaveData {
    int SubTaskDoneCount = 0;
    int SubTaskSuccessfulDoneCount = 0;
    std::vector<GiveItemToPersonTaskWithStatusData> CurrentList;
};

}  // namespace vk
