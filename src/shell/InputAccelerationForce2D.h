#pragma once
// Pushes the 2D body of its object by the device's tilt: each frame the force becomes the scale factor times
// the acceleration's x and y, and every physics step adds it to the body. On the desktop the arrow keys tilt.
// Enabling clears the force, so a physics step before the next frame pushes with nothing.

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class InputAccelerationForce2D : public Component, public IPhysicsStep2D {
    VK_REFLECTABLE;

public:
    Vector2 force() const { return _force; }
    void PhysicsStep() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _scaleFactor = 1;
    RunTime<Ref<Rigidbody2D>> _rigidbody;
    RunTime<Vector2> _force;
};

}  // namespace vk
