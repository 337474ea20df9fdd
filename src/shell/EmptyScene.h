#pragma once
// The small scene between two playing days: a background that fits the story and the language, an optional
// wait for the web sync of the saved data, then the game scene again, whose sections open the next day. A
// guard loads the game scene anyway once 15 s have passed, whether the sync answers or not.

#include "core/DataLists.h"
#include "core/SceneLoader.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class EmptyScene : public Component {
    VK_REFLECTABLE;

public:
    static constexpr double GuardSeconds = 15;
    static constexpr float LoadDelaySeconds = 1;

    bool LoadMainSceneDoesStarted() const { return _loadMainSceneDoesStarted; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowBackground();
    void BeginLoad();
    Routine IELoadMainScene();

    Ref<SceneLoader> _sceneLoader;
    Ref<SceneData> _main2Scene;
    Ref<GameObject> _commonBg;
    Ref<GameObject> _kelvoraBg;
    Ref<GameObject> _kelvoraFlag;
    Ref<GameObject> _commonStandBehindEn;
    Ref<GameObject> _commonStandBehindPerfa;

    double _startTime = 0;
    bool _loadMainSceneDoesStarted = false;
};

}  // namespace vk
