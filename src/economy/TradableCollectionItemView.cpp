/*
 * Fills one trade card from an inventory slot and hands a click back to whoever rendered it.
 * Render keeps its own copy of the slot, the side and the callback. UpdateItemCount changes the
 * count in that copy as well as on screen, so a later click reports the current number.
 */
#include "economy/TradableCollectionItemView.h"

#include "economy/MenuCards.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void TradableCollectionItemView::Render(const CollectionItemSlot& itemSlot, ::vk::TraderType traderType,
                                        TradeCallback onTradeCallback, bool hasTradeButton) {
    _slot = itemSlot;
    _traderType = traderType;
    _onTrade = std::move(onTradeCallback);
    // A slot without item data still renders: empty texts and icon, price 0 and the not-tradable
    // colour.
    const CollectionItemData* item = itemSlot.Data.Get();
    // The trade panel finds its cards by this name when an inventory changes, so it has to stay
    // equal to the item's name.
    _itemName = item ? item->ItemName() : std::string();
    if (Image* background = _background.Get())
        background->SetColor(item && item->IsTradable() ? _tradableColor : _notTradableColor);
    if (UIText* name = _nameText.Get()) name->SetText(_itemName);
    if (UIText* description = _descriptionText.Get()) description->SetText(item ? item->Description() : "");
    if (Image* icon = _icon.Get())
        icon->sprite = item && item->Icon() ? item->Icon()->reference : std::string();
    // Stays 0 for a side that is neither the trader nor the player.
    int price = 0;
    if (item && traderType == ::vk::TraderType::Entrant) price = item->PurchasePrice();
    if (item && traderType == ::vk::TraderType::Player) price = item->SellingPrice();
    if (UIText* priceText = _priceText.Get()) priceText->SetText(std::to_string(price));
    UpdateItemCount(itemSlot.Count);
    if (GameObject* button = _tradeButton.Get()) button->SetActive(hasTradeButton);
    if (UIText* label = _tradeButtonLabel.Get()) label->SetText(cards::GeneralText(TradeLabelKey));
}

void TradableCollectionItemView::UpdateItemCount(int itemCount) {
    _slot.Count = itemCount;
    if (UIText* count = _countText.Get()) count->SetText(std::to_string(itemCount));
}

void TradableCollectionItemView::TradeBtnClicked() {
    // A card rendered with an empty callback ignores the click.
    if (_onTrade) _onTrade.Value()(this, TradeEventArgs{_slot, _traderType});
}

VK_TYPE(TradableCollectionItemView, Component, _background, _tradableColor, _notTradableColor, _nameText,
        _priceText, _descriptionText, _icon, _countText, _tradeButton, _tradeButtonLabel);
VK_METHODS(TradableCollectionItemView, TradeBtnClicked);

}  // namespace vk
