#pragma once
// The web service's constants: the paths of its calls (each address is the base address followed by the
// path), the game's id at the service and the names of the client's cache files. The base address is the
// build setting "webservice/base_url" (GameConfig), empty in the shipped game: then nothing is sent.

#include <string>

namespace vk {

struct FW_CommonConst {
    static constexpr const char* BaseUrlSetting = "webservice/base_url";

    static constexpr const char* SIGNIN_API_URI = "/core/api/auth/sign-in";
    static constexpr const char* PROFILE_API_URI = "/core/api/user/profile";
    static constexpr const char* CHECKOUT_API_URI = "/core/api/auth/check-out";
    static constexpr const char* GET_ITEM_INFO_API_URI = "/core/api/merge/get-items-info";
    static constexpr const char* GAME_PROGRESS_GET_PROGRESS_API_URI = "/core/api/game-progress/get-progress";
    static constexpr const char* GAME_PROGRESS_SET_PROGRESS_API_URI = "/core/api/game-progress/set-progress";
    static constexpr const char* SYNC_API_URI = "/core/api/sync";
    static constexpr const char* REWARDS_API_URI = "/core/api/reward";
    static constexpr const char* GET_DAY_API_URI = "/core/api/reward/get-day";
    static constexpr const char* GET_SYSTEM_REWARDS_API_URI = "/core/api/reward/get-system-rewards";
    static constexpr const char* PRODUCT_SET_CHOSEN_API_URI = "/core/api/product/set-chosen";
    static constexpr const char* CountryDetails_API_URI = "/core/api/util/get-country";
    static constexpr const char* PRODUCTS_API_URI = "/api/game/v1/products";
    static constexpr const char* PROGRESS_API_URI = "/api/game/v1/progress";
    static constexpr const char* CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI =
        "/api/game/v1/checkout/inventory/credit-purchase";
    static constexpr const char* GAME_ID = "4";
    static constexpr const char* CACHED_SYNC_DATA_NAME = "CachedSyncData";
    static constexpr const char* ITEM_INFO_NAME = "ItemInfo";
    static constexpr const char* VERSION_INFO_LIST = "VersionInfoList";
    static constexpr const char* Test_API_SCENE_NAME = "TestAPI";

    // The configured base address without a trailing '/'; empty when no service is configured.
    static std::string BaseUrl();
    static bool ServiceConfigured() { return !BaseUrl().empty(); }
    // The base address followed by the path.
    static std::string Url(const char* path) { return BaseUrl() + path; }
    // The run's address given on the command line (--web-service); it wins over the setting. Empty: the
    // setting holds.
    static void SetRunBaseUrl(std::string url);
};

}  // namespace vk
