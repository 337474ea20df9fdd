#pragma once
// Scene set-up: the frame rate the window aims at (60 a second), the screen's size in world units through the
// main camera, and the right border placed at the screen's right edge.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Camera;

class InitGame : public Component {
    VK_REFLECTABLE;

public:
    float W() const { return _w; }
    float H() const { return _h; }

protected:
    void OnEnable() override;

private:
    Ref<Camera> _mainCamera;  // Camera::main() when not wired
    Ref<GameObject> _rightBorder;
    float _w = 0;
    float _h = 0;
};

}  // namespace vk
