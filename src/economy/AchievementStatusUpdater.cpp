/*
 * Finds the rules under one root and asks each in turn to judge itself; whether a rule is already
 * earned is left to the rule.
 */
#include "economy/AchievementStatusUpdater.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void AchievementStatusUpdater::TryUpdateStatus() {
    for (BaseAchievement* rule : Rules()) rule->TryUpdateStatus();
}

std::vector<BaseAchievement*> AchievementStatusUpdater::Rules() const {
    if (!_achievementDataRoot) {
        Log::Error("Achievements: {} has no rule root; no achievement is judged", gameObject().name());
        // The empty list makes the loop in TryUpdateStatus do nothing, so a missing root costs
        // only the log entry.
        return {};
    }
    return _achievementDataRoot->GetComponentsInChildren<BaseAchievement>();
}

VK_TYPE(AchievementStatusUpdater, Component, _achievementDataRoot);

}  // namespace vk
