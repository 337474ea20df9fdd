#pragma once
// The main menu's player-id label, refreshed when the web sign-in stores a new support id. The shell's
// FirstMenu implements it; without a menu in the scene nothing is refreshed.

#include "core/SceneService.h"

namespace vk {

class IPlayerIdLabel {
public:
    virtual ~IPlayerIdLabel() = default;
    virtual void UpdateUIPlayerID() = 0;
};

}  // namespace vk
