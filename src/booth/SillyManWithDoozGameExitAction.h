#pragma once
// The exit of the entrant who brought the board game: he takes his board back, and the day clock, paused
// while the game was open, runs again.

#include <functional>
#include <string>

#include "booth/ExitAction.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SillyManWithDoozGameExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    SillyManWithDoozGameExitAction() = default;
    SillyManWithDoozGameExitAction(const SillyManWithDoozGameExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;

    std::string item_name;
};

}  // namespace vk
