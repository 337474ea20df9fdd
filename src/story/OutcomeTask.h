#pragma once
// A task whose check a later visit asks for: it plays the outcome conversation of the task's status and
// pays that outcome's reward. Without the outcome conversation the check completes at once, so the visit
// never waits for a conversation that cannot come.

#include <string>

#include "contracts/ConversationMessageList.h"
#include "contracts/RewardData.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/Task.h"

namespace vk {

class OutcomeTask : public Task {
    VK_REFLECTABLE;

public:
    // The conversation check: the outcome of Status (None counts as a failure) and its reward.
    void CheckTask(TaskCompletedAction completedAction) override;

    RewardData _rewardDataInSuccess;
    RewardData _rewardDataInFailure;
    Ref<ConversationMessageList> _taskDoneSuccessfullyConversation;
    Ref<ConversationMessageList> _taskFailedConversation;

protected:
    // Plays the outcome conversation of success or failure (completing with `reported` when it ends, or at
    // once without one) and then, when asked, gives that outcome's standard reward.
    void PlayOutcome(bool success, TaskStatus reported, bool giveReward, TaskCompletedAction completedAction);
    const RewardData& RewardOf(bool success) const {
        return success ? _rewardDataInSuccess : _rewardDataInFailure;
    }
    // The "Task <name> completed successfully" / " failed" log line.
    void LogResult(bool success) const;
    // The entrant's unique tag on that object's entrant controller, or empty.
    static std::string EntrantTagOf(const GameObject* entrantObj);
    // A text of the task's story scope; an empty key gives the empty text.
    std::string StoryText(const std::string& key) const;
};

// Plays `talk` as a task's outcome (type TaskCompleted, interruptible) and reports `reported` when it ends;
// without a talk it reports at once.
void PlayTaskConversation(ConversationMessageList* talk, TaskStatus reported,
                          TaskCompletedAction completedAction);

}  // namespace vk
