#pragma once
// Showing and hiding the optional objects the side games wire in data; a missing one is skipped.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk::minigames {

inline void SetActive(const Ref<GameObject>& obj, bool active) {
    if (GameObject* go = obj.Get()) go->SetActive(active);
}

inline bool Shown(const Ref<GameObject>& obj) {
    const GameObject* go = obj.Get();
    return go && go->activeSelf();
}

inline void Toggle(const Ref<GameObject>& obj) {
    if (GameObject* go = obj.Get()) go->SetActive(!go->activeSelf());
}

}  // namespace vk::minigames
