/*
 * Registers the desk item component's fields, applies its two activation lists each time it is
 * enabled, and offers the editor the item names to pick from.
 */
#include "desk/ItemComponent.h"

#include "core/StringListContainer.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ItemComponent, Component, _mainStoryNameEditorUse, ItemName, Type, PersistentType,
        ExpirationDurationInDays, _needChangingActivation, _shouldActiveList, _shouldDeactiveList);

void ItemComponent::OnEnable() {
    if (!_needChangingActivation) return;
    // The activate list runs first, so an object named in both lists ends up switched off.
    for (auto& go : _shouldActiveList)
        if (go) go->SetActive(true);
    for (auto& go : _shouldDeactiveList)
        if (go) go->SetActive(false);
}

std::vector<std::string> ItemComponent::GetAllItemOrCollectionUniqueNames() const {
    const StringListContainer* names = StringListContainer::GetInstance();
    if (!names) return {};
    return Type == ItemType::Collection ? names->GetAllCollectionUniqueNames()
                                        : names->GetAllItemUniqueNames(_mainStoryNameEditorUse);
}

}  // namespace vk
