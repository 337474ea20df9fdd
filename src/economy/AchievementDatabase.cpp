/*
 * Keeps earned flags straight in the preference store; the asset has no fields, so all its
 * instances see the same flags.
 */
#include "economy/AchievementDatabase.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void AchievementDatabase::SaveAchievement(const std::string& name) const {
    if (name.empty()) {
        Log::Error("Achievements: an achievement without a name cannot be stored");
        return;
    }
    Preferences::SetString(name, "true");
    Preferences::Save();
}

bool AchievementDatabase::HasAchievement(const std::string& name) const {
    // The empty name is refused before the lookup, matching SaveAchievement, which never stores
    // one.
    return !name.empty() && Preferences::GetString(name) == "true";
}

VK_TYPE_NO_FIELDS(AchievementDatabase, Asset);

}  // namespace vk
