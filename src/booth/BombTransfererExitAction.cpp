#include "booth/BombTransfererExitAction.h"

#include "contracts/IRacingGameManger.h"

namespace vk {

VK_TYPE_NO_FIELDS(BombTransfererExitAction, ExitAction);

void BombTransfererExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    if (IRacingGameManger* console = IRacingGameManger::Find()) console->ShowMessageAboutBomb();
    if (completedCallback) completedCallback();
}

}  // namespace vk
