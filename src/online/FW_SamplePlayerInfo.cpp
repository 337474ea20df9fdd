/*
 * Serves the test panel with sample data for the service calls. The catalogue helpers list reward
 * titles and product codes, and the two "Changed" methods copy the numbers of the chosen entry
 * into a sample action. MapToSyncActions then turns the edited samples into the actions of the
 * sync call, each with just the fields its kind uses.
 */
#include "online/FW_SamplePlayerInfo.h"

#include <charconv>

#include "core/SceneService.h"
#include "economy/ItemsInfo.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_GetItemsInfoApi.h"
#include "online/FW_Utils.h"

namespace vk {

VK_TYPE(SampleSyncAction, SampleSyncAction, action_type, useCurrentSystemTimeSpan, user_creation_date,
        reward_name, system_reward_id, system_reward_version, world_type, level, meta_data, product_code, id,
        is_chosen);
VK_TYPE(FW_SamplePlayerInfo, Component, TokenID, UDID, GameID, GameVersion, DeviceModel, OSType, OSVersion,
        CountryName, Age, Email, Gender, NotificationTokenID, Lang, SampleSyncActions);
VK_METHODS(FW_SamplePlayerInfo, GetItemsInfo);

namespace {
// Accepts the text only if all of it is one whole number that fits an int: "12" gives 12, while
// "12a", " 7", an empty text and "3000000000" give 0. A result of 0 can thus mean either a real
// zero or an unreadable text.
int WholeNumber(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? value : 0;
}
}  // namespace

// The titles offered here are what RewardNameChanged later compares with reward_name. Without a
// catalogue in the scene the list is empty.
std::vector<std::string> SampleSyncAction::GetAllRewardsName() {
    std::vector<std::string> names;
    if (IItemsInfo* info = FindSceneService<IItemsInfo>())
        for (const auto& reward : info->Rewards()) names.push_back(reward.title);
    return names;
}

std::vector<std::string> SampleSyncAction::GetAllProductsCode() {
    std::vector<std::string> codes;
    if (IItemsInfo* info = FindSceneService<IItemsInfo>())
        for (const auto& product : info->Products()) codes.push_back(product.code);
    return codes;
}

// Takes the id and version of the first reward whose title equals reward_name. If none matches, or
// the scene has no catalogue, the earlier numbers stay.
void SampleSyncAction::RewardNameChanged() {
    Log::Info("RewardNameChanged");
    IItemsInfo* info = FindSceneService<IItemsInfo>();
    if (!info) return;
    for (const auto& reward : info->Rewards()) {
        if (reward.title != reward_name) continue;
        system_reward_id = WholeNumber(reward.id);
        system_reward_version = WholeNumber(reward.version);
        return;
    }
}

// The same look-up by product code. It fills id, which MapToSyncActions sends for the choosing
// kind alone.
void SampleSyncAction::ProductCodeChanged() {
    Log::Info("ProductNameChanged");
    IItemsInfo* info = FindSceneService<IItemsInfo>();
    if (!info) return;
    for (const auto& product : info->Products()) {
        if (product.code != product_code) continue;
        id = WholeNumber(product.id);
        return;
    }
}

void FW_SamplePlayerInfo::GetItemsInfo() {
    if (FW_GetItemsInfoApi* api = FW_GetItemsInfoApi::GetInstance()) api->Init(true);
}

// Fields that do not belong to a sample's kind keep the defaults of SyncAction, even if the sample
// has values for them.
std::vector<SyncAction> FW_SamplePlayerInfo::MapToSyncActions(const std::vector<SampleSyncAction>& samples) {
    std::vector<SyncAction> actions;
    for (const SampleSyncAction& sample : samples) {
        SyncAction action;
        switch (sample.action_type) {
            case 0:
                action.action_type = "reward";
                action.system_reward_id = sample.system_reward_id;
                action.system_reward_version = sample.system_reward_version;
                break;
            case 1:
                action.action_type = "progress";
                action.world_type = sample.world_type;
                action.level = sample.level;
                action.meta_data = sample.meta_data;
                break;
            case 2:
                action.action_type = "choosing";
                action.id = sample.id;
                action.is_chosen = sample.is_chosen;
                break;
            default:
                // This continues the for loop, not the switch: a sample with an unknown kind such
                // as 3 is left out, so the result can be shorter than the input.
                continue;
        }
        // Set after the switch because all three kinds carry a date. The current time is read
        // while mapping, not while editing, so mapping the same samples later gives later dates.
        action.user_creation_date = sample.useCurrentSystemTimeSpan ? FW_Utils::GetCurrentSystemTimeSpan()
                                                                    : sample.user_creation_date;
        actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace vk
