#pragma once
// A booth soldier the command centre places, sends to his post to shoot and kills when a bomb explodes; and
// the animation names of a skeletal-animation avatar.

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Animator;

struct SoldierAnimationKey {
    static constexpr const char* Speed = "Speed";
    static constexpr const char* Shoot = "Shoot";
    static constexpr const char* Direction = "Direction";
    static constexpr const char* Variation = "Variation";
    static constexpr const char* Die = "Die";
    static constexpr const char* DieVariation = "DieVariation";
};

// What walks a figure of the outside view to a point; the story's walker implements it.
class IWalker {
public:
    virtual ~IWalker() = default;
    // Walks towards `target` at `speedCoeff` times the walker's speed, stopping on each axis within
    // `offset`; `arrived` runs when he stands there.
    virtual void WalkTo(Vector3 target, Vector3 offset, float speedCoeff, std::function<void()> arrived) = 0;
    // Stops the walk without calling back.
    virtual void StopWalking() = 0;
};

class Soldier : public Component {
    VK_REFLECTABLE;

public:
    Soldier() = default;
    Soldier(const Soldier&) = default;

    void Initialize(int id, Vector3 spawnPoint);
    void Attack(Vector3 targetPosition, Vector3 offset, float speedCoeff);
    void StopAttack() { SetIsShooting(false); }
    void Die();

    bool IsShooting() const { return _isShooting; }
    void SetIsShooting(bool shooting);
    bool IsDead() const { return _isDead; }
    int Id() const { return _id; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _dieVariationCount = 2;
    RunTime<Ref<Animator>> _animator;
    RunTime<int> _id;
    RunTime<bool> _isShooting;
    RunTime<bool> _isDead;
};

class SpineAnimationNames : public Component {
    VK_REFLECTABLE;

public:
    SpineAnimationNames() = default;
    SpineAnimationNames(const SpineAnimationNames&) = default;

    std::string IdleAnimationName = "idle";
    std::string AngryAnimationName = "angry";
    std::string HappyAnimationName = "happy";
};

}  // namespace vk
