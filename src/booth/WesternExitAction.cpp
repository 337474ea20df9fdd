/*
 * Passes the exit's completion callback to the gunman's Kill, or calls it directly when no gunman
 * is assigned, so the exit still completes.
 */
#include "booth/WesternExitAction.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(WesternExitAction, ExitAction, _western);

void WesternExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (Western* western = _western.Get()) {
        western->Kill(std::move(completedCallback));
    } else if (completedCallback) {
        completedCallback();
    }
}

}  // namespace vk
