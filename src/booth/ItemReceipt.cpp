/*
 * Matches a dropped desk item against a list of wanted names, and packs entrant and item into the
 * event for the channel.
 */
#include "booth/ItemReceipt.h"

#include <algorithm>

#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"

namespace vk {

bool TakeWantedDeskItem(std::vector<std::string>& wanted, GameObject* itemObj, const GameObject& taker) {
    if (!itemObj) return false;
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory) {
        Log::Error("No desk inventory: '{}' cannot take the item", taker.name());
        return false;
    }
    const std::string name = inventory->ItemNameOf(itemObj);
    auto found = std::find(wanted.begin(), wanted.end(), name);
    // An item without a name is refused even if the list holds an empty entry.
    if (name.empty() || found == wanted.end()) return false;
    // Only one occurrence goes: A, A, B becomes A, B after one A, so a name listed twice asks for
    // two items.
    wanted.erase(found);
    inventory->RemoveItem(itemObj);
    return true;
}

void RaiseItemReceived(EntrantReceivedItemGameEvent* channel, GameObject& receiver, GameObject* entrant,
                       GameObject* item) {
    if (!channel) return;
    EntrantItemContainer container;
    container.EntrantObj.Reset(entrant);
    container.ItemObj.Reset(item);
    channel->Raise(&receiver, container);
}

}  // namespace vk
