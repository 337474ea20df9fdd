#pragma once
// Starts conversations by itself: a random one of its list at random intervals, without end (chatter in a
// scene). When its time comes while another conversation plays, it waits until that one has ended.
// StopConversation stops its own timing only; a conversation already playing goes on.

#include <vector>

#include "contracts/ConversationMessageList.h"
#include "core/FloatRange.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BaseConversationTrigger : public Component {
public:
    virtual void StartConversation() = 0;
    virtual void StopConversation() = 0;
};

class RandomConversationTrigger : public BaseConversationTrigger {
    VK_REFLECTABLE;

public:
    RandomConversationTrigger() = default;
    RandomConversationTrigger(const RandomConversationTrigger&) = default;

    void StartConversation() override;
    void StopConversation() override;

    bool _onAwake = false;
    FloatRange _delayRange;
    std::vector<Ref<ConversationMessageList>> _conversations;

protected:
    void OnEnable() override;

private:
    Routine IEStartConversations();
};

}  // namespace vk
