/*
 * Chooses what appears once the splash is over. The ad-supported build outside the Persian market
 * hands over to GDPRManager, which comes back to TryToShowLanguageSelectionPopuop when its own
 * flow ends; the other builds call that method directly. A preference key written with the
 * player's answer keeps the popup from returning.
 */
#include "shell/FirstPopupsManager.h"

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/FirstMenu.h"
#include "shell/GDPRManager.h"

namespace vk {

VK_TYPE_NO_FIELDS(FirstPopupsManager, Component);
VK_METHODS(FirstPopupsManager, TryToShowLanguageSelectionPopuop);

void FirstPopupsManager::TryShowPopupAfterSplash() {
    const GameConfig* config = GameConfig::GetInstance();
    // A missing configuration counts as not ad-supported, which leads straight to the language
    // popup.
    const bool adSupported = config && config->IsAdSupportedBuild;
    const bool perfa = config && config->ForPerFaMarket;
    if (adSupported && !perfa) {
        if (GDPRManager* consent = GDPRManager::GetInstance()) {
            consent->TryToShowGDPRPopuop();
            // GDPRManager tries the language popup itself later, so going on from here would open
            // it during the consent flow.
            return;
        }
        Log::Error("[Launch] the ad-supported build has no consent manager in the scene");
    }
    // The desktop has no need of the phone's short wait before the popup.
    TryToShowLanguageSelectionPopuop();
}

void FirstPopupsManager::TryToShowLanguageSelectionPopuop() {
    if (PlayerHasLanguageSelectionPopupIsShownBeforeKey()) {
        Log::Info("Player select a language before");
        return;
    }
    Log::Info("Player does not select a language before");
    if (FirstMenu* menu = FindFirstObjectByType<FirstMenu>()) menu->ShowSelectLanguagePopup();
}

void FirstPopupsManager::LanguageIsSelectedFromPopup() {
    // Only the key's presence is tested, so the stored text carries no meaning of its own.
    Preferences::SetString(LanguageSelectionPopupIsShownBeforeKey, "IsShown");
    Preferences::Save();
}

bool FirstPopupsManager::PlayerHasLanguageSelectionPopupIsShownBeforeKey() {
    return Preferences::HasKey(LanguageSelectionPopupIsShownBeforeKey);
}

}  // namespace vk
