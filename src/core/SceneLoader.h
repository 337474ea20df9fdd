#pragma once
// Changes scene with a progress panel and records where the player came from (PrevSceneName) and how
// (SceneChangeType). The bar and the percentage text are any components with a registered
// "SetFillAmount(float)" and "SetText(string)".

#include <memory>
#include <string>

#include "core/DataLists.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class SceneLoadOperation;

class SceneLoader : public Component {
    VK_REFLECTABLE;

public:
    enum class SceneChange : int { Normal = 0, Exit = 1 };

    // Kept for the whole run; reset when an engine starts.
    static inline SceneChange SceneChangeType = SceneChange::Normal;
    static inline std::string PrevSceneName;

    void LoadScene(const SceneData* scene, SceneChange changeType = SceneChange::Normal);
    void LoadScene(const std::string& scenePath, SceneChange changeType = SceneChange::Normal);

    // "42 %": the hundredfold progress to the nearest integer (a half to the even one), in native digits.
    static std::string PercentText(double hundredfold);

protected:
    void OnEnable() override;

private:
    Routine IELoadScene(std::string scenePath);
    void ShowProgress(float progress);

    ResponseList<> _loadingSceneEvent;
    Ref<GameObject> _progressPanel;
    Ref<Component> _progressBarImage;
    Ref<Component> _progressBarValue;
};

}  // namespace vk
