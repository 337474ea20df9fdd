/*
 * Moves a car by a tween and watches its collider for obstacles. A drive stores its callback and
 * target, DriveFrom starts the tween, and ArriveTarget ends the journey and reports it. Two flags
 * carry the state: _isActive lasts for the whole journey, _isMoving only while the tween runs.
 * Update relies on the difference to find a car that was halted on its way and send it on.
 */
#include "story/Car.h"

#include "booth/BaseDamageableNPC.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_ENUM(CarCollisionAction, None, Stop, Kill, Ignore);
VK_TYPE(Car, Component, _initialPoint, _easeType, _layerMask, _durationTimeRange, _carCollisionAction);

Ease CarEase(int easeType) {
    // Stored numbers index this table directly, so the order must not change: 0 is InQuad, 14 is
    // InOutSine, and both 21 and 22 give Linear.
    static constexpr Ease table[] = {
        Ease::InQuad,      Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,
        Ease::InOutCubic,  Ease::InQuart,      Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,
        Ease::OutQuint,    Ease::InOutQuint,   Ease::InSine,    Ease::OutSine,    Ease::InOutSine,
        Ease::InExpo,      Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,
        Ease::InOutCirc,   Ease::Linear,       Ease::Linear,    Ease::InBounce,   Ease::OutBounce,
        Ease::InOutBounce, Ease::InBack,       Ease::OutBack,   Ease::InOutBack,  Ease::InElastic,
        Ease::OutElastic,  Ease::InOutElastic,
    };
    if (easeType < 0 || easeType >= static_cast<int>(std::size(table))) {
        Log::Warning("[Car] unknown ease {}; the car drives linearly", easeType);
        return Ease::Linear;
    }
    return table[easeType];
}

// Takes the first component that is an ICar. It is returned as a Component so that a Ref can hold
// it; CarOf casts it back.
Component* FindCarOn(const Ref<GameObject>& carObj, const Component& owner) {
    if (carObj)
        for (Component* c : carObj->GetComponents<Component>())
            if (dynamic_cast<ICar*>(c)) return c;
    Log::Error("[Car] {}: no car on its car object", owner.DebugName());
    return nullptr;
}

void Car::ResetCar() {
    _collider = GetComponent<Collider2D>();
    if (_initialPoint) transform().SetPosition(_initialPoint->position());
    _arrivedCallback = {};
    StopCar();
    _isActive = false;
}

// Leaves _isActive and the callback alone, so Update resumes the journey once the way is clear.
// ResetCar clears both as well, which ends the journey without a report.
void Car::StopCar() {
    _isMoving = false;
    Tweens::Kill(gameObject());
}

float Car::GetDurationTime() const {
    return Random::Range(_durationTimeRange.Min, _durationTimeRange.Max);
}

void Car::Drive(float delay, Transform* startPoint, Transform* targetPoint, CarArrivedAction arrived) {
    _arrivedCallback = std::move(arrived);
    StopCar();
    _targetPoint = targetPoint;
    DriveFrom(delay, startPoint ? startPoint->position() : transform().position());
}

void Car::DriveTo(Transform* targetPoint, CarArrivedAction arrived) {
    Drive(0, nullptr, targetPoint, std::move(arrived));
}

void Car::DriveFrom(float delay, Vector3 start) {
    _isMoving = _isActive = true;
    if (_collider) _collider->SetEnabled(true);
    transform().SetPosition(start);
    // Without a target the journey counts as finished at once, so a caller waiting for the arrival
    // still gets its callback.
    if (!_targetPoint) {
        Log::Error("[Car] {} has nowhere to drive", DebugName());
        ArriveTarget();
        return;
    }
    Transform* parent = transform().parent();
    // The tween moves in the parent's space, so the world position of the target is converted
    // first.
    const Vector3 target =
        parent ? parent->InverseTransformPoint(_targetPoint->position()) : _targetPoint->position();
    // The time is drawn anew whatever distance is left: a car halted halfway still takes a full 2
    // to 2.5 s, by default, for the second half.
    Tweens::LocalMove(transform(), target, GetDurationTime())
        .SetDelay(delay)
        .SetEase(CarEase(_easeType))
        .OnComplete([this] { ArriveTarget(); });
}

void Car::ArriveTarget() {
    _isMoving = _isActive = false;
    if (_collider) _collider->SetEnabled(false);
    // Runs a copy, because the callback may start a new drive and so replace the stored function
    // while it is running. The flags are cleared before it for the same reason: afterwards they
    // would undo that new drive.
    if (CarArrivedAction arrived = static_cast<const CarArrivedAction&>(_arrivedCallback))
        arrived(&gameObject());
}

void Car::Update() {
    if (!_isActive || !_collider || !_collider->enabled()) return;
    const std::vector<Collider2D*> found = Physics2D::OverlapCollider(*_collider, _layerMask);
    // One obstacle is handled per frame.
    Collider2D* obstacle = found.empty() ? nullptr : found.front();
    if (obstacle && _carCollisionAction != CarCollisionAction::Ignore) {
        if (_carCollisionAction == CarCollisionAction::Stop && _isMoving) {
            StopCar();
        } else if (_carCollisionAction == CarCollisionAction::Kill) {
            GameObject& victim = obstacle->gameObject();
            if (auto* sprite = victim.GetComponentInChildren<SpriteRenderer>()) sprite->SetFlipX(false);
            if (auto* figure = victim.GetComponent<BaseDamageableNPC>()) {
                // Run over, not shot: dead, playing its death, with no hit reported.
                figure->MarkDead();
                figure->DoTakeDamage();
            } else if (auto* animator = victim.GetComponentInChildren<Animator>()) {
                animator->SetBool("Die", true);
            }
            // With his collider off the victim is not found again next frame, so he is run over
            // once and the next obstacle gets its turn.
            obstacle->SetEnabled(false);
        }
        // Action None also ends here: the car neither halts nor harms anyone, and a running tween
        // goes on.
        return;
    }
    // The way is clear: a car that was stopped needs a whole new drive for the rest of the way.
    if (!_isMoving) DriveFrom(0, transform().position());
}

}  // namespace vk
