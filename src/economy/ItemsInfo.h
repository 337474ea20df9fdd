#pragma once
// The web service's catalogue for this game as the coin wallet reads it: booth-skin products and the system
// rewards (the first-open reward, the day reward, ...). The online items-information service implements
// IItemsInfo; the game also ships the catalogue in its cached reply form ("data/economy/ItemInfo"), which
// stands in while the service has none, so rewards work on a fresh install.

#include <string>
#include <vector>

namespace vk {

// Whether a change is reported to the service at once or kept for a later report.
enum class CacheOrSend : int { Send = 0, Cache = 1 };

struct GetItemInfoProduct {
    std::string id, game_id, name, description, price, code, versions, created_at, updated_at, coin_price,
        game_title;
};

struct GetItemInfoSystemRewardItem {
    std::string id, game_id, reward_id, relation_type, relation_id, amount, version, min_coin, max_coin;
};

struct GetItemInfoSystemReward {
    std::string id, game_id, status, title, version, multi_assign;
    std::vector<GetItemInfoSystemRewardItem> items;
};

struct IMEIInfo {
    std::string product_name, internal_imei, external_imei;
};

struct ResultGetItemInfo {
    std::vector<GetItemInfoProduct> products;
    std::vector<GetItemInfoSystemReward> system_rewards;
    std::vector<IMEIInfo> imei_info;
    int imei_type = 0;
};

// The service's reply envelope, as it is cached.
struct RootGetItemInfo {
    ResultGetItemInfo result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

class IItemsInfo {
public:
    virtual ~IItemsInfo() = default;

    virtual const std::vector<GetItemInfoProduct>& Products() const = 0;
    virtual const std::vector<GetItemInfoSystemReward>& Rewards() const = 0;
};

}  // namespace vk
