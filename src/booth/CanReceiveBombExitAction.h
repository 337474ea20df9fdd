#pragma once
// The exit of an entrant who may have been handed the bomb: when the condition holds, he explodes outside,
// on his way in when he was approved, on his way back otherwise. His exit goes on at once.

#include <functional>

#include "booth/ExitAction.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/IBaseCondition.h"

namespace vk {

class CanReceiveBombExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    CanReceiveBombExitAction() = default;
    CanReceiveBombExitAction(const CanReceiveBombExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;

private:
    Ref<IBaseCondition> _receivedBombCondition;
};

}  // namespace vk
