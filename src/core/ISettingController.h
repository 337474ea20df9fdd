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

    // The controller in the loaded scenes, or null.
    static const ISettingController* Find();
};

}  // namespace vk
