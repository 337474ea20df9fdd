/*
 * Wraps a rule's own judgement in the checks and storage common to all rules. TryUpdateStatus is
 * the guarded way in: it makes sure data and store exist, then calls the rule's UpdateStatus,
 * which can use Assets and Earn.
 */
#include "economy/BaseAchievement.h"

#include "economy/PlayerAssetManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

bool BaseAchievement::HasAchievement() const {
    // A rule without data or store counts as not earned, silently; TryUpdateStatus logs that case.
    return _database && _data && _database->HasAchievement(_data->AchivementName());
}

void BaseAchievement::TryUpdateStatus() {
    if (!_database || !_data) {
        Log::Error("Achievements: the rule on {} lacks its data or its store and is not judged",
                   gameObject().name());
        return;
    }
    if (!HasAchievement()) UpdateStatus();
}

// Uses `_data` and `_database` unchecked, relying on the test in TryUpdateStatus; a direct call of
// UpdateStatus must make sure of both itself.
void BaseAchievement::Earn() {
    Log::Info("Achievements: {} earned", _data->AchivementName());
    _database->SaveAchievement(_data->AchivementName());
}

const PlayerAssetManager* BaseAchievement::Assets() const {
    const PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    if (!assets) Log::Error("Achievements: no player assets to judge {} on", _data->AchivementName());
    return assets;
}

VK_TYPE(BaseAchievement, Component, _database, _data);

}  // namespace vk
