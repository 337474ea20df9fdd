#pragma once
// The wallet's records of the booth skins: one item per skin (owned, chosen) and one group per theme (owned
// as a whole), and their saved forms. A saved item finds its definition again by its SkinType; the saved
// object references ("instanceID") are valid only in the run that wrote them and are never read.

#include <vector>

#include "economy/BoothSkin.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PlayerInventory;

class BoothSkinItem {
    VK_REFLECTABLE;

public:
    bool Choosed() const { return _choosed; }
    // Choosing also updates the wallet's stamp look and unchooses the wallet's other skins of the same
    // object; unchoosing changes nothing else.
    void SetChoosed(bool value);
    // Without the effects above.
    void SetChoosedDirectly(bool value) { _choosed = value; }
    void SetWallet(PlayerInventory* wallet) { _wallet = wallet; }

    Ref<BoothSkin> Skin;
    BoothSkinType SkinType = BoothSkinType::Def_RightDeskBG;
    bool Purchased = false;

private:
    bool _choosed = false;
    PlayerInventory* _wallet = nullptr;  // not owned; the wallet sets it, else the wallet's instance is used
};

class BoothSkinItemGroup {
    VK_REFLECTABLE;

public:
    bool AllItemsIsPurchased() const { return _allItemsIsPurchased; }
    // Owning the whole theme also owns every item of it; clearing it only clears the flag.
    void SetAllItemsIsPurchased(bool value);

    BoothSkinTheme Theme = BoothSkinTheme::Default;
    Ref<BoothThemeData> ThemeData;
    std::vector<BoothSkinItem> BoothSkinItems;

private:
    bool _allItemsIsPurchased = false;
};

// Saved forms, member for member in the saved order.
struct SavedObjectReference {
    int instanceID = 0;
};
struct BoothSkinItemSaveData {
    bool _choosed = false;
    SavedObjectReference Skin;
    int SkinType = 0;
    bool Purchased = false;
};
struct BoothSkinItemGroupSaveData {
    bool _allItemsIsPurchased = false;
    int Theme = 0;
    SavedObjectReference ThemeData;
    std::vector<BoothSkinItemSaveData> BoothSkinItems;
};
struct PlayerInventorySaveData {
    int CoinValue = 0;
    std::vector<BoothSkinItemGroupSaveData> BoothSkinItemGroups;
};

}  // namespace vk
