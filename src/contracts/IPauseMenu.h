#pragma once
// What the interrogation room asks of the shell's pause menu: whether the game is paused (the room's
// questions ignore clicks meanwhile). Without a pause menu in the scene the game is never paused.

#include "core/SceneService.h"

namespace vk {

class IPauseMenu {
public:
    virtual ~IPauseMenu() = default;
    virtual bool GameIsPaused() const = 0;

    static bool IsPaused() {
        const IPauseMenu* menu = FindSceneService<IPauseMenu>();
        return menu && menu->GameIsPaused();
    }
};

}  // namespace vk
