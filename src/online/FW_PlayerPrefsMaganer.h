#pragma once
// The web service's preference keys, one manager per run in the first scene. For now only the player's
// language, which the localization system passes on at every language change so the service can be told
// later.

#include <string>
#include <string_view>

#include "core/IPlayerPrefsManager.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class FW_PlayerPrefsMaganer : public PersistentBaseSingleton<FW_PlayerPrefsMaganer>,
                              public IPlayerPrefsManager {
public:
    static constexpr const char* PlayerLanguageKey = "Key_FWAPI_Player_Language";

    // The language's enumeration name ("English", "PerFa"); empty when none was stored.
    static std::string PlayerLanguage();
    void SetPlayerLanguage(std::string_view languageName) override;
};

}  // namespace vk
