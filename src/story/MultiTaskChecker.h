#pragma once
// An entrant's visit that answers several story tasks at once: the success pattern of its tasks (bit i set
// when the i-th task succeeded) picks the conversation, the reported status and the reward. The visit ends
// when that conversation ends; the wired response hears the interaction's object and the status.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/RewardData.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "story/StoryEventChannels.h"
#include "story/TaskStatus.h"

namespace vk {

// One outcome of a MultiTaskChecker: what is said, the status reported and what is paid.
struct MultiTaskData {
    Ref<ConversationMessageList> ConversationMessage;
    TaskStatus Status = TaskStatus::None;
    RewardData Reward;
};

class MultiTaskChecker : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    MultiTaskChecker() = default;
    MultiTaskChecker(const MultiTaskChecker&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;

    // The index into Data: the sum of 2^i over the listed tasks that succeeded.
    int SuccessPattern() const;
    // The designers' picker for the task names.
    std::vector<std::string> GetAllTaskUniqueNames() const {
        return TaskNamesForPicker(_mainStoryNameEditorUse);
    }

    std::vector<std::string> _taskList;
    std::vector<MultiTaskData> Data;
    TaskStatusResponseEvent _taskDoneEvent;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

private:
    bool IsTaskSuccessful(std::size_t index) const;
    void Complete(TaskStatus status);

    RunTime<bool> _finished;
};

}  // namespace vk
