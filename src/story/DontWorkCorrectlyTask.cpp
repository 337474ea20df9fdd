/*
 * Judges one day's work when its end is announced: DoTask reads the day's total and correct
 * verdict counts from the player's assets, compares their ratio with the threshold and stores the
 * result, for which only a success has a summary text.
 */
#include "story/DontWorkCorrectlyTask.h"

#include "contracts/IPlayerAssetManager.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DontWorkCorrectlyTask, OutcomeTask, _dontWorkDay, _correctVerificationPercentTh);
VK_METHODS(DontWorkCorrectlyTask, DoTask);

void DontWorkCorrectlyTask::DoTask(GameObject*, int day) {
    if (!IsRunning() || day != _dontWorkDay) return;
    const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    // A day outside the list counts as 0, so a list that is too short ends in a failure, not an
    // out-of-range read.
    const auto at = [day](const std::vector<int>& list) {
        return day >= 0 && static_cast<std::size_t>(day) < list.size() ? list[static_cast<std::size_t>(day)]
                                                                       : 0;
    };
    const int total = assets ? at(assets->TotalVerificationCount()) : 0;
    const int correct = assets ? at(assets->CorrectVerificationCount()) : 0;
    // The total is tested first to avoid dividing by zero. At the default threshold of 0.2, 1
    // correct of 10 gives 0.1 and succeeds, while 3 of 10 gives 0.3 and fails.
    const bool badly = total > 0 && static_cast<double>(correct) / total <= _correctVerificationPercentTh;
    SetDone(badly ? TaskStatus::Success : TaskStatus::Failure);
    LogResult(badly);
}

std::string DontWorkCorrectlyTask::DoGetResultDescription(bool) const {
    if (Status() != TaskStatus::Success) return {};
    LocalizationSystem* localization = LocalizationSystem::GetInstance();
    return localization ? localization->GetTextByKey("task_result/you_did_not_do_well_today") : std::string();
}

}  // namespace vk
