#pragma once
// The identity panel of the API test scene: a sample identity that the calls use in place of the device's
// own when asked, and sample sync actions for the sync call.

#include <string>
#include <vector>

#include "contracts/IFW_SyncApi.h"
#include "core/BaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

struct SampleSyncAction {
    VK_REFLECTABLE;

public:
    int action_type = 0;  // an ActionType: reward 0, progress 1, choosing 2
    bool useCurrentSystemTimeSpan = true;
    double user_creation_date = 0;
    std::string reward_name;
    int system_reward_id = 0;
    int system_reward_version = 0;
    std::string world_type, level, meta_data;
    std::string product_code;
    int id = 0;
    bool is_chosen = false;

    // The editing panel's lists and look-ups in the items catalogue.
    static std::vector<std::string> GetAllRewardsName();
    static std::vector<std::string> GetAllProductsCode();
    void RewardNameChanged();
    void ProductCodeChanged();
};

class FW_SamplePlayerInfo : public BaseSingleton<FW_SamplePlayerInfo> {
    VK_REFLECTABLE;

public:
    std::string TokenID, UDID, GameID = "4", GameVersion, DeviceModel, OSType, OSVersion, CountryName, Age,
                               Email, Gender, NotificationTokenID, Lang;
    std::vector<SampleSyncAction> SampleSyncActions;

    void GetItemsInfo();
    std::vector<SyncAction> SyncActions() const { return MapToSyncActions(SampleSyncActions); }
    static std::vector<SyncAction> MapToSyncActions(const std::vector<SampleSyncAction>& samples);
};

}  // namespace vk
