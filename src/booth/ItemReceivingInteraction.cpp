/*
 * Runs the wait for items as a small state machine: StartInteraction opens it, ReceiveItem moves
 * it to Received when the wish is met, and FinishInteraction closes it and reports the end, after
 * a last talk if one is due. Taken names are erased from _itemNameList itself, so a restart does
 * not refill the list. The end of the first talk can also lead to FinishInteraction.
 */
#include "booth/ItemReceivingInteraction.h"

#include "booth/BaseEntrantController.h"
#include "booth/ItemReceipt.h"
#include "contracts/IConversationController.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(ReceiveType, None, All, Any, CanReceiveOrNot);
VK_ENUM(ReceivingInteractionState, None, InteractionStarted, Received, InteractionFinished);
VK_TYPE(ItemReceivingInteraction, EntrantInteraction, _itemNameList, _receiveType, _hasFirstConversation,
        _finishInteractionAfterFirstChat, _hasConversationAfterReceiving,
        _disableDiscrepancyMenuDuringInteraction, _receivedItemEvent, _mainStoryNameEditorUse);
VK_METHODS(ItemReceivingInteraction, StartInteraction, FinishInteraction);

namespace {
const char* StateName(ReceivingInteractionState state) {
    switch (state) {
        case ReceivingInteractionState::InteractionStarted:
            return "InteractionStarted";
        case ReceivingInteractionState::Received:
            return "Received";
        case ReceivingInteractionState::InteractionFinished:
            return "InteractionFinished";
        default:
            return "None";
    }
}
}  // namespace

void ItemReceivingInteraction::OnEnable() {
    _discrepancyMenu.Reset(FindSceneService<IDiscrepancyDeclarationActivator>());
}

IDiscrepancyDeclarationActivator* ItemReceivingInteraction::DiscrepancyMenu() {
    // Searches again when the held reference is empty, for instance because the scene had no such
    // service yet at enabling.
    if (!_discrepancyMenu) _discrepancyMenu.Reset(FindSceneService<IDiscrepancyDeclarationActivator>());
    return _discrepancyMenu.Get();
}

void ItemReceivingInteraction::StartInteraction() {
    Log::Info("item recieve StartInteraction");
    _state = ReceivingInteractionState::InteractionStarted;
    _itemReceived = false;
    if (_disableDiscrepancyMenuDuringInteraction)
        if (IDiscrepancyDeclarationActivator* menu = DiscrepancyMenu()) menu->SetCanShow(false);
    IConversationController* talk = OwnConversationController();
    if (!_hasFirstConversation || !talk) return;  // he just waits for the items
    Ref<ItemReceivingInteraction> self(this);
    talk->StartConversation(ConversationType::FirstConversation, [self](bool interrupted) {
        if (ItemReceivingInteraction* r = self.Get()) r->OnFirstConversationEnded(interrupted);
    });
}

void ItemReceivingInteraction::OnFirstConversationEnded(bool interrupted) {
    if (!_finishInteractionAfterFirstChat) return;
    // A talk heard to its end stops the waiting for every receive type. A cut one does so only for
    // CanReceiveOrNot, and only if he has not finished yet; with All or Any he keeps waiting for
    // his items.
    if (!interrupted || (_state != ReceivingInteractionState::InteractionFinished &&
                         _receiveType == ReceiveType::CanReceiveOrNot))
        FinishInteraction();
}

void ItemReceivingInteraction::ReceiveItem(GameObject* itemObj) {
    const BaseEntrantController* controller = nullptr;
    // Climbs from this object through its parents to the nearest controller; the result serves
    // only the log line.
    for (const Transform* t = &transform(); t && !controller; t = t->parent())
        controller = t->gameObject().GetComponent<BaseEntrantController>();
    Log::Info("{} received an item", controller ? controller->gameObject().name() : gameObject().name());
    // In any other state the drop is ignored: the item stays on the desk and the list is
    // unchanged.
    if (_state != ReceivingInteractionState::InteractionStarted) return;
    Ref<GameObject> item(itemObj);
    if (!TakeWantedDeskItem(_itemNameList, itemObj, gameObject())) return;
    _itemReceived = true;
    // With All and a list of A, B, the drop of A stops here and the drop of B goes on. Every other
    // type goes on at the first match.
    if (_receiveType == ReceiveType::All && !_itemNameList.empty()) return;
    _state = ReceivingInteractionState::Received;
    RaiseItemReceived(_receivedItemEvent.Get(), gameObject(), EntrantObj(), item.Get());
    FinishInteraction();
}

void ItemReceivingInteraction::FinishInteraction() {
    // The panel opens before the check for a repeated call, so a second finish opens it again but
    // reports nothing.
    if (_disableDiscrepancyMenuDuringInteraction)
        if (IDiscrepancyDeclarationActivator* menu = DiscrepancyMenu()) menu->SetCanShow(true);
    Log::Info("_state: {} _itemReceived: {}", StateName(_state), _itemReceived ? "True" : "False");
    if (_state == ReceivingInteractionState::InteractionFinished) return;  // one report per visit
    // Set before the talk starts, so another call while it plays neither starts a second talk nor
    // reports early.
    _state = ReceivingInteractionState::InteractionFinished;
    IConversationController* talk = OwnConversationController();
    // One taken item is enough for this talk. With All and a list of A, B, a wait ended by the
    // first talk after only A still plays it, though the received-item channel was not raised.
    if (_itemReceived && _hasConversationAfterReceiving && talk) {
        Ref<ItemReceivingInteraction> self(this);
        talk->StartConversation(ConversationType::AfterReceivingItemsConversation, [self](bool) {
            Log::Info("item recieve FinishInteraction");
            if (ItemReceivingInteraction* r = self.Get()) r->ReportFinished(-1);
        });
        return;
    }
    ReportFinished(-1);
}

// Reads the held reference directly, so destruction starts no new scene search.
void ItemReceivingInteraction::OnDestroy() {
    // He leaves: the panel opens again, whoever closed it.
    if (IDiscrepancyDeclarationActivator* menu = _discrepancyMenu.Get()) menu->SetCanShow(true);
}

}  // namespace vk
