/*
 * Holds the item catalogue in memory, filled by Take from either the cached reply or a fresh one.
 * A request runs through Init, GetContent and SendRequest and ends later in OnSuccess or OnFail;
 * _duringWork spans that stretch and turns a second Init away. OnEnable starts two routines: one
 * makes the first announcement, the other repeats Init until _itemInfoFetchedFromServer is set.
 * GetContent must come before SendRequest, because the request text travels between them in the
 * static _jsonStringCreated.
 */
#include "online/FW_GetItemsInfoApi.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE(FW_GetItemsInfoApi, Component, _getItemInfoRepeatTimeInSeconds);

namespace {
// The signal is static, so its listeners would outlive an engine reset unless they were dropped
// here. The comma expression exists to run the registration during static initialisation.
const bool kResetHook =
    (Engine::AddResetHook([] { FW_GetItemsInfoApi::OnItemInfoChanged.DisconnectAll(); }), true);
}  // namespace

void FW_GetItemsInfoApi::Awake() {
    PersistentBaseSingleton<FW_GetItemsInfoApi>::Awake();
}

void FW_GetItemsInfoApi::OnEnable() {
    // A duplicate would otherwise start a second pair of routines and its own requests.
    if (IsDuplicate()) return;
    std::string cached = FW_DatabaseManager::Read(FW_CommonConst::ITEM_INFO_NAME);
    // FW_ReadReply would refuse an empty text with a warning, so it is skipped and the lists stay
    // as they are.
    if (!cached.empty()) {
        RootGetItemInfo reply;
        // Only good replies are cached.
        if (FW_ReadReply(cached, reply, "ItemInfo cache")) Take(reply);
    }
    StartRoutine(IEOnItemInfoChanged(FirstNotificationRepeatSeconds));
    if (FW_CommonConst::ServiceConfigured()) StartRoutine(IETryToGetItemInfoRepeatedly());
}

void FW_GetItemsInfoApi::Take(const RootGetItemInfo& reply) {
    // The old lists are replaced, not merged. References from Products() and Rewards() then show
    // the new contents, but pointers or iterators to single elements become invalid.
    _products = reply.result.products;
    _rewards = reply.result.system_rewards;
    _imeiInfoList = reply.result.imei_info;
    _imeiType = reply.result.imei_type;
}

void FW_GetItemsInfoApi::Init(bool useSamplePlayerInfo) {
    if (_duringWork) {
        Log::Info("<color=red> during work ... ==> GetItemInfo </color>");
        return;
    }
    Log::Info("Init ==> GetItemsInfoApi");
    _duringWork = true;
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::GET_ITEM_INFO_API_URI);
    _useSamplePlayerInfo = useSamplePlayerInfo;
    GetContent();
    SendRequest();
}

std::string FW_GetItemsInfoApi::GetContent() {
    Log::Info("GetContent ==> GetItemsInfoApi");
    // The sample identity needs both the flag and a living instance; otherwise the device's own
    // values are sent. The braces fill the record by position, so their order must follow its
    // declaration.
    GetItemInfoSerialize request;
    if (const FW_SamplePlayerInfo* sample =
            _useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr) {
        request = {sample->UDID, sample->GameID, sample->GameVersion, sample->Lang};
    } else {
        request = {FW_PlayerPrefsMaganer::DeviceUniqueIdentifier(), FW_CommonConst::GAME_ID,
                   FW_ApiCall::GameVersion(), FW_PlayerPrefsMaganer::PlayerLanguage()};
    }
    _jsonStringCreated = FW_RequestJson(request);
    Log::Info("<color=green> Get Item Info, input: {}</color>", FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_GetItemsInfoApi::SendRequest() {
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    // No popup and a limit of 2: a failing request is sent up to three times before OnFail hears
    // of it.
    requester->SendRequest(_apiUrl, _jsonStringCreated,
                           FW_ApiCall::Bind(this, &FW_GetItemsInfoApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_GetItemsInfoApi::OnFail), false, 2);
}

void FW_GetItemsInfoApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=green> Get Item Info, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    if (!reply.empty()) ParseRequestResultJson();
    _duringWork = false;
}

void FW_GetItemsInfoApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> Get Item Info, output: {}</color>", reason);
    _duringWork = false;
}

void FW_GetItemsInfoApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> GetItemsInfoApi");
    RootGetItemInfo reply;
    // A reply that can be read but says success = false is treated as a failure too: lists, cache
    // and the fetched flag stay untouched, so the repeating routine goes on asking.
    if (FW_ReadReply(_resultJson, reply, "GetItemsInfoApi") && reply.success) {
        Take(reply);
        FW_DatabaseManager::Write(_resultJson, FW_CommonConst::ITEM_INFO_NAME);
        _itemInfoFetchedFromServer = true;
        if (OnItemInfoChanged.Count() > 0) OnItemInfoChanged.Raise();
    } else {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, true);
    }
    _duringWork = false;
}

Routine FW_GetItemsInfoApi::IEOnItemInfoChanged(float repeatTimeIfNull) {
    while (OnItemInfoChanged.Count() == 0) co_await WaitSeconds(repeatTimeIfNull);
    OnItemInfoChanged.Raise();
    co_await NextFrame();
}

Routine FW_GetItemsInfoApi::IETryToGetItemInfoRepeatedly() {
    if (FW_ApiCall::InTestApiScene()) co_return;
    while (true) {
        co_await WaitSeconds(2);
        // Checked once per round, after the short wait. With the default 62, Init runs at about 2
        // s, 66 s and 130 s, and the routine ends in the first round that finds the flag set.
        if (_itemInfoFetchedFromServer) {
            co_await NextFrame();
            co_return;
        }
        Init(_useSamplePlayerInfo);
        co_await WaitSeconds(static_cast<float>(_getItemInfoRepeatTimeInSeconds));
    }
}

}  // namespace vk
