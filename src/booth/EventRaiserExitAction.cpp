/*
 * Raises the configured channel, when one is set, and then completes the exit within the same
 * call.
 */
#include "booth/EventRaiserExitAction.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EventRaiserExitAction, ExitAction, _event);

void EventRaiserExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (GameEvent* event = _event.Get()) event->Raise();
    if (completedCallback) completedCallback();
}

}  // namespace vk
