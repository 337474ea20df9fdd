/*
 * Gives the listed tasks during the entrant's first conversation and reports the end when that
 * conversation is over. The line callback leads to TryActivateTask and the end callback to
 * FinishInteraction, each guarded by its own flag. StartInteraction clears only _finished; the
 * activation flag is cleared on enabling, so a second start in the same enabling gives no task
 * again.
 */
#include "story/TaskAssignmentInteraction.h"

#include "booth/BaseEntrantController.h"
#include "contracts/IConversationController.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(TaskAssignmentInteraction, EntrantInteraction, _taskNameList, _messageIdxToActivateTask,
        _hasTaskConversation, _mainStoryNameEditorUse);
VK_METHODS(TaskAssignmentInteraction, StartInteraction, FinishInteraction, TryActivateTask);

void TaskAssignmentInteraction::StartInteraction() {
    _finished = false;
    IConversationController* talk = OwnConversationController();
    // With no talk to wait for, the tasks are given at once and the visit goes on.
    if (!talk || !_hasTaskConversation) {
        TryActivateTask();
        FinishInteraction();
        return;
    }
    Ref<TaskAssignmentInteraction> self(this);
    talk->StartConversation(
        ConversationType::FirstConversation,
        [self](bool) {
            if (auto* t = self.Get()) t->FinishInteraction();
        },
        [self](bool interrupted, int idx) {
            auto* t = self.Get();
            if (t && (interrupted || idx == t->_messageIdxToActivateTask)) t->TryActivateTask();
        });
}

GameObject* TaskAssignmentInteraction::Activator() {
    // The walk starts at the parent and goes upward, so the nearest controller wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<BaseEntrantController>()) return &t->gameObject();
    // On the entrant's own object: he is the activator.
    return &gameObject();
}

void TaskAssignmentInteraction::TryActivateTask() {
    if (_isTaskActivated) return;
    // Set before the loop, so a call that comes back here while tasks are being activated does
    // nothing.
    _isTaskActivated = true;
    TaskManager* tasks = TaskManager::GetInstance();
    GameObject* activator = Activator();
    for (const std::string& name : _taskNameList) {
        if (name.empty()) continue;
        // A missing task is logged and skipped; the names after it are still activated.
        if (!tasks || !tasks->FindTask(name)) {
            Log::Error("'{}' gives the task '{}', which the running story lacks", gameObject().name(), name);
            continue;
        }
        tasks->ActivateTask(name, activator);
    }
}

void TaskAssignmentInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
