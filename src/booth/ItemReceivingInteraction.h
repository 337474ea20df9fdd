#pragma once
// An interaction that waits for task items by name (dropped on the entrant); the visit implements it.

#include "booth/EntrantInteraction.h"

namespace vk {

class GameObject;

class ItemReceivingInteraction : public EntrantInteraction {
public:
    // Takes the item (its counter form) when it is one still wanted; otherwise nothing happens.
    virtual void ReceiveItem(GameObject* itemObj) = 0;
};

}  // namespace vk
