#pragma once
// Where earned achievements are kept: the text "true" under the achievement's name in the preference store,
// outside every save file, so an achievement outlives replays and new stories. Nothing clears it.

#include <string>

#include "engine/assets/Asset.h"

namespace vk {

class AchievementDatabase : public Asset {
public:
    // Stores the earned state and writes the preference file at once, so it holds whatever follows.
    void SaveAchievement(const std::string& name) const;
    // Only the text "true" counts; a missing key or any other value is not earned.
    bool HasAchievement(const std::string& name) const;
};

}  // namespace vk
