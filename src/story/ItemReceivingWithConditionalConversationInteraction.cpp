/*
 * Runs a visit in which an entrant takes wanted items from the desk and then answers by the status
 * of a story task. StartInteraction opens the visit, ReceiveItem collects until the receive type
 * is satisfied, and FinishInteraction plays the answer and reports. Three flags order this:
 * nothing is accepted before the start, after the receipt, or once finishing has begun.
 */
#include "story/ItemReceivingWithConditionalConversationInteraction.h"

#include "booth/ItemReceipt.h"
#include "contracts/IConversationController.h"
#include "contracts/IConversationSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TalkingWithConditionalConversationInteraction.h"

namespace vk {

VK_TYPE(ItemReceivingWithConditionalConversationInteraction, EntrantInteraction, _itemNameList, _receiveType,
        _hasFirstConversation, _receivedItemEvent, _mainStoryNameEditorUse, _taskName,
        _taskFailedConversation, _taskSuccessConversation);
VK_METHODS(ItemReceivingWithConditionalConversationInteraction, StartInteraction, FinishInteraction);

void ItemReceivingWithConditionalConversationInteraction::StartInteraction() {
    Log::Info("item recieve StartInteraction");
    interaction_started = true;
    _isReceived = _finishing = false;
    IConversationController* talk = OwnConversationController();
    if (_hasFirstConversation && talk) talk->StartConversation(ConversationType::FirstConversation);
}

void ItemReceivingWithConditionalConversationInteraction::ReceiveItem(GameObject* itemObj) {
    if (!interaction_started || _isReceived || _finishing) return;
    Ref<GameObject> item(itemObj);
    if (!TakeWantedDeskItem(_itemNameList, itemObj, gameObject())) return;
    // With All, the visit goes on as long as names remain in the list; otherwise the first
    // accepted item is enough.
    if (_receiveType == ReceiveType::All && !_itemNameList.empty()) return;
    _isReceived = true;
    // Raised before FinishInteraction, which reads the task's status, so a listener that settles
    // the task during the event decides which answer plays.
    RaiseItemReceived(_receivedItemEvent.Get(), gameObject(), EntrantObj(), item.Get());
    FinishInteraction();
}

void ItemReceivingWithConditionalConversationInteraction::FinishInteraction() {
    // One answer and one report a visit.
    if (_finishing) return;
    _finishing = true;
    const bool success = StoryTaskStatus(_taskName, gameObject()) == TaskStatus::Success;
    Conversation& answer = success ? _taskSuccessConversation : _taskFailedConversation;
    // The answer may end after this object is gone, so the callback checks the reference before
    // reporting.
    Ref<ItemReceivingWithConditionalConversationInteraction> self(this);
    IConversationSystem::PlayOrFinish(answer.ConversationMessageList.Get(),
                                      ConversationType::AfterReceivingItemsConversation, [self](bool) {
                                          Log::Info("item recieve FinishInteraction");
                                          if (auto* r = self.Get()) r->ReportFinished(-1);
                                      });
}

}  // namespace vk
