#pragma once
// A story paper that stands for a verdict (approved or denied), for one person only: handed to him it is
// given back as his verdict.

#include <string>

#include "contracts/IItemInteractable.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AlternativeVerificationDocumentItem : public Component, public IItemInteractable {
    VK_REFLECTABLE;

public:
    AlternativeVerificationDocumentItem() = default;
    AlternativeVerificationDocumentItem(const AlternativeVerificationDocumentItem&) = default;

    bool IsApproved() const { return _isApproved; }

    void Interact(GameObject* sender) override;
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::MainDocuments; }

private:
    bool _isApproved = false;
    std::string _personTag;
};

}  // namespace vk
