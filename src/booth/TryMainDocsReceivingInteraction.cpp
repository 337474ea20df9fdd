/*
 * Waits a limited time for a set of papers and ends the visit when all have come or the time is
 * up. StartInteraction starts the wait beside the optional first talk, and ReceiveItem strikes
 * each wanted paper off the list. The last paper and the timeout both go to FinishInteraction,
 * which plays the optional closing talk before reporting. The state decides what is accepted:
 * papers count only after the start and before the end.
 */
#include "booth/TryMainDocsReceivingInteraction.h"

#include <algorithm>

#include "booth/ItemReceipt.h"
#include "contracts/IConversationController.h"
#include "contracts/IInventoryManager.h"
#include "contracts/IMainDocumentItem.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TryMainDocsReceivingInteraction, EntrantInteraction, _documentTypes, _waitingPeriod,
        _alternativeDocName, _hasFirstConversation, _hasConversationAfterReceiving, _receivedItemEvent);
VK_METHODS(TryMainDocsReceivingInteraction, StartInteraction, FinishInteraction);

void TryMainDocsReceivingInteraction::StartInteraction() {
    Log::Info("item recieve StartInteraction");
    _state = ReceivingInteractionState::InteractionStarted;
    IConversationController* talk = OwnConversationController();
    // No end callback is passed: the waiting period runs from the start of the visit, not from the
    // end of this talk.
    if (_hasFirstConversation && talk) talk->StartConversation(ConversationType::FirstConversation);
    // A wait left from an earlier start would otherwise finish this visit early.
    if (_waiting) StopRoutine(_waiting);
    _waiting = StartRoutine(IEWaitForDocuments());
}

Routine TryMainDocsReceivingInteraction::IEWaitForDocuments() {
    co_await WaitSeconds(_waitingPeriod);
    // Cleared first, since FinishInteraction stops whatever routine is held here, and this one is
    // still running.
    _waiting = {};
    // Only the timeout takes the alternative item off the desk; when the papers arrive in time it
    // is left alone.
    if (!_alternativeDocName.empty())
        if (IInventoryManager* inventory = FindSceneService<IInventoryManager>())
            inventory->RemoveItemByName(_alternativeDocName);
    FinishInteraction();
}

void TryMainDocsReceivingInteraction::ReceiveItem(GameObject* itemObj) {
    if (_state != ReceivingInteractionState::InteractionStarted || !itemObj) return;
    const auto* paper = itemObj->GetComponent<IMainDocumentItem>();
    if (!paper) return;
    auto wanted = std::find(_documentTypes.begin(), _documentTypes.end(), paper->DocumentType());
    if (wanted == _documentTypes.end()) return;  // not wanted: it stays on the desk
    // One entry goes per paper, so a type listed twice needs two papers. A list that is empty from
    // the start accepts nothing, and then the visit ends by the timeout or an outside finish.
    _documentTypes.erase(wanted);
    // Both forms leave the desk; the objects go at the end of the frame, so the listeners still read them.
    Ref<GameObject> doc(itemObj);
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory || !inventory->RemoveItem(itemObj)) {
        Log::Warning("The paper '{}' handed to '{}' is not a desk item; only the form handed over goes",
                     itemObj->name(), gameObject().name());
        Object::Destroy(itemObj);
    }
    // Raised before the check for the last paper, so listeners hear of it before the visit
    // finishes.
    RaiseItemReceived(_receivedItemEvent.Get(), gameObject(), EntrantObj(), doc.Get());
    if (_documentTypes.empty()) {
        _state = ReceivingInteractionState::Received;
        FinishInteraction();
    }
}

void TryMainDocsReceivingInteraction::FinishInteraction() {
    if (_state == ReceivingInteractionState::InteractionFinished) return;
    // Set before the closing talk starts, so another call during that talk neither restarts it nor
    // reports early.
    _state = ReceivingInteractionState::InteractionFinished;
    if (_waiting) {
        StopRoutine(_waiting);
        _waiting = {};
    }
    IConversationController* talk = OwnConversationController();
    if (_hasConversationAfterReceiving && talk) {
        Ref<TryMainDocsReceivingInteraction> self(this);
        // The report waits for this talk to end, and is skipped if the object no longer exists by
        // then.
        talk->StartConversation(ConversationType::AfterReceivingItemsConversation, [self](bool) {
            Log::Info("item recieve FinishInteraction");
            if (TryMainDocsReceivingInteraction* r = self.Get()) r->ReportFinished(-1);
        });
        return;
    }
    ReportFinished(-1);
}

}  // namespace vk
