#pragma once
// The exit of an entrant who leaves a bomb behind: the console on the desk turns into the bomb warning.

#include <functional>

#include "booth/ExitAction.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BombTransfererExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    BombTransfererExitAction() = default;
    BombTransfererExitAction(const BombTransfererExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;
};

}  // namespace vk
