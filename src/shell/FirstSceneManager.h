#pragma once
// The first scene's entry: the splash on the first entry of the process, the main menu at once on every later
// one (a return from another scene).

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FirstSceneManager : public Component {
    VK_REFLECTABLE;

public:
    // True once the first scene has been entered in this run.
    static inline bool isFirstOpen = false;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _splashRoot;
    Ref<GameObject> _mainMenuRoot;
};

}  // namespace vk
