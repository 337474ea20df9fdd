/*
 * Reads and writes the web service's values in the engine's preferences and counts the starts of
 * the app. The text values are not held in memory: a getter asks the preferences at each call. The
 * start count is the exception, raised once per run in OnEnable and then served from a class-wide
 * number. The count and the installation id are saved as soon as they are written.
 */
#include "online/FW_PlayerPrefsMaganer.h"

#include <random>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_PlayerPrefsMaganer, Component);

namespace {
// Without this reset a second run in the same process would find the count above zero, and
// OnEnable would not count it.
const bool kResetHook = (Engine::AddResetHook([] { FW_PlayerPrefsMaganer::ResetGameOpenedCount(); }), true);
}  // namespace

// Clears the number in memory only. The stored one stays, so the next OnEnable goes on from it: a
// stored 4 becomes 5.
void FW_PlayerPrefsMaganer::ResetGameOpenedCount() {
    _gameOpenedCount = 0;
}

void FW_PlayerPrefsMaganer::OnEnable() {
    if (IsDuplicate()) return;
    // One start of the app is one count, however often the manager is enabled during the run.
    if (_gameOpenedCount > 0) return;
    // A missing key means no start was recorded yet, which gives 1, the value IsFirstOpen tests
    // for. A stored 6 gives 7.
    _gameOpenedCount =
        Preferences::HasKey(GameOpenedCountKey) ? Preferences::GetInt(GameOpenedCountKey) + 1 : 1;
    Preferences::SetInt(GameOpenedCountKey, _gameOpenedCount);
    // Saved at once, so the count does not depend on a later save in this run.
    Preferences::Save();
    Log::Info("game opened count: {}", _gameOpenedCount);
}

std::string FW_PlayerPrefsMaganer::PlayerLanguage() {
    return Preferences::GetString(PlayerLanguageKey);
}

void FW_PlayerPrefsMaganer::SetPlayerLanguage(std::string_view languageName) {
    Preferences::SetString(PlayerLanguageKey, languageName);
}

std::string FW_PlayerPrefsMaganer::NotificationTokenId() {
    return Preferences::GetString(NotificationTokenIdKey);
}

void FW_PlayerPrefsMaganer::SetNotificationTokenId(std::string_view token) {
    Preferences::SetString(NotificationTokenIdKey, token);
}

std::string FW_PlayerPrefsMaganer::PlayerSupportID() {
    return Preferences::GetString(PlayerSupportIDKey);
}

void FW_PlayerPrefsMaganer::SetPlayerSupportID(std::string_view supportId) {
    Preferences::SetString(PlayerSupportIDKey, supportId);
}

std::string FW_PlayerPrefsMaganer::AcceptPlatformLogin() {
    // A missing key reads as "No", so an installation that never stored a decision counts as not
    // signed in.
    return Preferences::GetString(AcceptPlatformLoginKey, "No");
}

void FW_PlayerPrefsMaganer::SetAcceptPlatformLogin(std::string_view decision) {
    Preferences::SetString(AcceptPlatformLoginKey, decision);
}

std::string FW_PlayerPrefsMaganer::PlatformUserIDToken() {
    return Preferences::GetString(PlatformUserIDTokenKey);
}

void FW_PlayerPrefsMaganer::SetPlatformUserIDToken(std::string_view token) {
    Preferences::SetString(PlatformUserIDTokenKey, token);
}

std::string FW_PlayerPrefsMaganer::UserEmail() {
    return Preferences::GetString(UserEmailKey);
}

void FW_PlayerPrefsMaganer::SetUserEmail(std::string_view email) {
    Preferences::SetString(UserEmailKey, email);
}

std::string FW_PlayerPrefsMaganer::PlayerCountry() {
    return Preferences::GetString(PlayerCountryKey);
}

void FW_PlayerPrefsMaganer::SetPlayerCountry(std::string_view country) {
    Preferences::SetString(PlayerCountryKey, country);
}

int FW_PlayerPrefsMaganer::SyncCountWithUserID() {
    return Preferences::GetInt(SyncCountWithUserIDKey);
}

void FW_PlayerPrefsMaganer::SetSyncCountWithUserID(int count) {
    Preferences::SetInt(SyncCountWithUserIDKey, count);
}

// Gives the same id at every call as long as the preference survives. The length is the only test
// of a stored value: one that is missing or not 32 characters long is replaced by a new id.
std::string FW_PlayerPrefsMaganer::DeviceUniqueIdentifier() {
    std::string id = Preferences::GetString(InstallIdKey);
    if (id.size() == 32) return id;
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    id.clear();
    // Each draw gives one hexadecimal digit: 27 % 16 is 11, the digit 'b'. The 32 rounds make the
    // exact length that the test above accepts next time.
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    Preferences::SetString(InstallIdKey, id);
    // Saved before it is returned, so the id a caller sends to the service is the one the next
    // start finds.
    Preferences::Save();
    return id;
}

}  // namespace vk
