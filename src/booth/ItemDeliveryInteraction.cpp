/*
 * Puts the listed items on the counter during the first conversation and reports the end when that
 * talk ends. Without a conversation controller both happen at once in StartInteraction. Delivery
 * and finish each have their own flag, so repeated calls do nothing.
 */
#include "booth/ItemDeliveryInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ItemDeliveryInteraction, EntrantInteraction, _itemNameList, _messageIdxToSpawnItems,
        _mainStoryNameEditorUse);
VK_METHODS(ItemDeliveryInteraction, StartInteraction, FinishInteraction, DeliverItems);

void ItemDeliveryInteraction::StartInteraction() {
    // Only the finish flag is reset here. The delivery flag is cleared in OnEnable, so a second
    // start within one enabling hands over nothing.
    _finished = false;
    IConversationController* talk = OwnConversationController();
    if (!talk) {
        DeliverItems();
        FinishInteraction();
        return;
    }
    Ref<ItemDeliveryInteraction> self(this);
    talk->StartConversation(
        ConversationType::FirstConversation,
        [self](bool) {
            if (ItemDeliveryInteraction* d = self.Get()) d->FinishInteraction();
        },
        [self](bool interrupted, int messageIdx) {
            ItemDeliveryInteraction* d = self.Get();
            if (d && (interrupted || messageIdx == d->_messageIdxToSpawnItems)) d->DeliverItems();
        });
}

void ItemDeliveryInteraction::DeliverItems() {
    if (_isDelivered) return;
    // Set before the desk is looked up, so a missing desk is logged once and delivery is not tried
    // again until the next enabling.
    _isDelivered = true;
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory) {
        Log::Error("No desk for the items of '{}'", gameObject().name());
        return;
    }
    for (const std::string& name : _itemNameList)
        if (!name.empty()) inventory->AddItemOnCounter(name);
}

void ItemDeliveryInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
