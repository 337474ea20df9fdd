#pragma once
// The exit of the entrant who poisoned the inspector's drink: the poisoned channel is raised as he leaves
// (the story's poisoned response listens to it).

#include <functional>

#include "booth/ExitAction.h"
#include "core/GameEvent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class JuicePoisonerExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    JuicePoisonerExitAction() = default;
    JuicePoisonerExitAction(const JuicePoisonerExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;

private:
    Ref<GameEvent> _playerPoisonedEvent;
};

}  // namespace vk
