#pragma once
// The day-end rule of a booth day: the clock, a minimum entrant index after the working hours, or a quota.
// None marks a player-story day that has not chosen one.

namespace vk {

enum class WorkingTimeType : int { None = -1, Clock = 0, AllEntrantsUpToPerson = 2, EntrantCount = 3 };

}  // namespace vk
