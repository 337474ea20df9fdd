/*
 * Drives the mailing-list tab through two states, closed and open. Init reads the remembered tap,
 * closes the tab and starts the shaking routine; Clicked opens a closed tab and, on an open one,
 * records the tap and opens the form. Slide and shake both move the same rect, so Open and Close
 * first kill the tweens running on it.
 */
#include "shell/SubscribeMailingList.h"

#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "online/LinkOpener.h"
#include "shell/ConfiguredSetting.h"

namespace vk {

VK_TYPE(SubscribeMailingList, Component, _rect, _easeType, _shakeTime, _shakeSrength);
VK_METHODS(SubscribeMailingList, Init, Clicked, Open, Close);

void SubscribeMailingList::Init() {
    _playerClickedBtn = Preferences::HasKey(ClickedPreference);
    Close();
    StartRoutine(IEShake());
}

void SubscribeMailingList::Close() {
    // Closing jumps straight to ClosedX; a slide left running would carry the tab out again.
    _isOpen = false;
    if (RectTransform* rect = _rect.Get()) {
        Tweens::Kill(*rect);
        rect->SetAnchoredPosition({ClosedX, 0});
    }
}

void SubscribeMailingList::Open() {
    // Set before the slide starts, so a second tap during the half second of sliding already
    // counts as a tap on the open tab.
    _isOpen = true;
    RectTransform* rect = _rect.Get();
    if (!rect) return;
    Tweens::Kill(*rect);
    Tweens::To<Vector2>(
        *rect, [rect] { return rect->anchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, Vector2{OpenX, 0}, SlideSeconds)
        .SetEase(_easeType);
}

void SubscribeMailingList::Clicked() {
    if (!_isOpen) {
        Open();
        return;
    }
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent("subscribe_vk1_mailing_list_clicked");
    _playerClickedBtn = true;
    Preferences::SetInt(ClickedPreference, 1);
    // Saved before the link is opened, so the tap is already recorded if the player leaves for the
    // form.
    Preferences::Save();
    const std::string form = shell::ConfiguredSetting("links/mailing_list");
    if (form.empty())
        Log::Warning("[Menu] no link is configured for links/mailing_list");
    else
        LinkOpener::Open(form);
}

Routine SubscribeMailingList::IEShake() {
    for (int attempt = 0; attempt < ShakeAttempts; ++attempt) {
        co_await WaitSeconds(static_cast<float>(Random::Range(2, 8)));
        RectTransform* rect = _rect.Get();
        // A skipped turn still uses up one of the ShakeAttempts, so the routine ends after 20
        // waits whether or not the tab shook.
        if (_isOpen || _playerClickedBtn || !rect) continue;
        ShakeSettings shake;
        shake.strength = {static_cast<float>(_shakeSrength), 0, 0};
        shake.vibrato = 10;
        shake.randomness = 90;
        shake.snapping = false;
        shake.fadeOut = true;
        // With the default _shakeTime of 1 s a shake is over before the next, which comes at least
        // 2 s later.
        Tweens::Shake(
            *rect,
            [rect] {
                const Vector2 p = rect->anchoredPosition();
                return Vector3{p.x, p.y, 0};
            },
            [rect](Vector3 v) {
                rect->SetAnchoredPosition({v.x, v.y});
            },
            _shakeTime, shake);
    }
}

}  // namespace vk
