/*
 * Runs a visit whose talk and whose end are separate: StartInteraction starts the first
 * conversation, and neither its lines nor its end finish the visit. The line callback and the end
 * callback both lead to GiveItem, which puts the board on the counter once. The visit is reported
 * only through FinishInteraction, which has to be called from outside unless there was nobody to
 * talk with. Three flags, cleared at each start, keep the item, the event and the report to one
 * each per visit.
 */
#include "booth/PlayingNineMensMorrisInteraction.h"

#include "contracts/IConversationController.h"
#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PlayingNineMensMorrisInteraction, EntrantInteraction, _itemMessageIdx, _canGiveItem, _itemName,
        _messageIdx, _hasMessageReceivedEvent, _messageReceivedEvent, _mainStoryNameEditorUse);
VK_METHODS(PlayingNineMensMorrisInteraction, StartInteraction, FinishInteraction);

void PlayingNineMensMorrisInteraction::StartInteraction() {
    _itemGiven = _eventInvoked = _finished = false;
    IConversationController* talk = nullptr;
    // There is no break, so with several suitable controllers the last one found does the talking;
    // those holding final conversations are passed over.
    for (auto* c : gameObject().GetComponents<IConversationController>())
        if (!c->HoldsFinalConversations()) talk = c;
    if (!talk) {
        Log::Warning("The board-game entrant {} has nobody to talk: the game is not brought",
                     gameObject().name());
        FinishInteraction();
        return;
    }
    talk->StartConversation(
        ConversationType::FirstConversation,
        // A talk cut short still brings the board: without it the visit would wait for a game never played.
        [this](bool) { GiveItem(); },
        [this](bool interrupted, int messageIdx) { OnMessageShown(interrupted, messageIdx); });
}

void PlayingNineMensMorrisInteraction::OnMessageShown(bool /*interrupted*/, int messageIdx) {
    if (messageIdx == _itemMessageIdx) GiveItem();
    // Tested apart from the item line, so one line may do both, and then the board comes before
    // the event.
    if (messageIdx == _messageIdx && _hasMessageReceivedEvent && !_eventInvoked) {
        _eventInvoked = true;
        _messageReceivedEvent.Invoke();
    }
}

void PlayingNineMensMorrisInteraction::GiveItem() {
    if (_itemGiven || !_canGiveItem || _itemName.empty()) return;
    // Set before the desk is looked up: a missing inventory is logged once and not tried again at
    // the end of the talk.
    _itemGiven = true;
    if (IInventoryManager* inventory = FindSceneService<IInventoryManager>())
        inventory->AddItemOnCounter(_itemName);
    else
        Log::Error("No desk inventory for the board {}", _itemName);
}

void PlayingNineMensMorrisInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
