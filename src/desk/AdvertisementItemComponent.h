#pragma once
// An advertisement card on the desk: an item whose target work field and sex (each only when its flag is set)
// the advertisement task reads; handed to the entrant it goes to his card receiver.

#include "contracts/IItemInteractable.h"
#include "desk/ItemComponent.h"
#include "engine/reflect/Reflectable.h"
#include "papers/EntrantEnums.h"

namespace vk {

class AdvertisementItemComponent : public ItemComponent, public IItemInteractable {
    VK_REFLECTABLE;

public:
    AdvertisementItemComponent() = default;
    AdvertisementItemComponent(const AdvertisementItemComponent&) = default;

    ::vk::WorkField WorkField() const { return _workField; }
    bool HasWorkField() const { return _hasWorkField; }
    ::vk::Sex Sex() const { return _sex; }
    bool HasSex() const { return _hasSex; }

    void Interact(GameObject* sender) override;
    Component* GetObject() override { return this; }
    ItemType GetItemType() const override { return ItemType::AdvertisementCard; }

private:
    ::vk::WorkField _workField = ::vk::WorkField::None;
    bool _hasWorkField = false;
    ::vk::Sex _sex = ::vk::Sex::None;
    bool _hasSex = false;
};

}  // namespace vk
