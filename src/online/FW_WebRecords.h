#pragma once
// The request and reply records of the web service's calls, as the service names their members. Requests
// are written in the declared order (FW_JsonRecords.h); every reply has the common envelope: `result` (the
// call's own payload), `success`, `errors`, `code`, `total_count`.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/IFW_SyncApi.h"
#include "contracts/IPlayerInventory.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// Versions.
struct ResultVersionInfo {
    VK_REFLECTABLE;

public:
    std::string version;      // dotted numbers, such as 1.4.2
    std::string update_type;  // "force", "recommended" or "empty"
};

struct RootObjectVersionInfo {
    VK_REFLECTABLE;

public:
    std::vector<ResultVersionInfo> result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

struct VersionInfoSerialize {
    VK_REFLECTABLE;

public:
    std::string game_id, game_version;
};

struct VersionInfoListSaveData {
    VK_REFLECTABLE;

public:
    std::vector<ResultVersionInfo> version_info_list;
};

// Sign-in.
struct AuthSerialize {
    VK_REFLECTABLE;

public:
    std::string token_id, ud_id, game_id, game_version, device_model, os_type, os_version, country_name, age,
        email, gender, notification_token_id, lang;
};

struct ResultAuth {
    VK_REFLECTABLE;

public:
    std::string status;
    RootObjectVersionInfo version_info;
    std::string support_id;
};

struct RootObjectAuth {
    VK_REFLECTABLE;

public:
    ResultAuth result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

// Profile.
struct ProfileSerialize {
    VK_REFLECTABLE;

public:
    std::string token_id, ud_id, game_id;
};

struct Profile {
    VK_REFLECTABLE;

public:
    std::string id, user_token_id, name, email, age, gender, notification_token_id, lang, wallet_balance,
        remember_token, created_at, updated_at, support_id;
    int user_coin = 0;  // the player's coin balance at the service
};

struct ProfileProgress {
    VK_REFLECTABLE;

public:
    std::string world_type;  // a story's name
    std::string level;       // the last level, a whole number
};

struct ResultProfileApi {
    VK_REFLECTABLE;

public:
    Profile profile;
    std::vector<nlohmann::json> memberships;    // not read by the game
    std::vector<std::string> user_decorations;  // not read by the game
    std::vector<std::string> user_products;     // the codes of the owned skins, when the service sends them
    std::vector<ProfileProgress> game_progress;
};

struct RootObjectProfile {
    VK_REFLECTABLE;

public:
    ResultProfileApi result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

// What the coin wallet takes over of a good profile reply.
WalletCloudData ToWalletCloudData(const RootObjectProfile& profile);

// Items information and the progress download.
struct GetItemInfoSerialize {
    VK_REFLECTABLE;

public:
    std::string ud_id, game_id, game_version, lang;
};

struct GameProgressGetProgressSerialize {
    VK_REFLECTABLE;

public:
    std::string ud_id, token_id, game_id, game_version, lang;
};

// Sync.
struct SyncSerialize {
    VK_REFLECTABLE;

public:
    std::string ud_id, token_id, game_id, game_version, lang;
    std::vector<SyncAction> actions;
};

struct ResultSync {
    VK_REFLECTABLE;
};

struct ResultWarnings {
    VK_REFLECTABLE;

public:
    std::vector<std::string> order, progress, choose_product, reward;
};

struct RootSync {
    VK_REFLECTABLE;

public:
    ResultSync result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
    ResultWarnings warnings;
};

// The developers' test calls: system rewards and the coin purchase of an inventory item.
struct GetSystemRewardSerialize {
    VK_REFLECTABLE;

public:
    std::string token_id, game_id, ud_id;
};

struct GetSystemRewardsItem {
    VK_REFLECTABLE;

public:
    std::string id, game_id, reward_id, relation_type, relation_id, amount, version;
};

struct ResultGetSystemRewards {
    VK_REFLECTABLE;

public:
    std::string id, game_id, status, title, version;
    std::vector<GetSystemRewardsItem> items;
};

struct RootGetSystemRewards {
    VK_REFLECTABLE;

public:
    std::vector<ResultGetSystemRewards> result;
    bool success = false;
    std::vector<std::string> errors;
    int code = 0;
    int total_count = 0;
};

struct CheckoutInventoryCreditPurchaseSerialize {
    VK_REFLECTABLE;

public:
    std::string token_id, ud_id, game_id, type, method;
    int coin = 0;
    std::string inventory_code, inventory_type, device_model, os_type, os_version, country_name, game_version;
};

struct ResultCheckoutInventoryCreditPurchase {
    VK_REFLECTABLE;

public:
    std::string user_token, ud_id;
    int wallet = 0;  // the coin balance at the service after the purchase
};

struct RootObjectCheckoutInventoryCreditPurchase {
    VK_REFLECTABLE;

public:
    bool success = false;
    std::string status;
    int game_id = 0;
    bool error = false;
    ResultCheckoutInventoryCreditPurchase result;
    std::string message;
    int code = 0;
};

// The country lookup.
struct ResultGetCountryDetails {
    VK_REFLECTABLE;

public:
    std::string status, country, countryCode, region, regionName, city, zip;
    double lat = 0, lon = 0;
    std::string timezone, isp, org, query;
};

struct RootObjectGetCountryDetails {
    VK_REFLECTABLE;

public:
    ResultGetCountryDetails result;
    bool success = false;
};

// The sync queue's cache: the actions waiting for a report. It never holds a credential.
struct CachedSyncData {
    VK_REFLECTABLE;

public:
    std::vector<SyncAction> actions;
};

}  // namespace vk
