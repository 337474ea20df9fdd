#pragma once
// What shows one achievement: its data and whether it is earned.

#include "economy/AchievementData.h"
#include "engine/object/Component.h"

namespace vk {

class BaseAchievementView : public Component {
public:
    virtual void Render(const AchievementData& data, bool status) = 0;

protected:
    BaseAchievementView() = default;
    BaseAchievementView(const BaseAchievementView&) = default;
};

}  // namespace vk
