#pragma once
// An entrant's conversation components. ConversationController plays his own conversation of a type, with
// its deliveries, events, request dialog and story ending, or the general chat of that type when he has none;
// FinalConversationController does the same for his exit conversations (no deliveries, no dialogs).

#include <vector>

#include "contracts/IConversationController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/Conversation.h"

namespace vk {

class BaseConversationController : public Component, public IConversationController {
public:
    BaseConversationController() = default;
    BaseConversationController(const BaseConversationController&) = default;
};

class ConversationController : public BaseConversationController {
    VK_REFLECTABLE;

public:
    ConversationController() = default;
    ConversationController(const ConversationController&) = default;

    // The controller that woke last.
    static ConversationController* instance() { return _instance.Get(); }

    void StartConversation(ConversationType conversationType,
                           ConversationFinishedAction completionAction = {},
                           MessageShowedAction conversationFinishedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {}) override;
    Conversation* FindConversation(ConversationType conversationType);
    bool HasConversation(ConversationType conversationType) const override;
    bool HoldsFinalConversations() const override { return false; }

    // The deliveries, events and story ending of an entrant's own conversation at one message-shown report:
    // those at that line, or everything still owed when the conversation was cut short.
    static void CustomMessageShowedAction(bool interrupted, int idx, Conversation& conversation);

    // A message action of conversations: slides the arrest button in.
    void ShowArrestButton();

    // A player-story person's conversations, written into pooled conversation assets from the day's running
    // pool index, which it advances. A pool too small drops the rest. His exit talks go to his
    // exit-conversation component when he carries one.
    void LoadDataYS(const std::vector<PlayerStoryConversation>* conversationsData,
                    const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                    int& conversationsYSIdx) override;

    std::vector<Conversation> _conversationList;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static inline Ref<ConversationController> _instance;
};

class FinalConversationController : public BaseConversationController {
    VK_REFLECTABLE;

public:
    FinalConversationController() = default;
    FinalConversationController(const FinalConversationController&) = default;

    void StartConversation(ConversationType conversationType,
                           ConversationFinishedAction completionAction = {},
                           MessageShowedAction conversationFinishedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {}) override;
    const FinalConversation* FindFinalConversation(ConversationType conversationType) const;
    bool HasConversation(ConversationType conversationType) const override {
        return FindFinalConversation(conversationType) != nullptr;
    }
    bool HoldsFinalConversations() const override { return true; }

    // A player-story person's exit talks (the final chat and the talks on his way out), written into pooled
    // conversation assets from the day's running pool index, which it advances.
    void LoadDataYS(const std::vector<PlayerStoryConversation>* conversationsData,
                    const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                    int& conversationsYSIdx) override;

    std::vector<FinalConversation> _conversationList;
};

}  // namespace vk
