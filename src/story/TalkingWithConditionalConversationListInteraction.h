#pragma once
// The entrant whose talk is the first of a list of conditional conversations that decides: an entry whose
// condition holds plays its true conversation, one that fails plays its false conversation when it has
// one, else the walk goes on. The chosen record plays with its own deliveries and request dialog; the visit
// goes on when it ends. With no deciding entry, or no conversation component beside it, the talk ends at
// once (logged), so the visit never waits for it.

#include <vector>

#include "booth/EntrantInteraction.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/IBaseCondition.h"
#include "story/Conversation.h"

namespace vk {

struct ConditionalConversation {
    Ref<IBaseCondition> Condition;
    Conversation TrueConditionChat;
    bool HasFalseChat = false;
    Conversation FalseConditionChat;
};

class TalkingWithConditionalConversationListInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TalkingWithConditionalConversationListInteraction() = default;
    TalkingWithConditionalConversationListInteraction(
        const TalkingWithConditionalConversationListInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;

    // The entry that decided at the last start (-1: none), and whether its condition held.
    int DecidedEntry() const { return _decided; }
    bool DecidedTrue() const { return _decidedTrue; }

private:
    std::vector<ConditionalConversation> _conditionalConversations;

    int _decided = -1;
    bool _decidedTrue = false;
    bool _finished = false;
};

}  // namespace vk
