/*
 * Fetches the player's profile, one request at a time, and reports the outcome to the action given
 * to Init. Init prepares the address and the JSON and calls SendRequest; the reply then arrives in
 * OnSuccess, which passes it to ParseRequestResultJson, or in OnFail. These paths end in Finish,
 * which hands the action the reply, or null when there is no usable profile.
 */
#include "online/FW_ProfileApi.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_NewVersionManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_ProfileApi, Component);
VK_METHOD_OVERLOAD(FW_ProfileApi, Init, Init, void(bool));

void FW_ProfileApi::Init(bool useSamplePlayerInfo) {
    // An empty action will do, because Finish tests it before the call.
    Init(FinishAction{}, useSamplePlayerInfo);
}

void FW_ProfileApi::Init(FinishAction finishAction, bool useSamplePlayerInfo) {
    // A call made while another is under way is dropped, and its action is never run. A caller
    // that depends on the action can ask DuringWork first.
    if (_duringWork) {
        Log::Info("<color=red> during work ... ==> Profile </color>");
        return;
    }
    Log::Info("Init ==> Profile");
    _duringWork = true;
    _useSamplePlayerInfo = useSamplePlayerInfo;
    _finishAction = std::move(finishAction);
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::PROFILE_API_URI);
    // Must come before SendRequest, which sends the text that GetContent leaves in
    // _jsonStringCreated; the returned copy is not needed here.
    GetContent();
    SendRequest();
}

std::string FW_ProfileApi::GetContent() {
    Log::Info("GetContent ==> Profile");
    ProfileSerialize request;
    // The sample identity needs both the request for it and a panel instance. When it is asked for
    // but no panel exists, the device's own identity is sent.
    if (const FW_SamplePlayerInfo* sample =
            _useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr) {
        request.token_id = sample->TokenID;
        request.ud_id = sample->UDID;
        request.game_id = sample->GameID;
    } else {
        request.token_id = FW_PlayerPrefsMaganer::PlatformUserIDToken();
        request.ud_id = FW_PlayerPrefsMaganer::DeviceUniqueIdentifier();
        request.game_id = FW_CommonConst::GAME_ID;
    }
    _jsonStringCreated = FW_RequestJson(request);
    Log::Info("<color=green> Profile, input: {}</color>", FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_ProfileApi::SendRequest() {
    // Tested at sending time, so a forced update found shortly before still stops the request. The
    // action is told with null.
    if (FW_NewVersionManager::NewVersionState == FW_NewVersionManager::NewVersionStatus::Force) {
        Finish(nullptr);
        Log::Info("<color=red> could not send Profile request because we have FORCE UPDATE!</color>");
        return;  // stays busy: nothing of the player's is read while the update is forced
    }
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    requester->SendRequest(_apiUrl, _jsonStringCreated, FW_ApiCall::Bind(this, &FW_ProfileApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_ProfileApi::OnFail), false, 2);
}

void FW_ProfileApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=green> Profile, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    // An empty reply counts as a failure and is not parsed.
    if (reply.empty()) {
        _duringWork = false;
        Finish(nullptr);
        return;
    }
    ParseRequestResultJson();
}

void FW_ProfileApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> Profile, output: {}</color>", reason);
    _duringWork = false;
    Finish(nullptr);
}

// Returns the first reason found. The limits themselves are allowed: a balance of 0 passes and -1
// is refused; a support id of 64 characters passes and one of 65 is refused.
std::string FW_ProfileApi::RefusalOf(const Profile& profile) {
    if (profile.user_coin < 0) return fmt::format("a negative coin balance ({})", profile.user_coin);
    if (profile.support_id.size() > MaxSupportIdLength)
        return fmt::format("a support id of {} characters", profile.support_id.size());
    return {};
}

void FW_ProfileApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> Profile");
    RootObjectProfile reply;
    // Cleared before any of the outcomes below, so the action run by Finish can start a new
    // request straight away.
    _duringWork = false;
    if (!FW_ReadReply(_resultJson, reply, "Profile") || !reply.success) {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, false);
        Finish(nullptr);
        return;
    }
    if (std::string refusal = RefusalOf(reply.result.profile); !refusal.empty()) {
        Log::Error("Profile: the service sent {}; the profile is not taken", refusal);
        Finish(nullptr);
        return;
    }
    Log::Info("Profile was successfull");
    // The reply is local to this method, so the pointer holds only while the action runs; the
    // action must copy what it wants to keep.
    Finish(&reply);
}

void FW_ProfileApi::Finish(const RootObjectProfile* profile) {
    // The action is taken out of the member before it runs. It can therefore call Init again and
    // store a new action that nothing here wipes, and no action runs twice. The member is cleared
    // explicitly because a moved-from std::function has no specified content.
    FinishAction finish = std::move(_finishAction);
    _finishAction = {};
    if (finish) finish(profile);
}

}  // namespace vk
