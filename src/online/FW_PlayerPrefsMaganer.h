#pragma once
// The web service's preference keys, one manager per run in the first scene: the player's language, which
// the localization system passes on at every language change so the service can be told later, and the
// count of the app's starts, which tells the first start after an installation from the others.

#include <string>
#include <string_view>

#include "core/IPlayerPrefsManager.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class FW_PlayerPrefsMaganer : public PersistentBaseSingleton<FW_PlayerPrefsMaganer>,
                              public IPlayerPrefsManager {
public:
    static constexpr const char* PlayerLanguageKey = "Key_FWAPI_Player_Language";
    static constexpr const char* NotificationTokenIdKey = "Key_FWAPI_Notification_Token_Id";
    static constexpr const char* PlayerSupportIDKey = "Key_FWAPI_PlayerSupportID";
    static constexpr const char* GameOpenedCountKey = "Key_FWAPI_GameOpenedCount";
    static constexpr const char* AcceptPlatformLoginKey = "Key_FWAPI_Accept_Platform_Login";
    static constexpr const char* PlatformUserIDTokenKey = "Key_FWAPI_Platform_UserID_Token";
    static constexpr const char* UserEmailKey = "Key_FWAPI_User_Email";
    static constexpr const char* PlayerCountryKey = "Key_FWAPI_Player_Country";
    static constexpr const char* ItemInfoKey = "Key_FWAPI_ItemInfo";
    static constexpr const char* SyncCountWithUserIDKey = "Key_FWAPI_SyncCountWithUserID";
    // This installation's own id at the service (`ud_id`): random, made at its first use.
    static constexpr const char* InstallIdKey = "Key_FWAPI_Install_Id";

    // The language's enumeration name ("English", "PerFa"); empty when none was stored.
    static std::string PlayerLanguage();
    void SetPlayerLanguage(std::string_view languageName) override;
    // The push registration token: a credential, never logged.
    static std::string NotificationTokenId();
    static void SetNotificationTokenId(std::string_view token);
    // The player's support id from the web service; empty while none was received.
    static std::string PlayerSupportID();
    static void SetPlayerSupportID(std::string_view supportId);
    // "Yes" after a platform sign-in, "No" (the default) before one, after a failure and after signing out.
    static std::string AcceptPlatformLogin();
    static void SetAcceptPlatformLogin(std::string_view decision);
    // The platform user id, the token of every request: a credential, never logged.
    static std::string PlatformUserIDToken();
    static void SetPlatformUserIDToken(std::string_view token);
    static std::string UserEmail();
    static void SetUserEmail(std::string_view email);
    static std::string PlayerCountry();
    static void SetPlayerCountry(std::string_view country);
    static int SyncCountWithUserID();
    static void SetSyncCountWithUserID(int count);
    static std::string DeviceUniqueIdentifier();

    // The number of this start of the app (1 for the first after an installation); 0 before the manager
    // was first enabled in this run. Counted once per run.
    static int GameOpenedCount() { return _gameOpenedCount; }
    bool IsFirstOpen() const override { return _gameOpenedCount == 1; }
    // Run-time state of the program run; the engine's reset hook calls it.
    static void ResetGameOpenedCount();

protected:
    void OnEnable() override;

private:
    static inline int _gameOpenedCount = 0;
};

}  // namespace vk
