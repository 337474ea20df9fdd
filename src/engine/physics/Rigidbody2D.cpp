#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Rigidbody2D, Component, _mass, _linearDrag, _gravityScale);

namespace {

// A frame longer than this many steps (a stall) steps no more: the bodies slow down instead of jumping.
constexpr int MaxStepsPerFrame = 8;

struct World {
    std::vector<Ref<Rigidbody2D>> bodies;  // enabled, in enabling order
    Engine* engine = nullptr;              // the engine whose frame runs the steps
    double unstepped = 0;                  // game time not yet stepped
};

World& TheWorld() {
    static World world;
    return world;
}

const bool g_resetHook = (Engine::AddResetHook([] { TheWorld() = World{}; }), true);

void StepFrame() {
    World& w = TheWorld();
    w.unstepped =
        std::min(w.unstepped + Time::DeltaTime(), double{MaxStepsPerFrame} * Rigidbody2D::FixedStep);
    while (w.unstepped >= Rigidbody2D::FixedStep - 1e-6) {
        w.unstepped -= Rigidbody2D::FixedStep;
        Rigidbody2D::StepAll(Rigidbody2D::FixedStep);
    }
}

void EnsureStepPass() {
    World& w = TheWorld();
    Engine* engine = Engine::TryCurrent();
    if (!engine || w.engine == engine) return;
    w.engine = engine;
    w.unstepped = 0;
    engine->AddPhaseHandler(FramePhase::Input, [] { StepFrame(); });
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    Unregister();
}

void Rigidbody2D::OnEnable() {
    EnsureStepPass();
    TheWorld().bodies.emplace_back(this);
}

void Rigidbody2D::OnDisable() {
    Unregister();
}

void Rigidbody2D::Unregister() {
    std::erase_if(TheWorld().bodies,
                  [this](const Ref<Rigidbody2D>& body) { return !body || body.Get() == this; });
}

void Rigidbody2D::StepAll(float step) {
    // A body enabled or disabled by a step's push joins or leaves from the next step on.
    const std::vector<Ref<Rigidbody2D>> bodies = TheWorld().bodies;
    for (const Ref<Rigidbody2D>& ref : bodies)
        if (Rigidbody2D* body = ref.Get(); body && body->isActiveAndEnabled()) body->Step(step);
}

void Rigidbody2D::Step(float step) {
    std::vector<IPhysicsStep2D*> pushers;
    for (const auto& component : gameObject().components())
        if (auto* pusher = dynamic_cast<IPhysicsStep2D*>(component.get()); pusher && component->enabled())
            pushers.push_back(pusher);
    for (IPhysicsStep2D* pusher : pushers) pusher->PhysicsStep();
    const float mass = _mass > 0 ? _mass : 1;
    _velocity += (_force * (1 / mass) + Vector2{0, Gravity * _gravityScale}) * step;
    _velocity = _velocity * (1 / (1 + _linearDrag * step));
    _force = {};
    Vector3 position = transform().position();
    position.x += _velocity.x * step;
    position.y += _velocity.y * step;
    transform().SetPosition(position);
}

}  // namespace vk
