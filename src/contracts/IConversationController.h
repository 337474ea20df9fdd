#pragma once
// What the booth asks of an entrant's conversation components (the story's ConversationController and
// FinalConversationController implement it): play the entrant's own conversation of a type, or the general
// chat of that type when he has none. An entrant carries at most one of each kind; HoldsFinalConversations
// tells them apart.

#include <string>
#include <vector>

#include "contracts/IConversationSystem.h"
#include "engine/object/Ref.h"

namespace vk {

class ConversationMessageList;

// A conversation of a player-story person, as the day manager hands it over from the story file.
struct PlayerStoryConversation {
    struct Line {
        std::string Text;
        bool ByEntrant = false;  // else the inspector's
    };
    vk::ConversationType ConversationType = vk::ConversationType::None;
    std::vector<Line> Messages;
};

class IConversationController {
public:
    virtual ~IConversationController() = default;

    // completionAction is called once when the conversation ends, is cut off or cannot be played.
    virtual void StartConversation(ConversationType conversationType,
                                   ConversationFinishedAction completionAction = {},
                                   MessageShowedAction conversationFinishedAction = {},
                                   OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                                   ConversationArgs args = {}) = 0;
    // Whether the entrant has a conversation of his own of that type (a final one, for the exit controller).
    virtual bool HasConversation(ConversationType conversationType) const = 0;
    // True for the component of the entrant's exit conversations.
    virtual bool HoldsFinalConversations() const = 0;

    // A player-story person's conversations, written into the day's pool of conversation assets from the
    // running pool index, which it advances; each component takes the ones it plays.
    virtual void LoadDataYS(const std::vector<PlayerStoryConversation>* conversations,
                            const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                            int& conversationsYSIdx) {
        (void)conversations, (void)conversationsYS, (void)conversationsYSIdx;
    }
};

}  // namespace vk
