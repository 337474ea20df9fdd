#pragma once
// A simple camera follower of the slide maze: it jumps left twice as the character passes two marks.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CameraMove : public Component {
    VK_REFLECTABLE;

public:
    CameraMove() = default;
    CameraMove(const CameraMove&) = default;

protected:
    void Update() override;

private:
    bool isMoved1 = false;
    bool isMoved2 = true;
    Ref<GameObject> charactor;
};

}  // namespace vk
