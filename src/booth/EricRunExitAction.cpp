/*
 * Starts the run and the blast through the scene's outside view and completes the exit in the same
 * call. A missing view is only logged, so the entrant can still leave.
 */
#include "booth/EricRunExitAction.h"

#include "contracts/IOutsideLocationController.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(EricRunExitAction, ExitAction);

void EricRunExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>())
        outside->EricRunAndHasBeenExploded();
    else
        Log::Error("No outside view for the run and the blast");
    if (completedCallback) completedCallback();
}

}  // namespace vk
