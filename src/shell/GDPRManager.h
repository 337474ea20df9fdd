#pragma once
// The consent flow after the splash in the ad-supported build: a dimming overlay over the menu, the consent
// service's update and form, the advertising start when ads may be requested, and one second after any
// outcome the overlay goes and the one-time language popup is tried.

#include <string>

#include "core/BaseSingleton.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class LocalConsentForm;

class GDPRManager : public BaseSingleton<GDPRManager> {
    VK_REFLECTABLE;

public:
    void TryToShowGDPRPopuop();
    void OnConsentInfoUpdated(const std::string& error);
    void ShowPrivacyOptionsForm();
    // True once the flow asked the advertising services to start.
    bool AdsStartRequested() const { return _adsStartRequested; }

private:
    Routine IEHideGDPRBlockOpacityAndTryToShowLanguagePopuopDelayed();
    void Finish();

    Ref<LocalConsentForm> _consentForm;
    bool _adsStartRequested = false;
};

}  // namespace vk
