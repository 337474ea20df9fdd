#pragma once
// What the day-end rule decided after an exit or when the working hours ran out.

namespace vk {

enum class DayEndStatus : int {
    FinishedWithTerrorist = 0,
    FinishedNormally = 1,
    NotFinished = 2,
    NotFinishedButAllEntrantsEntered = 3,
    FinishedWithEric = 4,
    FinishedWithEricAndTerrorist = 5,
};

}  // namespace vk
