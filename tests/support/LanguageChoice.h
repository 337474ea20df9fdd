#pragma once
// Chooses the player's language for a test the way the game stores it: the loaded localization system's
// stored choice, which dates, native digits and names read. A plain localization system is added when the
// test's resources have none.

#include <memory>

#include "core/LocalizationSystem.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"

namespace vk::test {

inline void ChooseLanguage(LanguageType language) {
    AssetDatabase& assets = Engine::Current().Assets();
    if (assets.LoadAll<LocalizationSystem>().empty())
        assets.Add(std::make_unique<LocalizationSystem>(), "data/core/LocalizationSystem");
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(language));
}

}  // namespace vk::test
