#pragma once
// The player's settings as the lower folders read them (the settings controller of the shell implements it).
// Readers look the controller up in the scene at every call; without one the defaults hold.

#include "core/DateFormat.h"

namespace vk {

class ISettingController {
public:
    virtual ~ISettingController() = default;
    // The numeric date order every date text follows.
    virtual vk::DateFormat GetDateFormat() const = 0;
    // Copies the running story's origin date, in the calendar of the current language, into the shared
    // origin-date asset every dated paper counts from. The booth day calls it when it sets the day up.
    virtual void UpdateDate() = 0;
    // Whether the player said the screen has a notch: the booth chat then keeps its bubbles clear of it.
    virtual bool HasNotch() const = 0;
};

}  // namespace vk
