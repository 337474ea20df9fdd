#pragma once
// The player is to hand planned items to planned persons. Each planned hand-over counts once, right or
// wrong; when all are done the task succeeds only if every one was right. A planned person who leaves
// without his right item fails it.

#include <memory>
#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/reflect/Reflectable.h"
#include "story/HandOverTask.h"

namespace vk {

// One planned hand-over: to whom, what, and whether the item is laid on the counter at activation.
struct GiveItemToPersonTaskData {
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string PersonTag;
    std::string ItemName;
    bool DeliverItemOnTaskAssignment = false;
};

class GiveItemToPersonTask : public HandOverTask {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The entrant-received-item event.
    void DoTask(GameObject* sender, EntrantItemContainer data);
    void OnEntrantExited(GameObject* sender, EntrantExitedEventData data);
    // The count check: the outcome follows the counts, not Status.
    void CheckTask(TaskCompletedAction completedAction) override;

    std::unique_ptr<TaskSaveData> GetPersistentData() const override;
    void SetPersistentData(const TaskSaveData& data) override;
    void ResetState() override;

    const std::vector<GiveItemToPersonTaskWithStatusData>& CurrentList() const { return _currentList; }
    int SubTaskDoneCount() const { return _subTaskDoneCount; }
    int SubTaskSuccessfulDoneCount() const { return _subTaskSuccessfulDoneCount; }

    std::vector<GiveItemToPersonTaskData> _list;
    // Tasks that fail when this one succeeds.
    std::vector<Ref<Task>> _failTaskListInSuccess;

protected:
    std::string DoGetResultDescription(bool isReplayPopup) const override;

private:
    bool HasHandOverFor(const std::string& tag) const;

    int _subTaskDoneCount = 0;
    int _subTaskSuccessfulDoneCount = 0;
    std::vector<GiveItemToPersonTaskWithStatusData> _currentList;
};

}  // namespace vk
