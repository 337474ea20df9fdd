#pragma once
// A story item a task asks the player to hand over: every item-receiving interaction of the entrant is
// offered it, the plain kind first.

#include "contracts/IItemInteractable.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace vk {

class TaskItem : public Component, public IItemInteractable {
public:
    TaskItem() = default;
    TaskItem(const TaskItem&) = default;

    void Interact(GameObject* sender) override;
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::TaskItem; }
};

}  // namespace vk
