#pragma once
// The empty fingerprint sheet: handed to the entrant, he takes it and gives his prints.

#include "contracts/IItemInteractable.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace vk {

class EmptyFingerprintItem : public Component, public IItemInteractable {
public:
    EmptyFingerprintItem() = default;
    EmptyFingerprintItem(const EmptyFingerprintItem&) = default;

    void Interact(GameObject* sender) override;
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::EmptyFingerprint; }
};

}  // namespace vk
