/*
 * Shows either the splash or the main menu on each enable, chosen by a static flag that the first
 * enable sets. On the menu path the root is shown before the menu is looked up and initialised.
 */
#include "shell/FirstSceneManager.h"

#include "engine/Engine.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/FirstMenu.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(FirstSceneManager, Component, _splashRoot, _mainMenuRoot);

namespace {
// The flag outlives the scene, so an engine reset has to clear it for the splash to play again.
const bool kResetHook = (Engine::AddResetHook([] { FirstSceneManager::isFirstOpen = false; }), true);
}

void FirstSceneManager::OnEnable() {
    if (isFirstOpen) {
        shell::SetShown(_splashRoot, false);
        shell::SetShown(_mainMenuRoot, true);
        if (FirstMenu* menu = FindFirstObjectByType<FirstMenu>()) menu->Init();
    } else {
        // The splash runs because it is shown.
        shell::SetShown(_mainMenuRoot, false);
        shell::SetShown(_splashRoot, true);
    }
    isFirstOpen = true;
}

}  // namespace vk
