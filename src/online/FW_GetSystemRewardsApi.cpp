/*
 * Fetches the system rewards and keeps the good reply as raw text in the products cache. Init
 * builds and sends the request, OnSuccess stores the text, and ParseRequestResultJson checks it,
 * writes the file and sets _gotProducts. Once that flag is set, Init passes the cached text
 * through the same parser instead of sending.
 */
#include "online/FW_GetSystemRewardsApi.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_ProductsCacheCall.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_GetSystemRewardsApi, Component);
VK_METHODS(FW_GetSystemRewardsApi, Init);

void FW_GetSystemRewardsApi::Start() {
    // The cache file is shared, so a duplicate must not clear what the remaining instance uses.
    if (!IsDuplicate()) FW_ProductsCache::ClearInTestScene();
}

void FW_GetSystemRewardsApi::Init(bool useSamplePlayerInfo) {
    if (_gotProducts) {
        _resultJson = FW_ProductsCache::ReadCached();
        ParseRequestResultJson();
        return;
    }
    Log::Info("Init ==> GetSystemRewards");
    _useSamplePlayerInfo = useSamplePlayerInfo;
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::GET_SYSTEM_REWARDS_API_URI);
    // GetContent reads _useSamplePlayerInfo, so the flag has to be set before this call.
    GetContent();
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    // The popup is allowed and the try limit keeps its default of 0: the first failure goes
    // straight to the popup, or to OnFail when no popup is wired.
    requester->SendRequest(_apiUrl, _jsonStringCreated,
                           FW_ApiCall::Bind(this, &FW_GetSystemRewardsApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_GetSystemRewardsApi::OnFail), true);
}

std::string FW_GetSystemRewardsApi::GetContent() {
    Log::Info("GetContent ==> GetSystemRewards");
    GetSystemRewardSerialize request;
    // Without a sample instance the device's values are used even when the sample was asked for.
    // Both brace lists are positional: token, game, device.
    if (const FW_SamplePlayerInfo* sample =
            _useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr) {
        request = {sample->TokenID, sample->GameID, sample->UDID};
    } else {
        request = {FW_PlayerPrefsMaganer::PlatformUserIDToken(), FW_CommonConst::GAME_ID,
                   FW_PlayerPrefsMaganer::DeviceUniqueIdentifier()};
    }
    _jsonStringCreated = FW_RequestJson(request);
    // The request carries the user's token, so the log gets the masked text.
    Log::Info("<color=green>{}</color>", FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_GetSystemRewardsApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=orange> GetSystemRewards, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    if (!_resultJson.empty()) ParseRequestResultJson();
}

void FW_GetSystemRewardsApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> GetSystemRewards, output: {}</color>", reason);
}

void FW_GetSystemRewardsApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> GetSystemRewards");
    RootGetSystemRewards reply;
    // When the text cannot be read at all, code and errors still hold the record's defaults in the
    // failure log. _gotProducts is not set here, so after a failed request the next Init sends
    // again.
    if (!FW_ReadReply(_resultJson, reply, "GetSystemRewards") || !reply.success) {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, false);
        return;
    }
    FW_DatabaseManager::Write(_resultJson, FW_ProductsCache::FileName);
    _gotProducts = true;
}

}  // namespace vk
