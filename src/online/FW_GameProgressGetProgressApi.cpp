/*
 * Downloads the saved progress and passes it to the one callback given to Init. Init marks the
 * call busy, stores the callback, has GetContent build the body and lets SendRequest hand it to
 * the web requester. The answer returns through OnSuccess or OnFail, and both lead to OnReply,
 * which clears the busy mark and gives the callback the parsed record or null.
 */
#include "online/FW_GameProgressGetProgressApi.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_NewVersionManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_GameProgressGetProgressApi, Component);
// The API test scene's button: a download whose reply is only logged.
VK_METHOD_ADAPTER(FW_GameProgressGetProgressApi, Init,
                  [](FW_GameProgressGetProgressApi& self) { self.Init({}); });

void FW_GameProgressGetProgressApi::Init(FinishAction finishAction) {
    // A call made while another is pending is dropped together with its callback, which is never
    // run.
    if (_duringWork) {
        Log::Info("<color=red> during work ... ==> GameProgressGetProgress </color>");
        return;
    }
    Log::Info("Init ==> GameProgressGetProgress");
    _duringWork = true;
    _finishAction = std::move(finishAction);
    // The returned text is ignored: GetContent leaves the body in the static _jsonStringCreated
    // and SendRequest reads it there, so the two calls must stay in this order.
    GetContent();
    SendRequest();
}

std::string FW_GameProgressGetProgressApi::GetContent() {
    Log::Info("GetContent ==> GameProgressGetProgress");
    // The values are matched to the record by position, so a change in the order of its members
    // has to be repeated here.
    GameProgressGetProgressSerialize request{
        FW_PlayerPrefsMaganer::DeviceUniqueIdentifier(), FW_PlayerPrefsMaganer::PlatformUserIDToken(),
        FW_CommonConst::GAME_ID, FW_ApiCall::GameVersion(), FW_PlayerPrefsMaganer::PlayerLanguage()};
    _jsonStringCreated = FW_RequestJson(request);
    Log::Info("<color=green> GameProgressGetProgress, input: {}</color>",
              FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_GameProgressGetProgressApi::SendRequest() {
    if (FW_NewVersionManager::NewVersionState == FW_NewVersionManager::NewVersionStatus::Force) {
        // The caller still gets its answer, null, but not by way of OnReply, which would clear the
        // busy mark and let Init start again.
        FinishAction finish = std::move(_finishAction);
        // A moved-from std::function has no specified content, so it is emptied explicitly.
        _finishAction = {};
        if (finish) finish(nullptr);
        Log::Info(
            "<color=red> could not GameProgressGetProgress Profile request because we have FORCE "
            "UPDATE!</color>");
        return;  // stays busy
    }
    if (!FW_CommonConst::ServiceConfigured())
        Log::Info("[GetProgress] no web service is configured; the request to {} is not sent", ApiPath);
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    requester->SendRequest(FW_CommonConst::Url(FW_CommonConst::GAME_PROGRESS_GET_PROGRESS_API_URI),
                           _jsonStringCreated,
                           FW_ApiCall::Bind(this, &FW_GameProgressGetProgressApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_GameProgressGetProgressApi::OnFail), false, 2);
}

void FW_GameProgressGetProgressApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=green> GameProgressGetProgress, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    // There is nothing to parse in an empty text, so the caller gets null, just as after a
    // failure.
    if (reply.empty()) {
        OnReply(nullptr);
        return;
    }
    ParseRequestResultJson();
}

void FW_GameProgressGetProgressApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> GameProgressGetProgress, output: {}</color>", reason);
    OnReply(nullptr);
}

void FW_GameProgressGetProgressApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> GameProgressGetProgress");
    RootGameProgressGetProgress reply;
    // The success flag is looked at only once the text has been read. Either failure gives the
    // caller null, and the false argument keeps the reply's error texts out of the log.
    if (!FW_ReadReply(_resultJson, reply, "GameProgressGetProgress") || !reply.success) {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, false);
        OnReply(nullptr);
        return;
    }
    Log::Info("ParseRequestResultJson was successfull");
    // The pointer refers to a local record, so the callback must use or copy the data before it
    // returns.
    OnReply(&reply);
}

void FW_GameProgressGetProgressApi::OnReply(const RootGameProgressGetProgress* reply) {
    // The busy mark and the stored callback are reset before the callback runs, so the callback
    // may call Init itself: it is not refused, and the new callback it stores is not wiped
    // afterwards.
    _duringWork = false;
    FinishAction finish = std::move(_finishAction);
    _finishAction = {};
    if (!finish) return;
    // ParseRequestResultJson has already sorted out replies without success; the test here covers
    // other callers, since this method is public.
    finish(reply && reply->success ? reply : nullptr);
}

}  // namespace vk
