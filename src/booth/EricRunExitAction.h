#pragma once
// The exit that sends the story character running at the office outside, where he explodes; the entrant's
// exit goes on at once while the sequence runs by itself.

#include <functional>

#include "booth/ExitAction.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class EricRunExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    EricRunExitAction() = default;
    EricRunExitAction(const EricRunExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;
};

}  // namespace vk
