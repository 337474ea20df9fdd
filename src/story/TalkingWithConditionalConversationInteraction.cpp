/*
 * Chooses one of two sides when a visit starts and keeps to it for the whole talk.
 * StartInteraction clears the once-only flags, stores the side and its item list, then plays
 * either a conversation record or a bare message list. For a bare list, OnMessageShown compares
 * the reported line with the chosen side's indices to fire the response and deliver the items.
 * Both ways end in FinishInteraction, which reports once per start.
 */
#include "story/TalkingWithConditionalConversationInteraction.h"

#include "contracts/IConversationSystem.h"
#include "contracts/IInventoryManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/ConversationController.h"
#include "story/ConversationSystem.h"
#include "story/TaskManager.h"

namespace vk {

VK_ENUM(TalkingInteractionConditionType, Condition, Task);
VK_TYPE(TalkingWithConditionalConversationInteraction, EntrantInteraction, _conditionType,
        _dataAssetCondition, _taskName, _needChatAction, _taskFailedConversation, _taskSuccessConversation,
        _taskFailedConversationWithAction, _taskSuccessConversationWithAction, _messageIdxTaskFailed,
        _messageIdxTaskSuccess, _messageIdxReceivedEventTaskFailed, _messageIdxReceivedEventTaskSuccess,
        _giveItemMessageIdxTaskFailed, _giveItemMessageIdxTaskSuccess, _itemListTaskFailed,
        _itemListTaskSuccess, _hasReceivedEvent, _canGiveItems, _mainStoryNameEditorUse);
VK_METHODS(TalkingWithConditionalConversationInteraction, StartInteraction, FinishInteraction, DeliverItems);

// A missing task manager ends like an unknown name: logged, then None. DecideSide compares with
// Success alone, so None and Failure both lead to the failure side.
TaskStatus StoryTaskStatus(const std::string& taskName, const GameObject& asker) {
    const TaskManager* tasks = TaskManager::GetInstance();
    const Task* task = tasks ? tasks->FindTask(taskName) : nullptr;
    if (!task) {
        Log::Error("'{}' asks for the task '{}', which the running story lacks", asker.name(), taskName);
        return TaskStatus::None;
    }
    return task->Status();
}

bool TalkingWithConditionalConversationInteraction::DecideSide() const {
    switch (_conditionType) {
        case TalkingInteractionConditionType::Condition:
            if (IBaseCondition* condition = _dataAssetCondition.Get()) return condition->IsTrue();
            Log::Error("'{}' has no condition to choose its talk by", gameObject().name());
            return false;
        case TalkingInteractionConditionType::Task:
            return StoryTaskStatus(_taskName, gameObject()) == TaskStatus::Success;
    }
    // Reached only when the stored type is neither enumerator; the failure side plays.
    return false;
}

void TalkingWithConditionalConversationInteraction::StartInteraction() {
    // Cleared at every start: a _finished left over from an earlier visit would make
    // FinishInteraction return without reporting this one.
    _responseFired = _itemsGiven = _finished = false;
    _success = DecideSide();
    Log::Info("condition: {}", _success ? "True" : "False");
    // DeliverItems reads only this copy, so it is filled before a line can be reported.
    _itemList = _success ? _itemListTaskSuccess : _itemListTaskFailed;
    // The callbacks run later and test this Ref each time, as the component may be gone by then.
    Ref<TalkingWithConditionalConversationInteraction> self(this);
    auto finished = [self](bool) {
        if (auto* t = self.Get()) t->FinishInteraction();
    };
    if (_needChatAction) {
        Conversation& record =
            _success ? _taskSuccessConversationWithAction : _taskFailedConversationWithAction;
        // The side is captured as a plain bool, and the record is reached again through the Ref,
        // because a captured reference would dangle once the component is destroyed.
        MessageShowedAction deliveries = [self, success = _success.Get()](bool interrupted, int idx) {
            if (auto* t = self.Get())
                ConversationController::CustomMessageShowedAction(
                    interrupted, idx,
                    success ? t->_taskSuccessConversationWithAction : t->_taskFailedConversationWithAction);
        };
        // Without a conversation system the finish callback is called directly, so the visit still
        // ends.
        if (ConversationSystem* chat = ConversationSystem::GetInstance())
            chat->StartConversation(record.ConversationMessageList.Get(), ConversationType::FirstConversation,
                                    finished, deliveries, {}, true,
                                    record.HasRequestPopup ? &record.RequestPopup : nullptr, {});
        else
            finished(true);
        return;
    }
    IConversationSystem::PlayOrFinish((_success ? _taskSuccessConversation : _taskFailedConversation).Get(),
                                      ConversationType::FirstConversation, finished, [self](bool, int idx) {
                                          if (auto* t = self.Get()) t->OnMessageShown(idx);
                                      });
}

void TalkingWithConditionalConversationInteraction::OnMessageShown(int messageIdx) {
    // Each once, also when a skip reports the line again.
    if (_hasReceivedEvent && !_responseFired &&
        messageIdx == (_success ? _messageIdxTaskSuccess : _messageIdxTaskFailed)) {
        // Set before the call, so a response that leads back here cannot fire twice.
        _responseFired = true;
        (_success ? _messageIdxReceivedEventTaskSuccess : _messageIdxReceivedEventTaskFailed).Invoke();
    }
    if (_canGiveItems && !_itemsGiven &&
        messageIdx == (_success ? _giveItemMessageIdxTaskSuccess : _giveItemMessageIdxTaskFailed)) {
        _itemsGiven = true;
        DeliverItems();
    }
}

// The once-only flag is kept by OnMessageShown, not here, so each direct call adds the items
// again. A list of "a", "" and "b" adds two items, a and then b.
void TalkingWithConditionalConversationInteraction::DeliverItems() {
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory) {
        Log::Error("No desk for the items of '{}'", gameObject().name());
        return;
    }
    for (const std::string& name : _itemList)
        if (!name.empty()) inventory->AddItemOnCounter(name);
}

void TalkingWithConditionalConversationInteraction::FinishInteraction() {
    if (_finished) return;
    _finished = true;
    ReportFinished(-1);
}

}  // namespace vk
