/*
 * Shows the bomb message if the scene has a racing-game console, and reports completion at once
 * either way, so the visit's exit never waits for it.
 */
#include "booth/BombTransfererExitAction.h"

#include "contracts/IRacingGameManger.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(BombTransfererExitAction, ExitAction);

void BombTransfererExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (IRacingGameManger* console = FindSceneService<IRacingGameManger>()) console->ShowMessageAboutBomb();
    if (completedCallback) completedCallback();
}

}  // namespace vk
