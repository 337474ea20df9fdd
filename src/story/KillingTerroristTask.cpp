/*
 * Settles one day's shooting task: a bomb thrown first means failure, a hit on a figure with a
 * Terrorist component means success and a bonus. The shared day variable is compared with the
 * task's own day before activation and again at each event, so tasks of other days ignore the same
 * events. Activation can come from enabling or from restoring a save.
 */
#include "story/KillingTerroristTask.h"

#include <fmt/format.h>

#include "contracts/IPlayerAssetManager.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/Terrorist.h"

namespace vk {

VK_TYPE(KillingTerroristTask, Task, _dayNumber, _rewardMoneyInSuccess, _taskPrefixName);
VK_METHODS(KillingTerroristTask, OnBombThrown, DoTask);

bool KillingTerroristTask::IsOwnDay() const {
    const IntVariable* day = _dayNumber.Get();
    return day && day->Value == TaskDayNumber();
}

void KillingTerroristTask::OnEnable() {
    _name = fmt::format("{}_{}", _taskPrefixName, TaskDayNumber());
    if (IsOwnDay()) ActivateTask(&gameObject());
}

void KillingTerroristTask::ActivateTask(GameObject* taskActivator) {
    _bombThrown = false;
    // On another day only the flag is cleared and the base activation is skipped.
    if (IsOwnDay()) Task::ActivateTask(taskActivator);
}

void KillingTerroristTask::SetPersistentData(const TaskSaveData& data) {
    // The saved state is restored first, because the check below depends on whether the task is
    // done or active.
    Task::SetPersistentData(data);
    // The record was saved the evening before, when this was not yet its day.
    if (IsOwnDay() && !Done() && !IsActive()) ActivateTask(&gameObject());
}

void KillingTerroristTask::OnBombThrown() {
    if (!IsRunning() || !IsOwnDay()) return;
    _bombThrown = true;
    SetDone(TaskStatus::Failure);
}

bool KillingTerroristTask::IsActiveTask(const GameObject* hit) const {
    return IsRunning() && IsOwnDay() && hit && hit->GetComponent<Terrorist>();
}

void KillingTerroristTask::DoTask(GameObject*, GameObject* hit) {
    if (!IsActiveTask(hit)) return;
    SetDone(TaskStatus::Success);
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) {
        // The day variable is not null here: IsActiveTask passes only if IsOwnDay found one.
        assets->SetTerroristKilled(_dayNumber->Value);
        assets->ChangeShooterBonus(_rewardMoneyInSuccess);
    }
}

std::string KillingTerroristTask::DoGetResultDescription(bool) const {
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    // Every status other than Success, None included, reads as not killed.
    return localization->GetTextByKey(Status() == TaskStatus::Success
                                          ? "task_result/terrorist_was_killed"
                                          : "task_result/terrorist_was_not_killed");
}

}  // namespace vk
