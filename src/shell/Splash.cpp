/*
 * Plays the opening panel as one routine started by OnEnable: wait, pick a variant, fade in, hold,
 * fade out, hand over to the main menu. ShowVarkonaPanel chooses the picture and text lists once,
 * and SetAlpha then works on those chosen lists in both fades.
 */
#include "shell/Splash.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "shell/FirstMenu.h"
#include "shell/FirstPopupsManager.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(Splash, Component, _splashRoot, _mainMenuRoot, _productPanel, _generalVariant, _perfaVariant,
        _generalImages, _generalTexts, _perfaImages, _perfaTexts);

void Splash::OnEnable() {
    shell::SetShown(_productPanel, false);
    shell::SetShown(_generalVariant, false);
    shell::SetShown(_perfaVariant, false);
    StartRoutine(ShowVarkonaPanel());
}

void Splash::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Until a variant is chosen both list pointers are null, and empty references inside a list
    // are passed over.
    for (const auto* list : {_activeImages, _activeTexts})
        if (list)
            for (const Ref<Graphic>& g : *list)
                if (Graphic* graphic = g.Get()) graphic->color.a = alpha;
}

Routine Splash::ShowVarkonaPanel() {
    co_await WaitSeconds(StartDelay);
    shell::SetShown(_productPanel, true);
    const GameConfig* config = GameConfig::GetInstance();
    // Without a config the general variant is shown.
    const bool perfa = config && config->ForPerFaMarket;
    shell::SetShown(_perfaVariant, perfa);
    shell::SetShown(_generalVariant, !perfa);
    _activeImages = perfa ? &_perfaImages : &_generalImages;
    _activeTexts = perfa ? &_perfaTexts : &_generalTexts;

    // The last frame below the fade time sets the alpha that stays; there is no final step to exactly 1.
    for (float elapsed = 0; elapsed < FadeTime; elapsed += Time::DeltaTime()) {
        // The first pass sets alpha 0 with no wait since the variant was shown, so it does not
        // flash up at full strength. With frames of 0.1 s the last value is 0.6 / 0.65, about
        // 0.92, which the hold keeps.
        SetAlpha(elapsed / FadeTime);
        co_await NextFrame();
    }
    co_await WaitSeconds(HoldTime);
    for (float elapsed = 0; elapsed < FadeTime; elapsed += Time::DeltaTime()) {
        SetAlpha(1 - elapsed / FadeTime);
        co_await NextFrame();
    }

    shell::SetShown(_mainMenuRoot, true);
    if (FirstMenu* menu = FindFirstObjectByType<FirstMenu>()) menu->Init();
    if (FirstPopupsManager* popups = FirstPopupsManager::GetInstance()) popups->TryShowPopupAfterSplash();
    // Last: the splash's own routine ends with its object.
    shell::SetShown(_splashRoot, false);
}

}  // namespace vk
