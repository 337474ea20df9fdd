/*
 * Accepts a single item: the first Receive sets a flag, removes the item from the inventory and
 * raises an event carrying the entrant and the item.
 */
#include "booth/AdvertisementCardReceiver.h"

#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AdvertisementCardReceiver, Component, _entrantReceivedAdvItemEvent, _hasAdvertisementCard);

void AdvertisementCardReceiver::Receive(GameObject* item) {
    if (_hasAdvertisementCard) return;
    // Set before the calls below, so a Receive made from inside them returns at once.
    _hasAdvertisementCard = true;
    if (IInventoryManager* inventory = FindSceneService<IInventoryManager>()) inventory->RemoveItem(item);
    if (EntrantReceivedAdvItemGameEvent* received = _entrantReceivedAdvItemEvent.Get()) {
        EntrantAdvItemContainer data;
        data.EntrantObj.Reset(&gameObject());
        data.Item.Reset(item);
        received->Raise(&gameObject(), data);
    }
}

}  // namespace vk
