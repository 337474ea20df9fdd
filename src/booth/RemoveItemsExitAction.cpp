/*
 * Holds the by-name removal from the desk and the exit action built on it, which completes within
 * the same call.
 */
#include "booth/RemoveItemsExitAction.h"

#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RemoveItemsExitAction, ExitAction, item_name, _mainStoryNameEditorUse);
VK_TYPE_NO_FIELDS(ToyDealerExitAction, RemoveItemsExitAction);

bool RemoveDeskItemByName(const std::string& itemName) {
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    return inventory && !itemName.empty() && inventory->RemoveItemByName(itemName);
}

void RemoveItemsExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    // The result is dropped on purpose of flow: the exit completes even when nothing was removed.
    RemoveDeskItemByName(item_name);
    if (completedCallback) completedCallback();
}

}  // namespace vk
