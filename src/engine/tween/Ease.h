#pragma once
// Ease curves. The integer values are stored in designer data, so they never change: they follow the
// numbering that tweening packages commonly use.

#include <optional>
#include <string_view>

namespace vk {

enum class Ease : int {
    Unset = 0,  // "use the default ease"
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// The back overshoot used when a tween sets none (elastic then runs at amplitude 1).
inline constexpr float kDefaultOvershoot = 1.70158f;
// 0 picks the usual period per elastic kind (0.3, or 0.45 for in-out).
inline constexpr float kDefaultPeriod = 0.f;

// The eased fraction for t in [0, 1]. `overshoot` is the back overshoot or the elastic amplitude. The flash
// kinds keep their numbers for data but no content uses them; they run linear.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

// An ease stored as an integer in data; an unknown number logs an error and gives `fallback`.
Ease EaseFromInt(int value, Ease fallback = Ease::Unset);
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace vk
