#include "online/FW_PlayerPrefsMaganer.h"

#include "engine/platform/Preferences.h"

namespace vk {

std::string FW_PlayerPrefsMaganer::PlayerLanguage() {
    return Preferences::GetString(PlayerLanguageKey);
}

void FW_PlayerPrefsMaganer::SetPlayerLanguage(std::string_view languageName) {
    Preferences::SetString(PlayerLanguageKey, languageName);
}

}  // namespace vk
