/*
 * Walks a figure along way points and drives its animator and sprite to match. Each Move overload
 * ends in one IERoute routine, which covers each point in two legs, first vertical and then
 * horizontal, so figures never move diagonally. IELeg advances the position frame by frame along
 * the speed curve. A new Move or Stop ends the routines already running, so one route at a time
 * controls the position.
 */
#include "story/Navigation.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "story/EntrantInQueue.h"

namespace vk {

VK_TYPE(Navigation, Component, _speedCurve, _variationCount, _variationProbability);

void Navigation::Awake() {
    _animator = GetComponentInChildren<Animator>(true);
    _spriteRenderer = GetComponentInChildren<SpriteRenderer>(true);
}

void Navigation::OnEnable() {
    SetSpeed(0);
    _isMoving = false;
    SetDirection(AnimationDirection::Left);
    if (_animator) _animator->SetInteger("Variation", 0);
    StopAllRoutines();
    StartRoutine(IEIdle());
}

Routine Navigation::IEIdle() {
    // The random wait of up to a second keeps figures enabled together from changing their idle
    // pose in step.
    co_await WaitSeconds(Random::Range(0.0f, 1.0f));
    if (_animator)
        _animator->SetInteger("Variation", DrawIdleVariation(_variationProbability, _variationCount));
}

void Navigation::SetSpeed(float speed) {
    _speed = speed;
    if (_animator) _animator->SetFloat("Speed", speed);
}

void Navigation::SetDirection(AnimationDirection direction) {
    _direction = direction;
    if (_animator) _animator->SetFloat("Direction", static_cast<float>(static_cast<int>(direction)));
    // Up and Down leave the flip as it was, so the sprite keeps its last sideways facing.
    if (_spriteRenderer && direction == AnimationDirection::Right) _spriteRenderer->SetFlipX(false);
    if (_spriteRenderer && direction == AnimationDirection::Left) _spriteRenderer->SetFlipX(true);
}

// Lists all descendants depth first, each parent before its children, without the container
// itself: children A and B, with A1 under A, give A, A1, B.
std::vector<Transform*> Navigation::RouteOf(Transform* container) {
    std::vector<Transform*> out;
    if (!container) return out;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        for (Transform* child : t->children()) {
            out.push_back(child);
            walk(child);
        }
    };
    walk(container);
    return out;
}

void Navigation::Move(const std::vector<Transform*>& wayPoints, float speedCoeff,
                      std::function<void()> finished) {
    Move(wayPoints, Vector3{}, speedCoeff, std::move(finished));
}

void Navigation::Move(const std::vector<Transform*>& wayPoints, Vector3 offset, float speedCoeff,
                      std::function<void()> finished) {
    // A route cut off here never calls its own finished callback.
    StopAllRoutines();
    // Held as references because the routine outlives the caller's list, and a point may vanish
    // during the walk.
    std::vector<Ref<Transform>> points(wayPoints.begin(), wayPoints.end());
    StartRoutine(IERoute(std::move(points), offset, speedCoeff, std::move(finished)));
}

void Navigation::Move(Transform* targetPosition, float speedCoeff, std::function<void()> finished) {
    Move(std::vector<Transform*>{targetPosition}, Vector3{}, speedCoeff, std::move(finished));
}

void Navigation::Move(Transform* targetPosition, Vector3 offset, float speedCoeff,
                      std::function<void()> finished) {
    Move(std::vector<Transform*>{targetPosition}, offset, speedCoeff, std::move(finished));
}

void Navigation::Stop(std::function<void()> finished) {
    StopAllRoutines();
    if (finished) finished();
}

Routine Navigation::IERoute(std::vector<Ref<Transform>> points, Vector3 offset, float speedCoeff,
                            std::function<void()> finished) {
    _isMoving = true;
    for (const Ref<Transform>& point : points) {
        // The offset's size on an axis is the distance at which that leg may stop short; its sign
        // does not matter.
        co_await IELeg(point, true, std::fabs(offset.y), speedCoeff);
        co_await IELeg(point, false, std::fabs(offset.x), speedCoeff);
    }
    _isMoving = false;
    SetSpeed(0);
    if (_animator) _animator->SetInteger("Variation", Random::Range(0, _variationCount));
    // Called last, so a Move started from the callback is not undone by the resets above.
    if (finished) finished();
}

Routine Navigation::IELeg(Ref<Transform> point, bool vertical, float stopDistance, float speedCoeff) {
    // A missing point is skipped and the route goes on with the next.
    if (!point) co_return;
    auto axis = [vertical](Vector3 v) { return vertical ? v.y : v.x; };
    const float d = axis(point->position()) - axis(transform().position());
    float distance = std::fabs(d);
    if (vertical)
        SetDirection(d >= 0 ? AnimationDirection::Up : AnimationDirection::Down);
    else
        SetDirection(d >= 0 ? AnimationDirection::Right : AnimationDirection::Left);
    const float end = _speedCurve.Evaluate(1);
    // Scales the animator's speed so that it equals speedCoeff where the curve is evaluated at 1:
    // with a coefficient of 2 and a curve value of 4, k is 0.5 and the speed there is 2. A zero
    // end value would divide by zero, so the coefficient is used directly.
    const float k = end != 0 ? speedCoeff / end : speedCoeff;
    float elapsed = 0;
    for (;;) {
        // Checked anew each frame, since the point can disappear while the routine waits.
        if (!point || distance <= stopDistance + 0.01f || !_isMoving) co_return;
        const float curve = _speedCurve.Evaluate(elapsed);
        SetSpeed(k * curve);
        // The game time scale counts twice: a day at time scale 5 moves figures 25 times as far per second.
        const float step = speedCoeff * 5 * Time::DeltaTime() * Time::TimeScale() * curve;
        Vector3 at = transform().position();
        // Read each frame, so a moving point is followed.
        const float goal = axis(point->position());
        float& moving = vertical ? at.y : at.x;
        // The last step lands on the goal instead of passing it: from 3 to a goal of 3.2 with step
        // 0.5 gives 3.2, while a goal of 5 gives 3.5.
        moving = std::fabs(goal - moving) <= step ? goal : moving + (goal > moving ? step : -step);
        transform().SetPosition(at);
        distance = std::fabs(goal - moving);
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
}

}  // namespace vk
