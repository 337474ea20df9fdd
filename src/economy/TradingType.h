#pragma once
// What a collection inventory lets its owner do in a trade, and whose inventory it is.

namespace vk {

enum class TradingType : int { None = -1, OnlyPurchase = 0, OnlySell = 1, PurchaseAndSell = 2 };
enum class TraderType : int { None = -1, Player = 0, Entrant = 1 };

}  // namespace vk
