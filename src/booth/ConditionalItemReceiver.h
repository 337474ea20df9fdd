#pragma once
// What the desk calls of an entrant who wants items and answers with a talk that depends on a story task
// (the story's ItemReceivingWithConditionalConversationInteraction implements it).

#include "booth/EntrantInteraction.h"

namespace vk {

class GameObject;

class ConditionalItemReceiver : public EntrantInteraction {
public:
    ConditionalItemReceiver() = default;
    ConditionalItemReceiver(const ConditionalItemReceiver&) = default;
    // Takes the item (its counter form) when it is one still wanted; otherwise nothing happens.
    virtual void ReceiveItem(GameObject* itemObj) = 0;
};

}  // namespace vk
