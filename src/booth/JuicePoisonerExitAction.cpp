/*
 * Raises the poisoned channel, when one is set, before the completion runs, both within the same
 * call.
 */
#include "booth/JuicePoisonerExitAction.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(JuicePoisonerExitAction, ExitAction, _playerPoisonedEvent);

void JuicePoisonerExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (GameEvent* poisoned = _playerPoisonedEvent.Get()) poisoned->Raise();
    if (completedCallback) completedCallback();
}

}  // namespace vk
