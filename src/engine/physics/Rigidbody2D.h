#pragma once
// A 2D body moved by the forces added to it. The bodies step together at a fixed physics step of game time
// (FixedStep), as many steps as the frame's game time holds, at the start of each frame before any Update;
// while the time scale is 0 nothing steps. There are no collisions: a body only moves its transform in x
// and y. At each step, before the body moves, every enabled component of its object that implements
// IPhysicsStep2D is called, so a steady push is added there.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class IPhysicsStep2D {
public:
    virtual ~IPhysicsStep2D() = default;
    virtual void PhysicsStep() = 0;
};

class Rigidbody2D : public Component {
    VK_REFLECTABLE;

public:
    static constexpr float FixedStep = 0.02f;  // seconds of game time per physics step
    static constexpr float Gravity = -9.81f;   // world units per second squared, along y

    ~Rigidbody2D() override;

    // A continuous force: it acts over the next step and is then used up.
    void AddForce(Vector2 force) { _force += force; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass; }
    void SetLinearDrag(float drag) { _linearDrag = drag; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    // One physics step of every enabled body (the frame runs them; tests may call it).
    static void StepAll(float step);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float step);
    void Unregister();

    float _mass = 1;
    float _linearDrag = 0;    // the velocity loses this share of itself per second
    float _gravityScale = 1;  // 0 for a body on a table seen from above
    RunTime<Vector2> _velocity;
    RunTime<Vector2> _force;
};

}  // namespace vk
