/*
 * Runs the sign-in and stores its outcome in the preferences. Login counts the call and enters
 * PlatformLogin, which opens the panel only when its conditions hold; the answer returns later
 * through OnDevelopmentDecision to LoginSuccess or LoginFailed. Both save the accept flag before
 * going on, one to the web sign-in and the other to the first-open reward, and both end in
 * ReportFirstDecision.
 */
#include "online/PlatformLoginManager.h"

#include "contracts/IPlayerInventory.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/Ref.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_CommonConst.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_SignInApi.h"
#include "online/MyEditorLoginService.h"

namespace vk {

VK_TYPE_NO_FIELDS(PlatformLoginManager, Component);
VK_METHODS(PlatformLoginManager, Login, LogOut);

void PlatformLoginManager::Login() {
    Log::Info("Start Login in PlatformLoginManager");
    ++_loginCalls;
    PlatformLogin();
}

// Looks for the key that OnDevelopmentDecision writes on agreement. Outside test mode the answer
// is false even when the key is stored.
bool PlatformLoginManager::IsAuthenticatedBefore() const {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsTestMode && Preferences::HasKey(MyEditorLoginService::IsAuthenticatedKey);
}

void PlatformLoginManager::PlatformLogin() {
    const GameConfig* config = GameConfig::GetInstance();
    MyEditorLoginService* panel = MyEditorLoginService::GetInstance();
    if (!config || !config->IsTestMode || !FW_CommonConst::ServiceConfigured() || !panel) {
        Log::Info("#g# no games service on this platform: nothing to sign in to");
        return;
    }
    if (IsAuthenticatedBefore() || _isAuthenticatedNow) {
        Log::Warning("#g# Ignoring repeated call to Platform Login Authenticate().");
        return;
    }
    // The answer comes at some later time, so the callback holds a Ref instead of a bare pointer
    // and does nothing once this object is gone.
    Ref<PlatformLoginManager> self(this);
    panel->ShowLoginPanel([self](bool agreed) {
        if (PlatformLoginManager* login = self.Get()) login->OnDevelopmentDecision(agreed);
    });
}

void PlatformLoginManager::OnDevelopmentDecision(bool agreed) {
    _isAuthenticatedNow = false;
    if (agreed) {
        Log::Info("#g# development sign-in agreed");
        Preferences::SetString(MyEditorLoginService::IsAuthenticatedKey, "Yes");
        LoginSuccess(MyEditorLoginService::UserId, "");
    } else {
        Log::Warning("#g# Login Failed! agreed: False");
        LoginFailed();
    }
}

void PlatformLoginManager::LogOut() {
    _isAuthenticatedNow = false;
    FW_PlayerPrefsMaganer::SetAcceptPlatformLogin("No");
    Preferences::Save();
}

void PlatformLoginManager::LoginSuccess(const std::string& userId, const std::string& email) {
    _isAuthenticatedNow = true;
    FW_PlayerPrefsMaganer::SetAcceptPlatformLogin("Yes");
    // Must be read before the new id overwrites it. Stored "a" and new "b" is a changed account;
    // an empty stored id, or the same id again, is not and takes the plain Init().
    const std::string stored = FW_PlayerPrefsMaganer::PlatformUserIDToken();
    const bool changedAccount = !stored.empty() && stored != userId;
    FW_PlayerPrefsMaganer::SetPlatformUserIDToken(userId);
    FW_PlayerPrefsMaganer::SetUserEmail(email);
    Preferences::Save();
    if (FW_SignInApi* signIn = FW_SignInApi::GetInstance()) {
        if (changedAccount)
            signIn->Init(false, true, true);
        else
            signIn->Init();
    }
    ReportFirstDecision("LoginSuccess_FirstOpen");
}

void PlatformLoginManager::LoginFailed() {
    FW_PlayerPrefsMaganer::SetAcceptPlatformLogin("No");
    Preferences::Save();
    if (IPlayerInventory* wallet = FindSceneService<IPlayerInventory>())
        wallet->GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen();
    ReportFirstDecision("LoginFailed_FirstOpen");
}

// Both outcomes share one key, so only the first decision is reported: a failure followed by a
// later success logs LoginFailed_FirstOpen alone. The key is set even when no analytics manager is
// found.
void PlatformLoginManager::ReportFirstDecision(const char* eventName) {
    if (Preferences::HasKey(Analytics_LoginDecision_FirstOpen_Key)) return;
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->AllSDKLogDesignEvent(eventName);
    Preferences::SetInt(Analytics_LoginDecision_FirstOpen_Key, 1);
}

}  // namespace vk
