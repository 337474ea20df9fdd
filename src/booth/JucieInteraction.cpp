/*
 * Waits after StartInteraction for the named item to be removed, then plays the first conversation
 * and reports when it ends. _waiting gates the item changes and _finished gates the report; each
 * start sets both anew.
 */
#include "booth/JucieInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(JucieInteraction, EntrantInteraction, _itemName);
VK_METHODS(JucieInteraction, StartInteraction, FinishInteraction, OnItemChanged);

void JucieInteraction::StartInteraction() {
    _waiting = true;
    _finished = false;
}

void JucieInteraction::OnItemChanged(GameObject* /*sender*/, std::vector<ItemChangedData> changes) {
    if (!_waiting) return;
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory) return;
    for (const ItemChangedData& change : changes) {
        // A removed object that is already gone can no longer be asked for its name, so it is
        // passed over.
        if (change.ItemChangeType != ItemChangeType::Removed || !change.ItemObj) continue;
        if (inventory->ItemNameOf(change.ItemObj.Get()) != _itemName) continue;
        // Cleared before the talk starts, so a further removal while it plays does not start it
        // again.
        _waiting = false;
        IConversationController* talk = OwnConversationController();
        if (!talk) {
            FinishInteraction();
            return;
        }
        Ref<JucieInteraction> self(this);
        talk->StartConversation(ConversationType::FirstConversation, [self](bool) {
            if (JucieInteraction* j = self.Get()) j->FinishInteraction();
        });
        return;
    }
}

void JucieInteraction::FinishInteraction() {
    // A finish called from elsewhere ends the waiting too, so a later removal starts no talk.
    _waiting = false;
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
