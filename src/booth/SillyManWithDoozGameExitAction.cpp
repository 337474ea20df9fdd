/*
 * Finishes the exit within one call: the named item leaves the desk, the clock starts, then
 * completion is reported, even if the item or the clock wasn't found.
 */
#include "booth/SillyManWithDoozGameExitAction.h"

#include "booth/RemoveItemsExitAction.h"
#include "contracts/IClock.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SillyManWithDoozGameExitAction, ExitAction, item_name);

void SillyManWithDoozGameExitAction::Act(GameObject* /*sender*/, std::function<void()> completedCallback) {
    RemoveDeskItemByName(item_name);
    if (IClock* clock = FindSceneService<IClock>()) clock->StartClock();
    if (completedCallback) completedCallback();
}

}  // namespace vk
