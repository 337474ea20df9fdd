/*
 * Registers the catalogue's plain structs and their fields with the type registry; it holds no
 * logic of its own.
 */
#include "economy/ItemsInfo.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Ids, prices and dates are all strings in the struct, so code that needs a number has to convert
// it itself.
VK_TYPE(GetItemInfoProduct, GetItemInfoProduct, id, game_id, name, description, price, code, versions,
        created_at, updated_at, coin_price, game_title);
VK_TYPE(GetItemInfoSystemRewardItem, GetItemInfoSystemRewardItem, id, game_id, reward_id, relation_type,
        relation_id, amount, version, min_coin, max_coin);
VK_TYPE(GetItemInfoSystemReward, GetItemInfoSystemReward, id, game_id, status, title, version, multi_assign,
        items);
VK_TYPE(IMEIInfo, IMEIInfo, product_name, internal_imei, external_imei);
VK_TYPE(ResultGetItemInfo, ResultGetItemInfo, products, system_rewards, imei_info, imei_type);
VK_TYPE(RootGetItemInfo, RootGetItemInfo, result, success, errors, code, total_count);

}  // namespace vk
