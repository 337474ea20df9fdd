// What each kind of desk item does when the player drops it on the entrant: it hands itself to one of the
// interactions among the entrant's children.

#include "booth/AdvertisementCardReceiver.h"
#include "booth/BaseEntrantController.h"
#include "booth/ConditionalItemReceiver.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/TryMainDocsReceivingInteraction.h"
#include "desk/AdvertisementItemComponent.h"
#include "desk/AlternativeVerificationDocumentItem.h"
#include "desk/EmptyFingerprintItem.h"
#include "desk/InventoryManager.h"
#include "desk/MainDocumentItem.h"
#include "desk/RemoveItemWhenTouching.h"
#include "desk/TaskItem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(MainDocumentItem, Component, _documentType, HasTutorialObjectd, TutorialParent, FadingTutorialSRList);
VK_TYPE(AlternativeVerificationDocumentItem, Component, _isApproved, _personTag);
VK_TYPE_NO_FIELDS(EmptyFingerprintItem, Component);
VK_TYPE_NO_FIELDS(TaskItem, Component);
VK_TYPE(AdvertisementItemComponent, ItemComponent, _workField, _hasWorkField, _sex, _hasSex);
VK_TYPE(RemoveItemWhenTouching, Component, _itemName);
VK_METHODS(RemoveItemWhenTouching, OnTouched);

namespace {
// A null entrant gives null, just as a missing interaction does, so callers need a single test.
template <typename T>
T* InteractionOf(GameObject* entrant) {
    return entrant ? entrant->GetComponentInChildren<T>() : nullptr;
}
}  // namespace

void MainDocumentItem::OnEnable() {
    // The tutorial's hint shows only while its step runs; the step switches it on.
    if (TutorialParent) TutorialParent->SetActive(false);
}

// The verification interaction takes precedence, and the papers receiver is asked only when the
// entrant has none. With neither, the drop does nothing.
void MainDocumentItem::Interact(GameObject* sender) {
    if (auto* check = InteractionOf<EntrantVerificationInteraction>(sender))
        check->GiveBackDocument(&gameObject());
    else if (auto* receiver = InteractionOf<TryMainDocsReceivingInteraction>(sender))
        receiver->ReceiveItem(&gameObject());
}

void AlternativeVerificationDocumentItem::Interact(GameObject* sender) {
    auto* controller = InteractionOf<BaseEntrantController>(sender);
    // The document works only for the entrant whose UniqueTag equals _personTag; dropped on anyone
    // else it is ignored.
    if (!controller || !controller->Entrant || controller->Entrant->UniqueTag != _personTag) return;
    auto* check = InteractionOf<EntrantVerificationInteraction>(sender);
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (!check || !inventory) return;
    // The inventory is searched by this object as the counter form, because both forms must be
    // handed over together. A form the inventory does not know is ignored.
    if (auto item = inventory->FindBySmallObj(&gameObject()))
        check->GiveBackAlternativeDocument(item->ItemObj.Get(), item->SmallItemObj.Get());
}

void EmptyFingerprintItem::Interact(GameObject* sender) {
    // The item itself is not passed on; the drop only triggers the fingerprint step.
    if (auto* check = InteractionOf<EntrantVerificationInteraction>(sender))
        check->GetPaperAndGiveFingerprint();
}

void TaskItem::Interact(GameObject* sender) {
    // The sender is used directly below, without InteractionOf, so null has to be stopped here.
    if (!sender) return;
    // The receivers may take the item off the desk: each is offered the same counter form.
    Ref<GameObject> self(&gameObject());
    // Unlike the other kinds, a task item is offered to every receiver, the plain ones before the
    // conditional ones. The reference is tested before each offer, so once a receiver has
    // destroyed the item the rest are skipped.
    for (auto* r : sender->GetComponentsInChildren<ItemReceivingInteraction>())
        if (self) r->ReceiveItem(self.Get());
    for (auto* r : sender->GetComponentsInChildren<ConditionalItemReceiver>())
        if (self) r->ReceiveItem(self.Get());
}

void AdvertisementItemComponent::Interact(GameObject* sender) {
    if (auto* receiver = InteractionOf<AdvertisementCardReceiver>(sender)) receiver->Receive(&gameObject());
}

void RemoveItemWhenTouching::OnTouched() {
    // Removal goes by the configured name, not by the touched object, so the item that disappears
    // may be a different one.
    if (InventoryManager* inventory = InventoryManager::GetInstance()) inventory->RemoveItemByName(_itemName);
}

}  // namespace vk
