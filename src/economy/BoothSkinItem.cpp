/*
 * Carries out the side effects of choosing a skin and of owning a whole theme, and registers the
 * wallet records and their saved forms for reflection.
 */
#include "economy/BoothSkinItem.h"

#include "economy/PlayerInventory.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The flag is stored before the wallet is told, so the wallet already sees this item as chosen.
void BoothSkinItem::SetChoosed(bool value) {
    _choosed = value;
    if (!value) return;
    PlayerInventory* wallet = _wallet ? _wallet : PlayerInventory::GetInstance();
    if (wallet) wallet->OnItemChoosed(*this);
}

// Sets the items' flags once; an item added to the group later is not marked.
void BoothSkinItemGroup::SetAllItemsIsPurchased(bool value) {
    _allItemsIsPurchased = value;
    if (!value) return;
    for (BoothSkinItem& item : BoothSkinItems) item.Purchased = true;
}

VK_TYPE(BoothSkinItem, BoothSkinItem, _choosed, Skin, SkinType, Purchased);
VK_TYPE(BoothSkinItemGroup, BoothSkinItemGroup, _allItemsIsPurchased, Theme, ThemeData, BoothSkinItems);
VK_TYPE(SavedObjectReference, SavedObjectReference, instanceID);
VK_TYPE(BoothSkinItemSaveData, BoothSkinItemSaveData, _choosed, Skin, SkinType, Purchased);
VK_TYPE(BoothSkinItemGroupSaveData, BoothSkinItemGroupSaveData, _allItemsIsPurchased, Theme, ThemeData,
        BoothSkinItems);

}  // namespace vk
