/*
 * Turns a profile reply into the form the coin wallet takes and registers the request, reply and
 * cache records with the type registry. Each registration lists its fields by hand, apart from the
 * struct's declaration, so a field added to a struct must be added here as well to be registered.
 */
#include "online/FW_WebRecords.h"

#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Copies just the coins, the products and the progress; the rest of the profile, wallet_balance
// included, does not reach the wallet. The progress keeps its order, one entry for each one
// received, with no merging of repeated world types.
WalletCloudData ToWalletCloudData(const RootObjectProfile& profile) {
    WalletCloudData data;
    data.user_coin = profile.result.profile.user_coin;
    data.user_products = profile.result.user_products;
    for (const ProfileProgress& progress : profile.result.game_progress)
        data.game_progress.push_back({progress.world_type, progress.level});
    return data;
}

// FW_SyncApi puts the same record into its requests and into its cache, so a change to these
// fields concerns both.
VK_TYPE(SyncAction, SyncAction, action_types, action_type, user_creation_date, type, system_reward_id,
        system_reward_version, amount, platform_type, world_type, level, meta_data, id, is_chosen, target_id,
        cash_type);
VK_TYPE(ResultVersionInfo, ResultVersionInfo, version, update_type);
VK_TYPE(RootObjectVersionInfo, RootObjectVersionInfo, result, success, errors, code, total_count);
VK_TYPE(VersionInfoSerialize, VersionInfoSerialize, game_id, game_version);
// Wraps the list that FW_VersionInfo stores, so the saved text has a named member at its root.
VK_TYPE(VersionInfoListSaveData, VersionInfoListSaveData, version_info_list);
VK_TYPE(AuthSerialize, AuthSerialize, token_id, ud_id, game_id, game_version, device_model, os_type,
        os_version, country_name, age, email, gender, notification_token_id, lang);
VK_TYPE(ResultAuth, ResultAuth, status, version_info, support_id);
VK_TYPE(RootObjectAuth, RootObjectAuth, result, success, errors, code, total_count);
VK_TYPE(ProfileSerialize, ProfileSerialize, token_id, ud_id, game_id);
VK_TYPE(Profile, Profile, id, user_token_id, name, email, age, gender, notification_token_id, lang,
        wallet_balance, remember_token, created_at, updated_at, support_id, user_coin);
VK_TYPE(ProfileProgress, ProfileProgress, world_type, level);
VK_TYPE(ResultProfileApi, ResultProfileApi, profile, memberships, user_decorations, user_products,
        game_progress);
VK_TYPE(RootObjectProfile, RootObjectProfile, result, success, errors, code, total_count);
VK_TYPE(GetItemInfoSerialize, GetItemInfoSerialize, ud_id, game_id, game_version, lang);
VK_TYPE(GameProgressGetProgressSerialize, GameProgressGetProgressSerialize, ud_id, token_id, game_id,
        game_version, lang);
// FW_SyncApi fills only the head fields of this record and sets "actions" itself in the finished
// request object.
VK_TYPE(SyncSerialize, SyncSerialize, ud_id, token_id, game_id, game_version, lang, actions);
// The record has no fields to list; the outcome of a sync is read from the success, code, errors
// and warnings of RootSync.
VK_TYPE_NO_FIELDS(ResultSync, ResultSync);
VK_TYPE(ResultWarnings, ResultWarnings, order, progress, choose_product, reward);
VK_TYPE(RootSync, RootSync, result, success, errors, code, total_count, warnings);
VK_TYPE(CachedSyncData, CachedSyncData, actions);
VK_TYPE(GetSystemRewardSerialize, GetSystemRewardSerialize, token_id, game_id, ud_id);
VK_TYPE(GetSystemRewardsItem, GetSystemRewardsItem, id, game_id, reward_id, relation_type, relation_id,
        amount, version);
VK_TYPE(ResultGetSystemRewards, ResultGetSystemRewards, id, game_id, status, title, version, items);
VK_TYPE(RootGetSystemRewards, RootGetSystemRewards, result, success, errors, code, total_count);
VK_TYPE(CheckoutInventoryCreditPurchaseSerialize, CheckoutInventoryCreditPurchaseSerialize, token_id, ud_id,
        game_id, type, method, coin, inventory_code, inventory_type, device_model, os_type, os_version,
        country_name, game_version);
VK_TYPE(ResultCheckoutInventoryCreditPurchase, ResultCheckoutInventoryCreditPurchase, user_token, ud_id,
        wallet);
// Unlike the other reply roots this one lists a single error plus status and message, and no
// total_count, so code written for the common shape does not fit it.
VK_TYPE(RootObjectCheckoutInventoryCreditPurchase, RootObjectCheckoutInventoryCreditPurchase, success, status,
        game_id, error, result, message, code);
VK_TYPE(ResultGetCountryDetails, ResultGetCountryDetails, status, country, countryCode, region, regionName,
        city, zip, lat, lon, timezone, isp, org, query);
// Just the result and success are registered, so a failed reply offers no code or error list to
// log.
VK_TYPE(RootObjectGetCountryDetails, RootObjectGetCountryDetails, result, success);
VK_TYPE(ResultGameProgressGetProgress, ResultGameProgressGetProgress, id, user_id, game_id, world_type, level,
        meta_data, user_creation_date, creation_date);
VK_TYPE(RootGameProgressGetProgress, RootGameProgressGetProgress, result, success, errors, code, total_count);

}  // namespace vk
