/*
 * Asks the web service for its version list and turns the entry for the running version into an
 * update state. Init builds and sends the request, and a good reply goes through
 * ParseRequestResultJson to ProceesVersionInfo, which stores the list, sets the state and marks
 * the check as done. That mark ends the repeating routine, whichever caller supplied the list. The
 * request text passes from GetContent to SendRequest in a static member, so the two must run in
 * that order.
 */
#include "online/FW_VersionInfo.h"

#include <charconv>

#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_NewVersionManager.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"

namespace vk {

VK_TYPE(FW_VersionInfo, Component, _checkingRepeatTimeInSeconds);
VK_METHODS(FW_VersionInfo, Init);

// One call at a time: a second Init is only logged while _duringWork is set. The address and the
// sample flag are stored first because GetContent and SendRequest read them.
void FW_VersionInfo::Init(bool useSamplePlayerInfo) {
    if (_duringWork) {
        Log::Info("<color=red> during work ... ==> VersionInfo </color>");
        return;
    }
    Log::Info("Init ==> VersionInfo");
    _duringWork = true;
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::CHECKOUT_API_URI);
    _useSamplePlayerInfo = useSamplePlayerInfo;
    GetContent();
    SendRequest();
}

std::string FW_VersionInfo::GetContent() {
    Log::Info("GetContent ==> VersionInfo");
    VersionInfoSerialize request;
    const FW_SamplePlayerInfo* sample = _useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr;
    request.game_id = sample ? sample->GameID : FW_CommonConst::GAME_ID;
    request.game_version = sample ? sample->GameVersion : FW_ApiCall::GameVersion();
    _jsonStringCreated = FW_RequestJson(request);
    Log::Info("<color=green> VersionInfo, input: {}</color>", FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_VersionInfo::SendRequest() {
    Log::Info("SendRequest ==> VersionInfo");
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    requester->SendRequest(_apiUrl, _jsonStringCreated, FW_ApiCall::Bind(this, &FW_VersionInfo::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_VersionInfo::OnFail), false, 2);
}

void FW_VersionInfo::OnSuccess(const std::string& reply) {
    Log::Info("<color=green> VersionInfo, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    // An empty reply is not parsed, so the version state and the checked mark stay as they were
    // and a later round can ask again.
    if (!reply.empty()) ParseRequestResultJson();
    _duringWork = false;
}

void FW_VersionInfo::OnFail(const std::string& reason) {
    Log::Info("<color=orange> VersionInfo, output: {}</color>", reason);
    _duringWork = false;
}

void FW_VersionInfo::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> VersionInfo");
    RootObjectVersionInfo reply;
    if (FW_ReadReply(_resultJson, reply, "VersionInfo") && reply.success) {
        Log::Info("VersionInfo was successfull");
        ProceesVersionInfo(reply.result, false);
    } else {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, true);
    }
    _duringWork = false;
}

// Stores the list as received, before judging it. A message other than the three known ones leaves
// the update state untouched, yet the check still counts as done.
void FW_VersionInfo::ProceesVersionInfo(const std::vector<ResultVersionInfo>& versionInfoList,
                                        bool useSamplePlayerInfo) {
    _useSamplePlayerInfo = useSamplePlayerInfo;
    VersionInfoListSaveData saved{};
    saved.version_info_list = versionInfoList;
    FW_DatabaseManager::Write(FW_RequestJson(saved), FW_CommonConst::VERSION_INFO_LIST);
    const std::string message = GetCurrentVersionMessage(versionInfoList);
    using Status = FW_NewVersionManager::NewVersionStatus;
    if (message == "force") {
        Log::Info("version_info.message force");
        FW_NewVersionManager::NewVersionState = Status::Force;
    } else if (message == "recommended") {
        Log::Info("version_info.message recommended");
        FW_NewVersionManager::NewVersionState = Status::Recommended;
    } else if (message == "empty") {
        Log::Info("version_info.message empty");
        FW_NewVersionManager::NewVersionState = Status::NotImportant;
    }
    FW_NewVersionManager::NewVersionIsChecked = true;
    // The state is set before this call and is static, so it is kept even when no manager exists
    // to show the dialog.
    if (FW_NewVersionManager* manager = FW_NewVersionManager::GetInstance()) manager->TryToShowUpdatePopup();
}

// The test version comes first, then the sample's when asked for, then the app's own; a missing
// sample falls through to the app's.
std::string FW_VersionInfo::RunningVersion() const {
    if (!_runningVersionForTest.empty()) return _runningVersionForTest;
    if (_useSamplePlayerInfo)
        if (const FW_SamplePlayerInfo* sample = FW_SamplePlayerInfo::GetInstance())
            return sample->GameVersion;
    return FW_ApiCall::GameVersion();
}

std::string FW_VersionInfo::GetCurrentVersionMessage(const std::vector<ResultVersionInfo>& versionInfoList) {
    std::map<int, std::string> messages;
    int maxServerBuildNumber = 0;
    for (const ResultVersionInfo& info : versionInfoList) {
        int build = GetBuildNumber(info.version);
        // The first entry for a build number wins: if 142 is listed as "force" and later as
        // "recommended", it stays "force".
        if (messages.count(build)) continue;
        messages[build] = info.update_type;
        if (build > maxServerBuildNumber) maxServerBuildNumber = build;
    }
    const int current = GetBuildNumber(RunningVersion());
    // With builds 140 and 142 listed, a running 142 gets its own update type, 150 is newer than
    // the list and gives "empty", and 141 gives "empty" too but is reported as an error. An empty
    // list leaves the maximum at 0, so any positive build takes the second path.
    if (auto it = messages.find(current); it != messages.end()) return it->second;
    if (current > maxServerBuildNumber) {
        Log::Info("curGameBuildNumber is greater then maxServerBuildNumber so we are in test mode");
        return "empty";
    }
    std::string error = fmt::format(
        "curGameBuildNumber is less then maxServerBuildNumber and not found on buildNumberMessageMap, "
        "curGameBuildNumber: {0}, maxServerBuildNumber: {1}",
        current, maxServerBuildNumber);
    Log::Warning("{}", error);
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, error);
    return "empty";
}

int FW_VersionInfo::GetBuildNumber(const std::string& versionStr) {
    std::string digits;
    for (char c : versionStr)
        if (c != '.') digits += c;
    int value = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number counts only if the parse used up the whole text: "1.4.2" becomes 142, while
    // "1.4.2b" stops at the letter and gives 0. An empty text or a value too large for int also
    // gives 0, without an exception.
    return r.ec == std::errc() && r.ptr == digits.data() + digits.size() && !digits.empty() ? value : 0;
}

// Waits before the first test, which gives another caller of ProceesVersionInfo, such as the
// sign-in, time to supply the list; in that case the routine ends without a request of its own.
Routine FW_VersionInfo::IETryToCheckVersionInfoRepeatedly() {
    Log::Info("IETryToCheckVersionInfoRepeatly");
    if (FW_ApiCall::InTestApiScene()) co_return;
    while (true) {
        co_await WaitSeconds(static_cast<float>(_checkingRepeatTimeInSeconds));
        if (FW_NewVersionManager::NewVersionIsChecked) {
            co_await NextFrame();
            co_return;
        }
        // A failed call leaves NewVersionIsChecked unset, so the next round tries again; if a call
        // is still running, Init returns at its guard.
        Init(_useSamplePlayerInfo);
    }
}

}  // namespace vk
