/*
 * Runs the consent flow as a chain of callbacks: the information update, then the form if
 * required, then Finish. Failures end in Finish too, and its routine lifts the overlay and passes
 * on to FirstPopupsManager. ShowPrivacyOptionsForm stands outside this chain and touches neither
 * the overlay nor the language popup.
 */
#include "shell/GDPRManager.h"

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/FirstMenu.h"
#include "shell/FirstPopupsManager.h"
#include "shell/LocalConsentForm.h"

namespace vk {

VK_TYPE(GDPRManager, Component, _consentForm);

void GDPRManager::TryToShowGDPRPopuop() {
    if (FirstMenu* menu = FindFirstObjectByType<FirstMenu>()) menu->ShowGDPRBlockOpacity();
    const GameConfig* config = GameConfig::GetInstance();
    // The overlay has already been requested above, so this early way out must also go through
    // Finish, or the menu would stay covered.
    if (!config || !config->ShowGDPRAndAdMobeAds || !_consentForm) {
        Finish();
        return;
    }
    _consentForm->RequestConsentInfoUpdate(false,
                                           [this](const std::string& error) { OnConsentInfoUpdated(error); });
}

void GDPRManager::OnConsentInfoUpdated(const std::string& error) {
    // An empty string means success, here and in the form's callback.
    if (!error.empty()) {
        Log::Error("[Consent] {}", error);
        Finish();
        return;
    }
    _consentForm->LoadAndShowConsentFormIfRequired([this](const std::string& formError) {
        if (!formError.empty()) {
            Log::Error("[Consent] {}", formError);
            Finish();
            return;
        }
        // Finish only starts the delayed routine, so the advertising check below does not wait for
        // the overlay to go.
        Finish();
        if (_consentForm && _consentForm->CanRequestAds()) {
            // The ad network starts a few seconds later on its own (AdManager); the desktop build shows none.
            _adsStartRequested = true;
            Log::Info("[Consent] ads may be requested");
        }
    });
}

void GDPRManager::Finish() {
    StartRoutine(IEHideGDPRBlockOpacityAndTryToShowLanguagePopuopDelayed());
}

Routine GDPRManager::IEHideGDPRBlockOpacityAndTryToShowLanguagePopuopDelayed() {
    co_await WaitSeconds(1);
    // The menu and the popup manager are looked up after the wait, and if one is missing only its
    // own step is skipped.
    if (FirstMenu* menu = FindFirstObjectByType<FirstMenu>()) menu->HideGDPRBlockOpacity();
    if (FirstPopupsManager* popups = FirstPopupsManager::GetInstance())
        popups->TryToShowLanguageSelectionPopuop();
}

void GDPRManager::ShowPrivacyOptionsForm() {
    if (!_consentForm) return;
    _consentForm->ShowPrivacyOptionsForm([](const std::string& error) {
        if (!error.empty()) Log::Error("Error showing privacy options form with error: {}", error);
    });
}

}  // namespace vk
