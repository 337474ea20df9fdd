/*
 * Moves a figure with coroutines: Walk and Escape both end up in IEWalk, which advances the
 * position frame by frame and feeds the current speed to the animator. Starting a walk, an escape
 * or a stop first cancels the routines under way, so two of them do not fight over the position. A
 * walk asked for too early is stored and replayed by OnEnable.
 */
#include "story/EntrantInQueue.h"

#include <cmath>

#include "core/MathUtility.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(EntrantInQueue, Component, _variationCount, _variationProbability, _speedRange, _escapeSpeedRange,
        _coeffSpeedCurve, _spriteRenderer, _animator, _rootTransform);
VK_METHODS(EntrantInQueue, StopWalking, SetCurrentSpeedToEscape, SetCurrentSpeedToEscapeDelayed, OnHitDamage);

int DrawIdleVariation(const std::vector<float>& weights, int count) {
    const std::vector<float> sums = MathUtility::ComputeCumSum(weights);
    const float r = Random::Range(0.0f, 1.0f);
    // With weights 0.5, 0.1 and 0.4 the running sums are 0.5, 0.6 and 1.0, so a draw of 0.55 gives
    // index 1. With a count of 2, a draw of 0.8 passes both sums and gives 2.
    for (int i = 0; i < count && i < static_cast<int>(sums.size()); ++i)
        if (r <= sums[static_cast<std::size_t>(i)]) return i;
    return count;
}

void EntrantInQueue::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponentInChildren<SpriteRenderer>(true);
    if (!_animator) _animator = GetComponentInChildren<Animator>(true);
}

void EntrantInQueue::OnEnable() {
    // From here on, disabling the figure destroys it; one that was never enabled is left alone by
    // OnDisable.
    _wasEnabled = true;
    SetCurrentSpeed(0);
    if (_animator) _animator->SetInteger("Variation", 0);
    StartRoutine(IEIdleVariation());
    if (_walkPending) {
        _walkPending = false;
        Walk(_pendingTarget, std::move(_pendingFinished));
    }
}

void EntrantInQueue::OnDisable() {
    // Leaving the booth section (or hiding the figure) clears the square.
    if (_wasEnabled) Object::Destroy(&gameObject());
}

void EntrantInQueue::SetCurrentSpeed(float speed) {
    _currentSpeed = speed;
    if (_animator) _animator->SetFloat("Speed", speed);
}

Vector3 EntrantInQueue::Root() const {
    return _rootTransform ? _rootTransform->position() : Vector3{};
}

Routine EntrantInQueue::IEIdleVariation() {
    co_await WaitSeconds(Random::Range(0.0f, 1.0f));
    if (_animator) _animator->SetInteger("Variation", GetIdleAnimationId());
}

void EntrantInQueue::Walk(Vector3 target, std::function<void()> finished) {
    // A second request made before the first enabling overwrites the stored target and callback,
    // so only the latest walk is started.
    if (!gameObject().activeInHierarchy() && !_wasEnabled) {
        _walkPending = true;
        _pendingTarget = target;
        _pendingFinished = std::move(finished);
        return;
    }
    _finalSpeed = Random::Range(_speedRange.Min, _speedRange.Max);
    // This also drops the idle routine and the previous walk, whose callback then does not run.
    StopAllRoutines();
    StartRoutine(IEWalk(target, std::move(finished)));
}

Routine EntrantInQueue::IEWalk(Vector3 target, std::function<void()> finished) {
    _walking = true;
    // Positions are held relative to the root, which is read again each frame, so the figure keeps
    // its place if the root moves during the walk.
    const Vector3 start = transform().position() - Root();
    const float distance = std::fabs(target.x - start.x);
    if (_spriteRenderer) _spriteRenderer->SetFlipX(target.x - start.x < 0);
    float progress = 0;
    float elapsed = 0;
    transform().SetPosition(Root() + start);
    co_await NextFrame();
    for (;;) {
        const float dt = Time::DeltaTime();
        // The curve is read by seconds walked, not by distance. _finalSpeed is read anew each
        // frame, so SetCurrentSpeedToEscape changes the pace of a walk already under way.
        SetCurrentSpeed(_finalSpeed * _coeffSpeedCurve.Evaluate(elapsed));
        elapsed += dt;
        // Progress is the covered share of the horizontal distance: at speed 2 over 10 units, a
        // frame of 0.1 s adds 0.02. The other axes are interpolated with the same share.
        progress += _currentSpeed / distance * dt;
        // A target at the same x divides by zero and gives infinity or NaN; both end the loop, and
        // the figure is put on the target.
        if (progress >= 1 || std::isnan(progress)) break;
        const float t = std::clamp(progress, 0.0f, 1.0f);
        transform().SetPosition(Root() + start + (target - start) * t);
        co_await NextFrame();
    }
    transform().SetPosition(Root() + target);
    SetCurrentSpeed(0);
    _walking = false;
    if (_animator) _animator->SetInteger("Variation", GetIdleAnimationId());
    if (finished) finished();
}

void EntrantInQueue::Escape(Vector3 target) {
    StopAllRoutines();
    StartRoutine(IEEscape(target));
}

Routine EntrantInQueue::IEEscape(Vector3 target) {
    co_await WaitSeconds(Random::Range(1.5f, 2.0f));
    // Drawn after the fright, just before IEWalk starts to use it.
    _finalSpeed = Random::Range(_escapeSpeedRange.Min, _escapeSpeedRange.Max);
    co_await IEWalk(target, {});
}

void EntrantInQueue::StopWalking() {
    StopAllRoutines();
    SetCurrentSpeed(0);
    _walking = false;
    if (_animator) _animator->SetInteger("Variation", GetIdleAnimationId());
}

void EntrantInQueue::SetCurrentSpeedToEscapeDelayed(float delay) {
    StartRoutine(IESetSpeedDelayed(delay));
}

Routine EntrantInQueue::IESetSpeedDelayed(float delay) {
    co_await WaitSeconds(delay);
    SetCurrentSpeedToEscape();
}

void EntrantInQueue::SetCurrentSpeedToEscape() {
    _finalSpeed = Random::Range(_escapeSpeedRange.Min, _escapeSpeedRange.Max);
}

void EntrantInQueue::OnHitDamage(GameObject*, GameObject* obj) {
    // The channel reports hits on other figures too, so the object is compared first.
    if (obj != &gameObject()) return;
    StopAllRoutines();
    _walking = false;
}

}  // namespace vk
