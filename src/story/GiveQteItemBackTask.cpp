/*
 * Runs a timed hand-over: the entrant who activated the task must get a named item back before the
 * countdown ends. ActivateTask lays out the item and starts a routine that adds up frame time,
 * warns once and watches whether the entrant is leaving. The task then ends in one of three ways:
 * DoTask succeeds on the right item, the routine fails it when the entrant goes, or TimeOut fails
 * it after a last talk. _timer holds the running routine, so each path clears or stops it.
 */
#include "story/GiveQteItemBackTask.h"

#include <stdexcept>

#include "booth/BaseEntrantController.h"
#include "contracts/IConversationSystem.h"
#include "core/ComponentUtility.h"
#include "core/SceneService.h"
#include "desk/InventoryManager.h"
#include "desk/ItemComponent.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(GiveQteItemBackTask, Task, _itemName, _durationTimeToAccomplishTask, _warningTime,
        _taskFirstConversation, _warningConversation, _taskFailedConversation, _qtePanel);
VK_METHODS(GiveQteItemBackTask, DoTask);

namespace {

// The entrant of the activating object: on it, or on one of its parents (an interaction's child object).
BaseEntrantController* ControllerOf(GameObject* activator) {
    // A null activator yields no controller, which the countdown treats like an entrant who has
    // gone.
    if (!activator) return nullptr;
    if (auto* own = activator->GetComponent<BaseEntrantController>()) return own;
    return ComponentUtility::GetComponentInParents<BaseEntrantController>(activator->transform());
}

}  // namespace

IQtePanelController* GiveQteItemBackTask::Panel() const {
    // The panel wired to the task wins; the scene's own panel is only a fallback, and there may be
    // neither, so callers check for null.
    if (IQtePanelController* wired = _qtePanel.Get()) return wired;
    return FindSceneService<IQtePanelController>();
}

void GiveQteItemBackTask::ActivateTask(GameObject* taskActivator) {
    // Base activation comes before the routine is started, since the routine ends at once when the
    // task is not running.
    Task::ActivateTask(taskActivator);
    // A countdown left from an earlier activation would add to the same _time, making the clock
    // run twice as fast.
    if (_timer) StopRoutine(_timer);
    _timer = StartRoutine(StartTimerRoutine());
    if (InventoryManager* inventory = InventoryManager::GetInstance()) {
        try {
            inventory->AddItem(_itemName, true);
        } catch (const std::invalid_argument& e) {
            Log::Error("Task {}: the item {} cannot be laid on the counter: {}", Name(), _itemName, e.what());
        }
    }
    if (ConversationMessageList* first = _taskFirstConversation.Get())
        IConversationSystem::PlayOrFinish(first, ConversationType::FirstConversation);
}

Routine GiveQteItemBackTask::StartTimerRoutine() {
    if (IQtePanelController* panel = Panel()) panel->StartTimer(_durationTimeToAccomplishTask);
    // Both are cleared per countdown; an old _isWarned would suppress the new warning.
    _time = 0;
    _isWarned = false;
    for (;;) {
        // Checked every frame, so a task ended from elsewhere stops the countdown without a second
        // result.
        if (!IsRunning()) co_return;
        const BaseEntrantController* entrant = ControllerOf(TaskActivator());
        if (!entrant || entrant->IsExiting()) {
            // He went before the time was up: the task is lost, with nothing more to say.
            if (IQtePanelController* panel = Panel()) panel->StopTimer();
            // The handle is dropped before the result is set, as the routine is about to return by
            // itself and should not be stopped from within.
            _timer = {};
            Log::Info("Task {} failed: the entrant left before he got {} back", Name(), _itemName);
            SetDone(TaskStatus::Failure);
            co_return;
        }
        _time += Time::DeltaTime();
        // The flag limits the warning to one: with a warning time of 20 and a duration of 30, it
        // plays on the first frame at or past 20 and not on those after it.
        if (!_isWarned && _time >= _warningTime) {
            _isWarned = true;
            if (ConversationMessageList* warning = _warningConversation.Get())
                IConversationSystem::PlayOrFinish(warning, ConversationType::None);
        }
        if (_time >= _durationTimeToAccomplishTask) {
            _timer = {};
            TimeOut();
            co_return;
        }
        co_await NextFrame();
    }
}

void GiveQteItemBackTask::TimeOut() {
    if (IQtePanelController* panel = Panel()) panel->StopTimer();
    // The talk can outlast the task, so the callback holds a Ref and checks it instead of using
    // this directly.
    Ref<GiveQteItemBackTask> self(this);
    // His failure talk ends the task; unset or refused, it ends at once: he never stays for ever.
    auto fail = [self](bool) {
        GiveQteItemBackTask* task = self.Get();
        // The task is not yet done while the failure talk plays, so DoTask can still succeed in
        // that time; this check then keeps the callback from replacing the result.
        if (!task || !task->IsRunning()) return;
        task->SetDone(TaskStatus::Failure);
        task->SendEntrantAway();
    };
    if (ConversationMessageList* failed = _taskFailedConversation.Get())
        IConversationSystem::PlayOrFinish(failed, ConversationType::TaskCompleted, fail);
    else
        fail(true);
}

void GiveQteItemBackTask::DoTask(GameObject*, EntrantItemContainer data) {
    // Only the entrant who started the task counts; the same item given to anyone else changes
    // nothing.
    if (!IsRunning() || !data.EntrantObj || data.EntrantObj.Get() != TaskActivator()) return;
    const auto* item = data.ItemObj ? data.ItemObj->GetComponent<ItemComponent>() : nullptr;
    if (!item || item->ItemName != _itemName) return;
    // The countdown is stopped first so that it cannot time out on a task that has been fulfilled.
    StopCountdown();
    SetDone(TaskStatus::Success);
    // The result is set before the talk is cut off, because the failure callback looks at
    // IsRunning before it sets Failure.
    if (IConversationSystem* system = FindSceneService<IConversationSystem>()) system->StopConversation();
    SendEntrantAway();
}

void GiveQteItemBackTask::StopCountdown() {
    if (IQtePanelController* panel = Panel()) panel->StopTimer();
    if (_timer) StopRoutine(_timer);
    _timer = {};
}

void GiveQteItemBackTask::SendEntrantAway() const {
    // Without a controller there is nobody to send away, and the result already set stands.
    if (BaseEntrantController* entrant = ControllerOf(TaskActivator())) entrant->Exit();
}

void GiveQteItemBackTask::ResetState() {
    Task::ResetState();
    if (_timer) StopRoutine(_timer);
    _timer = {};
    _time = 0;
    _isWarned = false;
}

void GiveQteItemBackTask::OnDisable() {
    // Stops the countdown with the component, leaving _time and _isWarned as they are; the next
    // StartTimerRoutine clears them.
    if (_timer) StopRoutine(_timer);
    _timer = {};
}

}  // namespace vk
