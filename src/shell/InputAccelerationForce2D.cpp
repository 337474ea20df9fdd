/*
 * Samples the tilt once a frame and applies it in the physics step, so several steps between two
 * frames repeat the same force. The body is looked up once, in Awake; without one, the physics
 * step does nothing.
 */
#include "shell/InputAccelerationForce2D.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(InputAccelerationForce2D, Component, _scaleFactor);

void InputAccelerationForce2D::Awake() {
    _rigidbody = GetComponent<Rigidbody2D>();
    if (!_rigidbody) Log::Error("[Tilt] '{}' has no Rigidbody2D to push", gameObject().name());
}

void InputAccelerationForce2D::OnEnable() {
    _force = {};
}

void InputAccelerationForce2D::Update() {
    const Vector3 tilt = Input::acceleration();
    _force = Vector2{tilt.x, tilt.y} * _scaleFactor;
}

void InputAccelerationForce2D::PhysicsStep() {
    if (Rigidbody2D* body = _rigidbody.Get()) body->AddForce(_force);
}

}  // namespace vk
