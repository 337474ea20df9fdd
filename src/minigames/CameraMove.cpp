/*
 * Shifts the camera when the character crosses either of two narrow x bands. Each flag stops its
 * jump from repeating in every frame spent there.
 */
#include "minigames/CameraMove.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CameraMove, Component, isMoved1, isMoved2, charactor);

void CameraMove::Update() {
    GameObject* me = charactor.Get();
    if (!me) return;
    const float x = me->transform().position().x;
    if (x > 39 && x < 40 && !isMoved1) {
        transform().Translate({-20, 0, 0});
        isMoved1 = true;
        // Passing the first mark arms the second, which by default starts out disarmed.
        isMoved2 = false;
    }
    if (x > 21 && x < 22 && !isMoved2) {
        transform().Translate({-6, 0, 0});
        isMoved2 = true;
    }
}

}  // namespace vk
