#pragma once
// What a desk item does when the player drops it on the entrant. Each kind sits on the counter form of its
// item and hands the item to one of the entrant's interactions.

#include "contracts/ItemType.h"

namespace vk {

class Component;
class GameObject;

class IItemInteractable {
public:
    virtual ~IItemInteractable() = default;
    // `sender` is the entrant's root object.
    virtual void Interact(GameObject* sender) = 0;
    virtual Component* GetObject() = 0;
    virtual ItemType GetItemType() const = 0;
};

}  // namespace vk
