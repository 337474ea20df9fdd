#include "story/CameraExplosionShake.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(CameraExplosionShake, Component, cameraTransform, duration, strength, vibrato, randomness);
VK_METHODS(CameraExplosionShake, Shake);

void CameraExplosionShake::Awake() {
    if (Transform* camera = cameraTransform.Get()) _restPosition = camera->localPosition();
}

// The booth camera is placed by the screen's width after it wakes (and again when the window changes), so
// the rest place is taken again whenever no shake is under way.
void CameraExplosionShake::Shake() {
    Transform* camera = cameraTransform.Get();
    if (!camera) return;
    if (!_shaking) _restPosition = camera->localPosition();
    Tweens::Kill(*camera, false);
    _shaking = true;
    camera->SetLocalPosition(_restPosition);
    Ref<CameraExplosionShake> self(this);
    Tweens::ShakePosition(*camera, duration, {strength, strength, strength}, vibrato, randomness, false, true)
        .OnComplete([self] {
            if (!self) return;
            self->_shaking = false;
            if (Transform* t = self->cameraTransform.Get()) t->SetLocalPosition(self->_restPosition);
        });
}

}  // namespace vk
