#include "story/Bomb.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(Bomb, Component, _bombExplodedEvent, _explosionTemplate, _gravity, _degree, _v0);
VK_METHODS(Bomb, Throw, ThrowTest);

void Bomb::Initialize(Transform* rootTransform, Transform* bombSpawnPoint) {
    _rootTransform = rootTransform;
    if (bombSpawnPoint) {
        transform().SetPosition(bombSpawnPoint->position());
        transform().SetRotation(bombSpawnPoint->rotation());
    }
}

void Bomb::Throw() {
    StopAllRoutines();
    StartRoutine(IEFly());
}

// The arc is flown in the square's own frame (the bomb is its child), so it keeps its shape while the
// outside panel slides.
Routine Bomb::IEFly() {
    _flying = true;
    const Vector3 start = transform().localPosition();
    const float theta = _degree * 3.1415927f / 180;
    float t = 0;
    while (true) {
        Vector3 p = transform().localPosition();
        if (p.y < start.y) {
            Explode();
            co_return;
        }
        p.x = start.x + t * _v0 * std::cos(theta);
        p.y = start.y + t * _v0 * std::sin(theta) - 0.5f * _gravity * t * t;
        transform().SetLocalPosition(p);
        co_await NextFrame();
        t += Time::DeltaTime();
    }
}

void Bomb::Explode() {
    _flying = false;
    if (GameEvent* exploded = _bombExplodedEvent.Get()) exploded->Raise();
    if (Prefab* explosion = _explosionTemplate.Get())
        if (GameObject* made = explosion->Instantiate(_rootTransform.Get()))
            made->transform().SetPosition(transform().position());
    Object::Destroy(&gameObject());
}

// A bomb whose square goes (the day ends) goes with it.
void Bomb::OnDisable() {
    _flying = false;
    Object::Destroy(&gameObject());
}

}  // namespace vk
