/*
 * Turns the results of several story tasks into one number and uses it to pick an outcome from
 * Data. StartInteraction computes the pattern, starts the outcome's conversation and gives its
 * reward; Complete then reports the visit and invokes the wired event. Complete and
 * FinishInteraction share the _finished flag, so the visit is reported by whichever comes first.
 */
#include "story/MultiTaskChecker.h"

#include "contracts/IConversationSystem.h"
#include "desk/TryGiveReward.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(MultiTaskData, MultiTaskData, ConversationMessage, Status, Reward);
VK_TYPE(MultiTaskChecker, EntrantInteraction, _taskList, Data, _taskDoneEvent, _mainStoryNameEditorUse);
VK_METHODS(MultiTaskChecker, StartInteraction, FinishInteraction);

bool MultiTaskChecker::IsTaskSuccessful(std::size_t index) const {
    // An index past the list is not a success; the log in StartInteraction asks for tasks 0 and 1
    // even when the list is shorter.
    if (index >= _taskList.size()) return false;
    TaskManager* tasks = TaskManager::GetInstance();
    Task* task = tasks ? tasks->FindTask(_taskList[index]) : nullptr;
    return task && task->Status() == TaskStatus::Success;
}

int MultiTaskChecker::SuccessPattern() const {
    int index = 0;
    for (std::size_t i = 0; i < _taskList.size(); ++i) {
        TaskManager* tasks = TaskManager::GetInstance();
        if (!tasks || !tasks->FindTask(_taskList[i]))
            Log::Error("MultiTaskChecker {}: no loaded task is named {}; it counts as not succeeded",
                       gameObject().name(), _taskList[i]);
        // With three tasks of which the first and third succeeded, the index is 1 + 4 = 5.
        // Covering all patterns of three tasks takes 8 entries in Data, in this order.
        if (IsTaskSuccessful(i)) index += 1 << i;
    }
    return index;
}

void MultiTaskChecker::StartInteraction() {
    _finished = false;
    const int index = SuccessPattern();
    if (index >= static_cast<int>(Data.size())) {
        // The content lacks this outcome: the visit must still end, and nothing was earned.
        Log::Error("MultiTaskChecker {}: no outcome for the success pattern {} ({} given); it fails",
                   gameObject().name(), index, Data.size());
        Complete(TaskStatus::Failure);
        return;
    }
    const MultiTaskData& entry = Data[static_cast<std::size_t>(index)];
    // Copied out of the entry, as the callback needs the status after this method may have
    // returned.
    const TaskStatus status = entry.Status;
    const RewardData reward = entry.Reward;
    Ref<MultiTaskChecker> self(this);
    if (ConversationMessageList* talk = entry.ConversationMessage.Get()) {
        IConversationSystem::PlayOrFinish(talk, ConversationType::TaskCompleted, [self, status](bool) {
            if (MultiTaskChecker* checker = self.Get()) checker->Complete(status);
        });
    } else {
        Log::Error("MultiTaskChecker {}: the outcome {} has no conversation; it completes at once",
                   gameObject().name(), index);
        Complete(status);
    }
    // Given as soon as the conversation has been started, without waiting for its end.
    TryGiveReward(reward);
    Log::Info("IsTaskSuccessfull(0): {}, IsTaskSuccessfull(1): {}", IsTaskSuccessful(0) ? "True" : "False",
              IsTaskSuccessful(1) ? "True" : "False");
}

void MultiTaskChecker::Complete(TaskStatus status) {
    // After FinishInteraction has ended the visit, a conversation that ends later neither reports
    // again nor invokes the event.
    if (_finished) return;
    _finished = true;
    Log::Info("{}", status == TaskStatus::Failure ? "MultiTask Failed" : "MultiTask suuccessed");
    ReportFinished(-1);
    _taskDoneEvent.Invoke(&gameObject(), status);
}

void MultiTaskChecker::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
