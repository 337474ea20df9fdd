#pragma once
// The pause panel of the booth and of the interrogation room: freezes game time, and offers resume,
// decoration and exit (with a question). IsPaused is shared by the run: the room's questions ignore clicks
// while it is set, which lasts half a second past a resume.

#include "contracts/IPauseMenu.h"
#include "core/DataLists.h"
#include "core/SceneLoader.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class PauseMenu : public Component, public IPauseMenu {
    VK_REFLECTABLE;

public:
    static inline bool IsPaused = false;
    bool GameIsPaused() const override { return IsPaused; }

    void PauseMenuBtnClicked();
    void ResumeBtnClicked();
    void DecorationBtnClicked();
    void TryExit();

protected:
    void OnEnable() override;

private:
    void Exit();
    Routine IEContinue();
    bool ActiveSceneIs(const Ref<SceneData>& scene) const;

    Ref<SceneData> _main2Scene;
    Ref<SceneData> _room2Scene;
    Ref<SceneData> _firstScene;
    Ref<SceneLoader> _sceneLoader;
    Ref<GameObject> _pauseMenuPanel;
    Ref<GameObject> _skinChooser;
    Ref<GameObject> _roomTopCollider;
};

}  // namespace vk
