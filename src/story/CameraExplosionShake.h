#pragma once
// The camera's answer to an explosion: a short shake that fades out, always back to the camera's rest place,
// however often explosions come.

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CameraExplosionShake : public Component {
    VK_REFLECTABLE;

public:
    CameraExplosionShake() = default;
    CameraExplosionShake(const CameraExplosionShake&) = default;

    // Bound in the scene (the bomb-exploded channel).
    void Shake();

    Ref<Transform> cameraTransform;
    float duration = 0.4f;
    float strength = 0.5f;
    int vibrato = 30;
    float randomness = 90;

protected:
    void Awake() override;

private:
    RunTime<Vector3> _restPosition;
    RunTime<bool> _shaking;
};

}  // namespace vk
