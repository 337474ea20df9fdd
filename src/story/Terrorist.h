#pragma once
// The terrorist of a bomb attack: he walks from his spawn point to his attack point at his own pace and
// throws; the throw animation releases the bomb (OnBombThrown). Shot on his way, he stops where he stands
// and never throws.

#include <functional>

#include "core/GameEvent.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

namespace TerroristAnimationKey {
inline constexpr const char* Speed = "Speed";
inline constexpr const char* ThrowBomb = "ThrowBomb";
}  // namespace TerroristAnimationKey

class Terrorist : public Component {
    VK_REFLECTABLE;

public:
    Terrorist() = default;
    Terrorist(const Terrorist&) = default;

    // Under `rootTransform` (the square), placed at `initialPosition`, where he walks back to when done.
    void Initialize(Transform* rootTransform, Transform* initialPosition);
    // Walks to `terroristAttackPoint` (relative to the square), then throws; `terroristAttackedAction` runs
    // as the throw begins.
    void Attack(Vector3 terroristAttackPoint, std::function<void()> terroristAttackedAction);
    // Walks to `targetPoint` (relative to the square).
    void Move(Vector3 targetPoint);
    // The hit-damage channel: when he is the one hit, he stops for good.
    void OnHitDamage(GameObject* sender, GameObject* obj);
    // The throw animation's release: the bomb leaves his hand.
    void OnBombThrown();
    // Bound in the scene once the throw is over: he walks back to where he came from.
    void OnTerroristAttackDone();

    bool Walking() const { return _walking; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEAttack(Vector3 point, std::function<void()> attacked);
    Routine IEMove(Vector3 point);
    Vector3 RootPosition() const;
    void SetSpeed(float speed);

    float _minSpeed = 1;
    float _maxSpeed = 1.4f;
    Ref<Prefab> _bombTemplate;
    Ref<Transform> _bombSpawnPoint;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<GameEvent> _bombThrownEvent;

    RunTime<Ref<Animator>> _animator;
    RunTime<Ref<Transform>> _transform;
    RunTime<Ref<Transform>> _rootTransform;
    RunTime<Vector3> _initialPosition;
    RunTime<bool> _walking;
};

}  // namespace vk
