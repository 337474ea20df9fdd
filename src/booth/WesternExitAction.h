#pragma once
// The gunman's exit: when his visit ends he has fired, and the story ends before he walks away.

#include <functional>

#include "booth/ExitAction.h"
#include "booth/Western.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class WesternExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    WesternExitAction() = default;
    WesternExitAction(const WesternExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;

private:
    Ref<Western> _western;
};

}  // namespace vk
