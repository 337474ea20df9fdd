/*
 * Plays one conversation and ends the visit with it. StartInteraction clears the per-visit flags
 * and hands the controller two callbacks: each reported line goes to OnMessageShown, which may
 * give the item or fire the response, and the end of the talk goes to FinishInteraction. An
 * interrupted talk finishes the visit just as a complete one does.
 */
#include "booth/TalkingInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TalkingInteraction, EntrantInteraction, _hasMessageReceivedEvent, _messageIdx,
        _messageIdxReceivedEvent, _canGiveItem, _itemMessageIdx, _itemName, _mainStoryNameEditorUse);
VK_METHODS(TalkingInteraction, StartInteraction, FinishInteraction);

void TalkingInteraction::StartInteraction() {
    _itemGiven = _responseFired = _finished = false;
    IConversationController* talk = OwnConversationController();
    if (!talk) {
        Log::Warning("The talking entrant '{}' has no conversations; his talk ends at once",
                     gameObject().name());
        FinishInteraction();
        return;
    }
    // Both callbacks hold a Ref instead of a bare pointer, so a report arriving after this object
    // is gone is ignored.
    Ref<TalkingInteraction> self(this);
    talk->StartConversation(
        ConversationType::FirstConversation,
        [self](bool) {
            if (TalkingInteraction* t = self.Get()) t->FinishInteraction();
        },
        [self](bool, int messageIdx) {
            if (TalkingInteraction* t = self.Get()) t->OnMessageShown(messageIdx);
        });
}

void TalkingInteraction::OnMessageShown(int messageIdx) {
    // A skip reports the line it stopped on again: each hand-over happens once.
    if (_canGiveItem && messageIdx == _itemMessageIdx && !_itemName.empty() && !_itemGiven) {
        // Marked as given before the desk is looked up, so a missing desk is logged once and the
        // item is not offered again in this visit.
        _itemGiven = true;
        if (IInventoryManager* inventory = FindSceneService<IInventoryManager>())
            inventory->AddItemOnCounter(_itemName);
        else
            Log::Error("No desk to put {} on", _itemName);
    }
    // Independent of the item: when both are set to the same line, the item is on the counter
    // before the response runs.
    if (_hasMessageReceivedEvent && messageIdx == _messageIdx && !_responseFired) {
        // Set before the call, so a response that causes the same line to be reported again can't
        // fire itself twice.
        _responseFired = true;
        _messageIdxReceivedEvent.Invoke();
    }
}

void TalkingInteraction::FinishInteraction() {
    // One report per visit: the talk's end after an outside finish reports nothing more.
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
