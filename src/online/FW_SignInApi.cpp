/*
 * Signs the player in at the web service and applies the answer to the game. Init stores the
 * caller's flags, builds the request and sends it; the reply goes through OnSuccess to
 * ParseRequestResultJson. There the version information is handled first, and a forced update ends
 * the work. Otherwise a registration can bring the first reward, while a login or new membership
 * starts a delayed profile load that fills the wallet. A failed request or a refused reply goes to
 * the first reward instead.
 */
#include "online/FW_SignInApi.h"

#include "contracts/IPlayerIdLabel.h"
#include "contracts/IPlayerInventory.h"
#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/SceneService.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_NewVersionManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_ProfileApi.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"
#include "online/FW_VersionInfo.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_SignInApi, Component);
VK_METHOD_OVERLOAD(FW_SignInApi, Init, Init, void(bool));

namespace {
// The status lasts for one run of the program.
const bool kResetHook = (Engine::AddResetHook([] { FW_SignInApi::SignInStateText.clear(); }), true);
}  // namespace

// The two flags are kept in members because they are needed only when the reply arrives, and then
// only for a login or a new membership.
void FW_SignInApi::Init(bool useSamplePlayerInfo, bool reassignDataIfUserWasLogin,
                        bool thisIsNewAcountIfUserWasLogin) {
    // A second call during a running sign-in is dropped before it can change the flags that the
    // pending reply will use.
    if (_duringWork) {
        Log::Info("<color=red> during work ... ==> Sign in </color>");
        return;
    }
    Log::Info("Init ==> Sign in");
    _duringWork = true;
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::SIGNIN_API_URI);
    _useSamplePlayerInfo = useSamplePlayerInfo;
    _reassignDataIfUserWasLogin = reassignDataIfUserWasLogin;
    _thisIsNewAcountIfUserWasLogin = thisIsNewAcountIfUserWasLogin;
    // Must come before SendRequest, which sends the text that GetContent leaves in
    // _jsonStringCreated.
    GetContent();
    SendRequest();
}

std::string FW_SignInApi::GetContent() {
    AuthSerialize request;
    // If the sample identity is asked for but no panel instance exists, the device's own values
    // are used.
    if (const FW_SamplePlayerInfo* sample =
            _useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr) {
        // The values are matched by position, so this list must follow the member order of
        // AuthSerialize; a new member in the middle would shift the ones after it.
        request = {sample->TokenID,     sample->UDID,   sample->GameID,    sample->GameVersion,
                   sample->DeviceModel, sample->OSType, sample->OSVersion, sample->CountryName,
                   sample->Age,         sample->Email,  sample->Gender,    sample->NotificationTokenID,
                   sample->Lang};
    } else {
        request.token_id = FW_PlayerPrefsMaganer::PlatformUserIDToken();
        request.ud_id = FW_PlayerPrefsMaganer::DeviceUniqueIdentifier();
        request.game_id = FW_CommonConst::GAME_ID;
        request.game_version = FW_ApiCall::GameVersion();
        request.device_model = FW_ApiCall::DeviceModel();
        request.os_type = FW_ApiCall::OsType();
        request.os_version = std::to_string(FW_Utils::GetAndroidApiLevel());
        request.country_name = FW_PlayerPrefsMaganer::PlayerCountry();
        // Age and gender are sent as fixed texts, since the preferences keep neither of them.
        request.age = "0";
        request.email = FW_PlayerPrefsMaganer::UserEmail();
        request.gender = "none";
        request.notification_token_id = FW_PlayerPrefsMaganer::NotificationTokenId();
        request.lang = FW_PlayerPrefsMaganer::PlayerLanguage();
    }
    _jsonStringCreated = FW_RequestJson(request);
    Log::Info("GetContent ==> Authentication");
    Log::Info("<color=green> Sign in, input: {}</color>", FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_SignInApi::SendRequest() {
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    requester->SendRequest(_apiUrl, _jsonStringCreated, FW_ApiCall::Bind(this, &FW_SignInApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_SignInApi::OnFail), false, 2);
}

void FW_SignInApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=orange> Sign in, output: {}</color>", FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    if (reply.empty()) {
        _duringWork = false;
        return;
    }
    ParseRequestResultJson();
}

void FW_SignInApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> Sign in, output: {}</color>", reason);
    _duringWork = false;
    // A player whose first start cannot reach the service gets to the first reward this way,
    // without a registration.
    GiveFirstReward();
}

// Does nothing when the scene has no wallet. The failure paths call this without testing for a
// first start themselves, whereas the register branch tests it beforehand.
void FW_SignInApi::GiveFirstReward() {
    if (IPlayerInventory* wallet = FindSceneService<IPlayerInventory>())
        wallet->GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen();
}

void FW_SignInApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> Authentication");
    RootObjectAuth reply;
    const bool read = FW_ReadReply(_resultJson, reply, "Sign in");
    // Cleared before the outcomes are told apart, so each return below leaves the class ready for
    // another sign-in.
    _duringWork = false;
    if (!read || !reply.success) {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, true);
        GiveFirstReward();
        return;
    }
    Log::Info("Authentication was successfull");
    // Comes before the test for a forced update, so that a status set from this reply's version
    // information already counts for this reply.
    if (FW_VersionInfo* versions = FW_VersionInfo::GetInstance())
        versions->ProceesVersionInfo(reply.result.version_info.result, _useSamplePlayerInfo);
    // Leaving here keeps SignInStateText, the sync cache and the stored support id as they were,
    // and no profile load is started.
    if (FW_NewVersionManager::NewVersionState == FW_NewVersionManager::NewVersionStatus::Force) {
        Log::Info("<color=red> could not Parse Sign in output result because we have FORCE UPDATE!</color>");
        return;
    }
    const std::string& status = reply.result.status;
    // Stored ahead of the branches, so it also holds a status that none of them handles.
    SignInStateText = status;
    if (status == SignInStatus_Register) {
        Log::Info("register");
        IPlayerPrefsManager* prefs = FindSceneService<IPlayerPrefsManager>();
        // A missing preferences manager counts as a later start. IsFirstOpen holds for start
        // number 1 only, so a registration on the third start gives no first reward here.
        if (prefs && prefs->IsFirstOpen()) {
            Log::Info("register, it is first open");
            GiveFirstReward();
        } else {
            Log::Info("register, it is second or more open");
        }
    } else if (status == SignInStatus_Login || status == SignInStatus_NewMemberShip) {
        Log::Info("{}", status);
        // This flag is tested first and wins when both are set: the sync cache is emptied and the
        // reassign branch is not entered.
        if (_thisIsNewAcountIfUserWasLogin) {
            // Another account: what this installation cached belongs to the old one.
            FW_DatabaseManager::Write("", FW_CommonConst::CACHED_SYNC_DATA_NAME);
            Log::Info("User has logged in with a new acount");
        } else if (_reassignDataIfUserWasLogin) {
            // Nothing but logging and reporting happens in this branch. A new membership is not
            // expected together with a reassignment, so it is reported as a critical error, yet
            // the profile load below still follows.
            if (status == SignInStatus_Login) {
                Log::Info("User was login => reassign Data");
            } else {
                Log::Warning("sign-in reached undefined status");
                if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
                    analytics->DesignAnalyticsLogErrorEvent(
                        AnalyticsErrorSeverity::Critical,
                        "sign-in reached undefined status #01, SignInState: " + status);
            }
        } else {
            // The same account: the cache keeps what was granted with Cache; the wallet's cloud load reports
            // it before it takes the service's balance.
            Log::Info("User was login; the sync cache is kept for this account => LoadCloudData");
        }
        // Shared by the three cases above. For another account the cache has already been emptied
        // by now, so the load cannot meet the old account's entries there.
        LoadCloudData(CloudDataDelaySeconds);
    }
    // Handled for every status that gets this far, known or not, and apart from the profile load,
    // which is still waiting.
    const std::string& supportId = reply.result.support_id;
    // An overlong id is refused on its own, while the rest of the sign-in stands. An empty id
    // leaves the stored one in place.
    if (supportId.size() > MaxSupportIdLength) {
        Log::Error("Sign in: the service sent a support id of {} characters; it is not stored",
                   supportId.size());
    } else if (!supportId.empty()) {
        // Stored before the label is told to update, so a label that reads the preference finds
        // the new id.
        FW_PlayerPrefsMaganer::SetPlayerSupportID(supportId);
        if (IPlayerIdLabel* label = FindSceneService<IPlayerIdLabel>()) label->UpdateUIPlayerID();
    }
}

// Returns at once; the waiting and the request happen in the routine.
void FW_SignInApi::LoadCloudData(float delay) {
    StartRoutine(IELoadCloudData(delay));
}

Routine FW_SignInApi::IELoadCloudData(float delay) {
    co_await WaitSeconds(delay);
    // Looked up after the wait, and without an instance the routine ends with the wallet
    // unchanged.
    FW_ProfileApi* profile = FW_ProfileApi::GetInstance();
    if (!profile) co_return;
    // The action captures nothing, so it does not depend on this object still existing when the
    // reply comes. If a profile request is already running, Init drops this call and the action
    // does not run.
    profile->Init(
        [](const RootObjectProfile* reply) {
            // Null stands for a failed, refused or blocked profile request; the wallet then keeps
            // what it has.
            if (!reply) return;
            Log::Info("profileResult != null");
            if (IPlayerInventory* wallet = FindSceneService<IPlayerInventory>())
                wallet->LoadCloudData(ToWalletCloudData(*reply));
        },
        false);
}

}  // namespace vk
