#pragma once
// The kinds of achievement: a label of the achievement data; no rule branches on it.

namespace vk {

enum class AchievementType : int {
    None = -1,
    KillingTerrorist = 0,
    LivingFamily = 1,
    TooHonest = 2,
    MemberOfTheOrder = 3,
    RichPlayer = 4,
    LuxuriousPlayer = 5,
    HardWorking = 6,
    HighSalary = 7,
    SkilledPlayer = 8,
};

}  // namespace vk
