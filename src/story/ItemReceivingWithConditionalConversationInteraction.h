#pragma once
// The entrant who wants items and answers by a story task's result: after his first words he waits for
// the listed items (all of them, or the first one, by the receive type); the receipt raises the
// received-item channel, and the task's success or failure conversation plays before the visit goes on.
// It reports once a visit: a second finish plays nothing more. A task the running mode lacks is a data
// error: the failure conversation plays.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/ConditionalItemReceiver.h"
#include "booth/ReceiveType.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/Conversation.h"

namespace vk {

class ItemReceivingWithConditionalConversationInteraction : public ConditionalItemReceiver {
    VK_REFLECTABLE;

public:
    ItemReceivingWithConditionalConversationInteraction() = default;
    ItemReceivingWithConditionalConversationInteraction(
        const ItemReceivingWithConditionalConversationInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    void ReceiveItem(GameObject* itemObj) override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }
    // The designers' picker for the task names.
    std::vector<std::string> GetAllTaskUniqueNames() const {
        return TaskNamesForPicker(_mainStoryNameEditorUse);
    }

    bool IsReceived() const { return _isReceived; }

private:
    std::vector<std::string> _itemNameList;
    ReceiveType _receiveType = ReceiveType::All;
    bool _hasFirstConversation = true;
    Ref<EntrantReceivedItemGameEvent> _receivedItemEvent;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string _taskName;
    Conversation _taskFailedConversation;
    Conversation _taskSuccessConversation;

    bool interaction_started = false;
    bool _isReceived = false;
    bool _finishing = false;
};

}  // namespace vk
