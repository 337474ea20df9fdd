#pragma once
// The story editor scene's entry: makes sure the scene-data holder and the dialogue box exist (the scene can
// be opened without the first scene), loads the general texts, hides every panel and opens what the menu
// chose.

#include <vector>

#include "core/BaseSingleton.h"
#include "core/LocalizationSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class YourStoryManager : public BaseSingleton<YourStoryManager> {
    VK_REFLECTABLE;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<GameObject>> _panels;
    Ref<GameObject> _bgImage;
    Ref<Prefab> _persistentDataTemplate;
    Ref<Prefab> _dialogueBoxTemplate;
    Ref<LocalizationSystem> _localizationSystem;
};

}  // namespace vk
