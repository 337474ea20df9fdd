#include "online/FW_PlayerPrefsMaganer.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_PlayerPrefsMaganer, Component);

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
