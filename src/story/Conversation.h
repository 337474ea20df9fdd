#pragma once
// An entrant's conversations as content: the conversation to play, the items, collection items and money it
// hands over at given lines, the designer-wired events it fires, the story ending it may raise and the yes/no
// request dialog it may end with. Each delivery acts at most once for the life of its record, so a replayed
// conversation hands nothing over twice and shows its dialog only the first time.

#include <memory>
#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "contracts/GameEndingType.h"
#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "papers/ConversationType.h"
#include "story/Boxed.h"

namespace vk {

enum class DeliverType : int { Reward = 0, Bribe = 1, Gift = 2 };

// Desk items handed over at a line (on the counter).
struct ItemDelivery {
    int MessageIdxToSpawnItems = -1;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string ItemName;
    int ItemCount = 1;

    // Once: ItemCount items of that name on the counter (a count of 0 or less adds nothing).
    void Deliver();
    bool IsDelivered() const { return _isDelivered; }

private:
    bool _isDelivered = false;
};

struct CollectionDelivery {
    int MessageIdxToSpawnCollections = -1;
    std::string CollectionName;
    int CollectionCount = 0;

    void Deliver();
    bool IsDelivered() const { return _isDelivered; }

private:
    bool _isDelivered = false;
};

// Bank notes on the counter, credited to the account of the delivery's kind (any other kind: the gift).
struct MoneyDelivery {
    DeliverType Type = DeliverType::Reward;
    int MessageIdxToSpawnMoney = -1;
    int Value = 0;

    void Deliver();
    bool IsDelivered() const { return _isDelivered; }

private:
    bool _isDelivered = false;
};

struct ReceivedEvent {
    int MessageIdxReceivedEvent = -1;
    ResponseList<> Event;

    void InvokEvent();
    bool IsInvoked() const { return _isInvoked; }

private:
    bool _isInvoked = false;
};

struct EndingStoryFromChat {
    GameEndingType EndingType = GameEndingType::None;
    float WaitingTimeAfterChatFinished = 0;
    Ref<GameObject> EventSenderObj;
};

// The money and desk-item effects of one answer of a request dialog.
struct RequestPopupCommonEvents {
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    bool _removeAllMoneys = false;
    int _RemoveMoneyValue = 0;
    MoneyDelivery _addMoneyDelivery;
    bool _RemoveAllItemOnDesk = false;
    std::vector<std::string> _exceptRemoveItemNames{"Money10", "Money100"};
    std::vector<std::string> _removeItemNames;
    std::vector<ItemDelivery> _addItems;

    // Money taken away (bribes first, then rewards, then gifts), money handed over, desk items taken away,
    // desk items handed over; in that order.
    void Invoke();
};

struct Conversation;

// Handed to callbacks that may outlive the record that made them (the buttons of an open dialog); a copy or
// a moved record gets a fresh token, so a callback made for the old place sees it gone.
class LifeToken {
public:
    LifeToken() : _token(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken(LifeToken&&) noexcept : LifeToken() {}
    LifeToken& operator=(const LifeToken&) {
        _token = std::make_shared<char>();
        return *this;
    }
    LifeToken& operator=(LifeToken&&) noexcept {
        _token = std::make_shared<char>();
        return *this;
    }
    std::weak_ptr<char> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

// The yes/no dialog a conversation ends with. The answer buttons play the matching follow-up conversation and
// tell the booth which option was chosen.
struct RequestPopup {
    Ref<GameObject> _eventSenderObj;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string _uniqueTag;
    std::string _requestTextKey;
    std::string _rejectRequestTextKey;
    std::string _acceptRequestTextKey;
    bool _activateATask = false;
    std::string _taskName;
    bool _hasAcceptEvents = false;
    RequestPopupCommonEvents _acceptEvents;
    bool _hasRejectEvents = false;
    RequestPopupCommonEvents _rejectEvents;
    Boxed<vk::Conversation> Option2AcceptConversation;
    Boxed<vk::Conversation> Option1RejectConversation;

    // Opens the dialog (at most once for the record's life); false when it had been shown already.
    bool Show();
    void AcceptPressed();
    void RejectPressed();
    bool IsShown() const { return _isShown; }
    // Expires when this record goes away.
    std::weak_ptr<char> Life() const { return _life.Watch(); }

private:
    void Answered(bool accepted);
    bool _isShown = false;
    LifeToken _life;
};

// One conversation of an entrant, kept in his ConversationController.
struct Conversation {
    vk::ConversationType ConversationType = vk::ConversationType::None;
    Ref<vk::ConversationMessageList> ConversationMessageList;  // none: the general chats stand in
    bool HasAction = false;  // deliveries, events and the ending act only when set
    std::vector<ItemDelivery> ItemDeliveryList;
    std::vector<CollectionDelivery> CollectionDeliveryList;
    std::vector<MoneyDelivery> MoneyDeliveryList;
    std::vector<ReceivedEvent> ReceivedEventList;
    bool HasRequestPopup = false;
    vk::RequestPopup RequestPopup;
    bool HasEndingStory = false;
    vk::EndingStoryFromChat EndingStoryFromChat;

    bool EndingStoryFromChatIsEnable() const { return HasAction && HasEndingStory; }
    // Whether this conversation's ending has been set going (it starts once).
    bool EndingStarted = false;

    // Every type but the three exit conversations (the designer's picker).
    static std::vector<vk::ConversationType> GetAllNoneFinalConversationType();
};

// An entrant's exit conversation, kept in his FinalConversationController.
struct FinalConversation {
    vk::ConversationType ConversationType = vk::ConversationType::FinalConversation;
    Ref<vk::ConversationMessageList> ConversationMessageList;

    static std::vector<vk::ConversationType> GetAllFinalConversationType();
};

// The interrogation room's conversations of one situation, played in turn from HeadIdx.
struct ConversationList {
    vk::ConversationType ConversationType = vk::ConversationType::None;
    std::vector<Ref<vk::ConversationMessageList>> ConversationMessageList;
    int HeadIdx = 0;

    void Shuffle();
};

}  // namespace vk
