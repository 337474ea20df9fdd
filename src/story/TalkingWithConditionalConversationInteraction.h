#pragma once
// The entrant whose talk depends on the story: a condition, or the result of a story task, chooses his
// success or his failure conversation. Played as a bare list, it may fire the side's response and put the
// side's items on the counter at set lines; played as a conversation record, the record's own deliveries
// run. The visit goes on when the talk ends. A task the running mode lacks is a data error: the failure
// side plays.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "papers/IBaseCondition.h"
#include "story/Conversation.h"
#include "story/TaskStatus.h"

namespace vk {

enum class TalkingInteractionConditionType : int { Condition = 0, Task = 1 };

class TalkingWithConditionalConversationInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TalkingWithConditionalConversationInteraction() = default;
    TalkingWithConditionalConversationInteraction(const TalkingWithConditionalConversationInteraction&) =
        default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }
    // The designers' picker for the task names.
    std::vector<std::string> GetAllTaskUniqueNames() const {
        return TaskNamesForPicker(_mainStoryNameEditorUse);
    }
    // One item of every non-empty name of the chosen side's list on the counter, in list order.
    void DeliverItems();

    // Whether the last start chose the success side.
    bool ChoseSuccess() const { return _success; }

private:
    bool DecideSide() const;
    void OnMessageShown(int messageIdx);

    TalkingInteractionConditionType _conditionType = TalkingInteractionConditionType::Condition;
    Ref<IBaseCondition> _dataAssetCondition;
    std::string _taskName;
    bool _needChatAction = false;
    Ref<ConversationMessageList> _taskFailedConversation;
    Ref<ConversationMessageList> _taskSuccessConversation;
    Conversation _taskFailedConversationWithAction;
    Conversation _taskSuccessConversationWithAction;
    int _messageIdxTaskFailed = 0;
    int _messageIdxTaskSuccess = 0;
    ResponseList<> _messageIdxReceivedEventTaskFailed;
    ResponseList<> _messageIdxReceivedEventTaskSuccess;
    int _giveItemMessageIdxTaskFailed = 0;
    int _giveItemMessageIdxTaskSuccess = 0;
    std::vector<std::string> _itemListTaskFailed;
    std::vector<std::string> _itemListTaskSuccess;
    bool _hasReceivedEvent = false;
    bool _canGiveItems = false;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    RunTime<std::vector<std::string>> _itemList;
    RunTime<bool> _success;
    RunTime<bool> _responseFired;
    RunTime<bool> _itemsGiven;
    RunTime<bool> _finished;
};

// The status of a story task by name; a name the running mode lacks is logged as a data error (None).
TaskStatus StoryTaskStatus(const std::string& taskName, const GameObject& asker);

}  // namespace vk
