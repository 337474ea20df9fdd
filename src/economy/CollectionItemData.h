#pragma once
// One tradable collection item: its name (its identity everywhere), description, icon, whether it may be
// traded, and its prices: what the player gets when he sells it and what he pays when he buys it.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"

namespace vk {

class CollectionItemData : public Asset {
    VK_REFLECTABLE;

public:
    const std::string& ItemName() const { return _itemName; }
    const std::string& Description() const { return _description; }
    const Sprite* Icon() const { return _icon.Get(); }
    bool IsTradable() const { return _isTradable; }
    int SellingPrice() const { return _sellingPrice; }
    int PurchasePrice() const { return _purchasePrice; }

private:
    std::string _itemName;
    std::string _description;
    Ref<Sprite> _icon;
    bool _isTradable = true;
    int _sellingPrice = 0;
    int _purchasePrice = 0;
};

}  // namespace vk
