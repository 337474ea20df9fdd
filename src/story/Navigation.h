#pragma once
// Walks a sprite figure (a soldier, the boss, an arrested entrant) along marker points: for each point first
// up or down, then left or right, each leg at a speed that follows a curve over the leg's seconds and
// stopping short of the point by its stop distance; the walk and idle animations follow "Speed", "Direction"
// and "Variation". A new move or a stop abandons the route without its callback.

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "story/AnimationDirection.h"

namespace vk {

class Navigation : public Component {
    VK_REFLECTABLE;

public:
    Navigation() = default;
    Navigation(const Navigation&) = default;

    void Move(const std::vector<Transform*>& wayPoints, float speedCoeff,
              std::function<void()> finished = {});
    void Move(const std::vector<Transform*>& wayPoints, Vector3 offset, float speedCoeff,
              std::function<void()> finished = {});
    void Move(Transform* targetPosition, float speedCoeff, std::function<void()> finished = {});
    void Move(Transform* targetPosition, Vector3 offset, float speedCoeff,
              std::function<void()> finished = {});
    // Stops walking where the figure stands (speed and moving flag as they were) and runs the callback at
    // once.
    void Stop(std::function<void()> finished = {});
    void SetSpeedCurve(AnimationCurve speedCurve) { _speedCurve = std::move(speedCurve); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimationDirection Direction() const { return _direction; }
    void SetDirection(AnimationDirection direction);
    bool IsMoving() const { return _isMoving; }
    Transform* Position() const { return &transform(); }
    SpriteRenderer* SpriteRendererOf() const { return _spriteRenderer.Get(); }

    // The route of a container: its descendants in hierarchy order, the container itself left out.
    static std::vector<Transform*> RouteOf(Transform* container);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine IERoute(std::vector<Ref<Transform>> points, Vector3 offset, float speedCoeff,
                    std::function<void()> finished);
    Routine IELeg(Ref<Transform> point, bool vertical, float stopDistance, float speedCoeff);
    Routine IEIdle();

    AnimationCurve _speedCurve = AnimationCurve::Constant(0, 1, 1);
    int _variationCount = 3;
    std::vector<float> _variationProbability{0.5f, 0.1f, 0.4f};
    RunTime<Ref<Animator>> _animator;
    RunTime<Ref<SpriteRenderer>> _spriteRenderer;

    RunTime<float> _speed;
    RunTime<AnimationDirection, AnimationDirection::Left> _direction;
    RunTime<bool> _isMoving;
};

}  // namespace vk
