#pragma once
// The game scene's achievement rules, judged together when a day is saved: every rule component on an
// active object under the rule root, in hierarchy order.

#include <vector>

#include "economy/BaseAchievement.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class AchievementStatusUpdater : public Component {
public:
    // Judges every rule not yet earned.
    void TryUpdateStatus();
    // The rules under the root (none, logged, without one).
    std::vector<BaseAchievement*> Rules() const;

    Ref<GameObject> _achievementDataRoot;
};

}  // namespace vk
