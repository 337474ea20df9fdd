/*
 * Closes a task with the conversation and reward that fit its result. CheckTask turns the status
 * into success or failure, and PlayOutcome picks the conversation, starts it through
 * PlayTaskConversation and then gives the reward. The callback gets the reported status through
 * the conversation system, or at once when there is no conversation.
 */
#include "story/OutcomeTask.h"

#include "booth/BaseEntrantController.h"
#include "contracts/IConversationSystem.h"
#include "core/LocalizationSystem.h"
#include "desk/TryGiveReward.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(OutcomeTask, Task, _rewardDataInSuccess, _rewardDataInFailure, _taskDoneSuccessfullyConversation,
        _taskFailedConversation);

// Without a conversation the callback runs before this function returns; otherwise it is moved
// into the closure, which ignores the bool it is given.
void PlayTaskConversation(ConversationMessageList* talk, TaskStatus reported,
                          TaskCompletedAction completedAction) {
    if (!talk) {
        if (completedAction) completedAction(reported);
        return;
    }
    IConversationSystem::PlayOrFinish(talk, ConversationType::TaskCompleted,
                                      [completedAction = std::move(completedAction), reported](bool) {
                                          if (completedAction) completedAction(reported);
                                      });
}

void OutcomeTask::CheckTask(TaskCompletedAction completedAction) {
    // Any status but Success plays the failure side, yet the callback still receives the actual
    // status.
    const bool success = Status() == TaskStatus::Success;
    PlayOutcome(success, Status(), true, std::move(completedAction));
}

void OutcomeTask::PlayOutcome(bool success, TaskStatus reported, bool giveReward,
                              TaskCompletedAction completedAction) {
    ConversationMessageList* talk =
        success ? _taskDoneSuccessfullyConversation.Get() : _taskFailedConversation.Get();
    if (!talk)
        Log::Warning("Task {} has no {} conversation: its check completes at once", Name(),
                     success ? "success" : "failure");
    // The reward goes with the start of the conversation, not its end.
    const RewardData reward = RewardOf(success);
    // The reward was copied before this call, so a callback that runs inside it cannot change what
    // is given afterwards.
    PlayTaskConversation(talk, reported, std::move(completedAction));
    if (giveReward) TryGiveReward(reward);
}

void OutcomeTask::LogResult(bool success) const {
    Log::Info("Task {} {}", Name(), success ? "completed successfully" : "failed");
}

std::string OutcomeTask::EntrantTagOf(const GameObject* entrantObj) {
    const auto* controller = entrantObj ? entrantObj->GetComponent<BaseEntrantController>() : nullptr;
    // A missing object, controller or entrant gives an empty tag.
    return controller && controller->Entrant ? controller->Entrant->UniqueTag : std::string();
}

std::string OutcomeTask::StoryText(const std::string& key) const {
    if (key.empty()) return {};
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    // The text is looked up in the task's own story, not in the one now running.
    return localization ? localization->GetTextByKey(_mainStoryNameEditorUse, key) : std::string();
}

}  // namespace vk
