#include "online/FW_PlayerPrefsMaganer.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_PlayerPrefsMaganer, Component);

namespace {
const bool kResetHook = (Engine::AddResetHook([] { FW_PlayerPrefsMaganer::ResetGameOpenedCount(); }), true);
}  // namespace

void FW_PlayerPrefsMaganer::ResetGameOpenedCount() {
    _gameOpenedCount = 0;
}

void FW_PlayerPrefsMaganer::OnEnable() {
    if (IsDuplicate()) return;
    // One start of the app is one count, however often the manager is enabled during the run.
    if (_gameOpenedCount > 0) return;
    _gameOpenedCount =
        Preferences::HasKey(GameOpenedCountKey) ? Preferences::GetInt(GameOpenedCountKey) + 1 : 1;
    Preferences::SetInt(GameOpenedCountKey, _gameOpenedCount);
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

}  // namespace vk
