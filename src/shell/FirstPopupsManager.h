#pragma once
// What follows the splash: the consent flow in the ad-supported build outside the Persian market, then (or at
// once) the one-time language popup, shown while "LanguageSelectionPopupIsShownBefore" is absent.

#include "core/BaseSingleton.h"
#include "engine/time/Routine.h"
#include "online/AnalyticsManager.h"

namespace vk {

class FirstPopupsManager : public BaseSingleton<FirstPopupsManager> {
public:
    static constexpr const char* LanguageSelectionPopupIsShownBeforeKey =
        AnalyticsManager::LanguagePopupAnsweredKey;

    void TryShowPopupAfterSplash();
    void TryToShowLanguageSelectionPopuop();
    // The popup's answer: remembered for the install at once.
    static void LanguageIsSelectedFromPopup();
    static bool PlayerHasLanguageSelectionPopupIsShownBeforeKey();
};

}  // namespace vk
