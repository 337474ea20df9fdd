#pragma once
// One card of the trade panel or of the player's read-only list: the piece's name, price (the purchase price
// on the trader's side, the selling price on the player's), count, icon and description, a background in the
// tradable or the not-tradable colour, and a trade button that reports the card's slot and side.

#include <functional>
#include <string>

#include "economy/CollectionItemSlot.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace vk {

class TradableCollectionItemView : public Component {
public:
    using TradeCallback = std::function<void(TradableCollectionItemView*, const TradeEventArgs&)>;
    static constexpr const char* TradeLabelKey = "TRADE";

    void Render(const CollectionItemSlot& itemSlot, ::vk::TraderType traderType,
                TradeCallback onTradeCallback, bool hasTradeButton);
    void UpdateItemCount(int itemCount);
    // The trade button's handler.
    void TradeBtnClicked();

    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string name) { _itemName = std::move(name); }
    ::vk::TraderType TraderType() const { return _traderType; }
    void SetTraderType(::vk::TraderType type) { _traderType = type; }
    const CollectionItemSlot& Slot() const { return _slot; }

    Ref<Image> _background;
    Color _tradableColor{0.93f, 0.89f, 0.78f, 1};
    Color _notTradableColor{0.6f, 0.6f, 0.6f, 1};
    Ref<UIText> _nameText;
    Ref<UIText> _priceText;
    Ref<UIText> _descriptionText;
    Ref<Image> _icon;
    Ref<UIText> _countText;
    Ref<GameObject> _tradeButton;
    Ref<UIText> _tradeButtonLabel;

private:
    RunTime<std::string> _itemName;
    RunTime<::vk::TraderType, ::vk::TraderType::None> _traderType;
    RunTime<CollectionItemSlot> _slot;
    RunTime<TradeCallback> _onTrade;
};

}  // namespace vk
