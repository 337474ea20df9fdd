#pragma once
// The day clock's set-up as the day manager calls it once per booth day (the desk's ClockController
// implements it): the clock gets the day's real duration for the mode.

namespace vk {

class IClockController {
public:
    virtual ~IClockController() = default;

    // Before the day manager activates or deactivates the clock.
    virtual void Init() = 0;
};

}  // namespace vk
