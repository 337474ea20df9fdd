#pragma once
// A figure outside that walks in straight lines (queue walkers, the inspector's figure, the story character):
// walks to a point given relative to the outside root at a speed drawn for the walk and shaped by a curve,
// runs away after a short fright, and idles in weighted variations. A figure that has been shown destroys
// itself when it is hidden or disabled, so the next day starts from an empty square.

#include <functional>
#include <vector>

#include "core/FloatRange.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

// Weighted draw of an idle variation: the first index below `count` whose running sum of weights reaches a
// uniform draw in [0, 1], else `count`.
int DrawIdleVariation(const std::vector<float>& weights, int count);

class EntrantInQueue : public Component {
    VK_REFLECTABLE;

public:
    EntrantInQueue() = default;
    EntrantInQueue(const EntrantInQueue&) = default;

    // Walks to `target` (relative to the root) at a new speed; `finished` (may be empty) runs on arrival.
    void Walk(Vector3 target, std::function<void()> finished = {});
    // After a fright of 1.5 to 2 s, runs to `target` at a running speed.
    void Escape(Vector3 target);
    void StopWalking();
    void SetCurrentSpeedToEscapeDelayed(float delay);
    void SetCurrentSpeedToEscape();
    void SetSpeedRang(float min, float max) { _speedRange = {min, max}; }
    void Initialize(Transform* root) { _rootTransform = root; }
    int GetIdleAnimationId() const { return DrawIdleVariation(_variationProbability, _variationCount); }
    // Listener of the walkers' hit-damage channel: the figure hit stops where it stands.
    void OnHitDamage(GameObject* sender, GameObject* obj);

    float CurrentSpeed() const { return _currentSpeed; }
    void SetCurrentSpeed(float speed);
    float FinalSpeed() const { return _finalSpeed; }
    bool IsWalking() const { return _walking; }
    SpriteRenderer* Sprite() const { return _spriteRenderer.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEWalk(Vector3 target, std::function<void()> finished);
    Routine IEEscape(Vector3 target);
    Routine IESetSpeedDelayed(float delay);
    Routine IEIdleVariation();
    Vector3 Root() const;

    int _variationCount = 0;
    std::vector<float> _variationProbability{0.5f, 0.1f, 0.4f};
    FloatRange _speedRange{1, 1};
    FloatRange _escapeSpeedRange{2, 2};
    AnimationCurve _coeffSpeedCurve = AnimationCurve::Constant(0, 1, 1);
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animator> _animator;
    Ref<Transform> _rootTransform;

    RunTime<float> _currentSpeed;
    RunTime<float> _finalSpeed;
    RunTime<bool> _walking;
    RunTime<bool> _wasEnabled;
    // A walk asked for before the figure is first enabled (made inside a scene's build) starts when it is.
    RunTime<bool> _walkPending;
    RunTime<Vector3> _pendingTarget;
    std::function<void()> _pendingFinished;
};

}  // namespace vk
