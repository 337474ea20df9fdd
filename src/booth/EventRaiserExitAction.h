#pragma once
// An exit that tells the story something happened: its channel is raised as the entrant leaves.

#include <functional>

#include "booth/ExitAction.h"
#include "core/GameEvent.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class EventRaiserExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    EventRaiserExitAction() = default;
    EventRaiserExitAction(const EventRaiserExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;

private:
    Ref<GameEvent> _event;
};

}  // namespace vk
