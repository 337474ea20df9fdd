#pragma once
// An item-receiving interaction whose conversation depends on a task; the visit implements it.

#include "booth/EntrantInteraction.h"

namespace vk {

class GameObject;

class ItemReceivingWithConditionalConversationInteraction : public EntrantInteraction {
public:
    // Takes the item (its counter form) when it is one still wanted; otherwise nothing happens.
    virtual void ReceiveItem(GameObject* itemObj) = 0;
};

}  // namespace vk
