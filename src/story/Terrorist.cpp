/*
 * Walks a figure across the square, triggers his throw and walks him back, with one routine at a
 * time moving him. Initialize has to come first, because the walks, the way home and the bomb use
 * the root it stores. Attack runs the walk and then sets the throw trigger; OnBombThrown and
 * OnTerroristAttackDone are separate entry points for the later stages. Positions are kept as
 * offsets from the root and turned into world positions on each step.
 */
#include "story/Terrorist.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "story/Bomb.h"

namespace vk {

VK_TYPE(Terrorist, Component, _minSpeed, _maxSpeed, _bombTemplate, _bombSpawnPoint, _spriteRenderer,
        _bombThrownEvent);
VK_METHODS(Terrorist, OnHitDamage, OnBombThrown, OnTerroristAttackDone);

void Terrorist::Awake() {
    _animator = GetComponent<Animator>();
}

void Terrorist::OnEnable() {
    _transform = &transform();
}

// A day's terrorist does not outlive the square he was sent onto.
void Terrorist::OnDisable() {
    _walking = false;
    Object::Destroy(&gameObject());
}

Vector3 Terrorist::RootPosition() const {
    return _rootTransform ? _rootTransform->position() : Vector3{};
}

void Terrorist::SetSpeed(float speed) {
    if (Animator* animator = _animator.Get()) animator->SetFloat(TerroristAnimationKey::Speed, speed);
}

void Terrorist::Initialize(Transform* rootTransform, Transform* initialPosition) {
    _rootTransform = rootTransform;
    if (initialPosition) transform().SetPosition(initialPosition->position());
    // The root is stored before this, since RootPosition reads it. With the root at x 10 and a
    // spawn point at x 4, the way home is kept as -6.
    _initialPosition = transform().position() - RootPosition();
}

void Terrorist::Attack(Vector3 terroristAttackPoint, std::function<void()> terroristAttackedAction) {
    // A walk still running would go on setting the position against the new one, so it is dropped
    // first.
    StopAllRoutines();
    StartRoutine(IEAttack(terroristAttackPoint, std::move(terroristAttackedAction)));
}

Routine Terrorist::IEAttack(Vector3 point, std::function<void()> attacked) {
    co_await IEMove(point);
    if (Animator* animator = _animator.Get()) animator->SetTrigger(TerroristAnimationKey::ThrowBomb);
    // Runs right after the trigger is set, without waiting for OnBombThrown. An empty function is
    // allowed.
    if (attacked) attacked();
}

void Terrorist::Move(Vector3 targetPoint) {
    StopAllRoutines();
    StartRoutine(IEMove(targetPoint));
}

// He crosses the square at one pace drawn for the walk; the pace is measured along the ground (x) alone.
Routine Terrorist::IEMove(Vector3 point) {
    _walking = true;
    const float speed = Random::Range(_minSpeed, _maxSpeed);
    SetSpeed(1);
    const Vector3 start = transform().position() - RootPosition();
    // The share walked grows by speed / distance per second: from x 2 to x 8 at speed 1.2 that is
    // 0.2, so the walk takes five seconds, and any difference in height is spread over the same
    // time.
    const float distance = std::abs(point.x - start.x);
    if (SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetFlipX(point.x - start.x < 0);
    float t = 0;
    transform().SetPosition(RootPosition() + start);
    co_await NextFrame();
    while (true) {
        // A point straight above or below him is reached at once.
        t = distance > 0 ? t + speed / distance * Time::DeltaTime() : 1;
        if (t >= 1) {
            transform().SetPosition(RootPosition() + point);
            SetSpeed(0);
            _walking = false;
            co_return;
        }
        transform().SetPosition(RootPosition() + start + (point - start) * std::clamp(t, 0.f, 1.f));
        co_await NextFrame();
    }
}

void Terrorist::OnHitDamage(GameObject* /*sender*/, GameObject* obj) {
    if (obj != &gameObject()) return;
    // Stopping the routine in mid-walk also drops the rest of IEAttack, so neither the throw
    // trigger nor the attack callback follows.
    StopAllRoutines();
    _walking = false;
}

void Terrorist::OnBombThrown() {
    Prefab* bombTemplate = _bombTemplate.Get();
    GameObject* made = bombTemplate ? bombTemplate->Instantiate(_rootTransform.Get()) : nullptr;
    Bomb* bomb = made ? made->GetComponent<Bomb>() : nullptr;
    if (!bomb) {
        Log::Error("[Outside] the terrorist has no bomb to throw");
        if (made) Object::Destroy(made);
    } else {
        bomb->Initialize(_rootTransform.Get(), _bombSpawnPoint.Get());
        bomb->Throw();
    }
    // Raised even when no bomb could be made, so listeners still hear of the throw.
    if (GameEvent* thrown = _bombThrownEvent.Get()) thrown->Raise();
}

void Terrorist::OnTerroristAttackDone() {
    Move(_initialPosition);
}

}  // namespace vk
