#include "online/FW_PlayerPrefsMaganer.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(FW_PlayerPrefsMaganer, Component);

std::string FW_PlayerPrefsMaganer::PlayerLanguage() {
    return Preferences::GetString(PlayerLanguageKey);
}

void FW_PlayerPrefsMaganer::SetPlayerLanguage(std::string_view languageName) {
    Preferences::SetString(PlayerLanguageKey, languageName);
}

}  // namespace vk
