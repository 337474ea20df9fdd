/*
 * Takes a soldier from placing through attack to death, mirroring his shooting state in the
 * Animator. Attack hands the walk to the object's IWalker and starts the shooting on arrival.
 * Disabling him destroys his object, so he cannot be reused.
 */
#include "desk/Soldier.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Soldier, Component, _dieVariationCount);
VK_METHODS(Soldier, StopAttack, Die);
VK_TYPE(SpineAnimationNames, Component, IdleAnimationName, AngryAnimationName, HappyAnimationName);

void Soldier::Awake() {
    _animator = GetComponent<Animator>();
}

void Soldier::OnEnable() {
    SetIsShooting(false);
    _isDead = false;
}

void Soldier::OnDisable() {
    Object::Destroy(&gameObject());
}

void Soldier::SetIsShooting(bool shooting) {
    _isShooting = shooting;
    if (Animator* animator = _animator.Get()) animator->SetBool(SoldierAnimationKey::Shoot, shooting);
}

void Soldier::Initialize(int id, Vector3 spawnPoint) {
    _id = id;
    transform().SetPosition(spawnPoint);
}

void Soldier::Attack(Vector3 targetPosition, Vector3 offset, float speedCoeff) {
    StopAllRoutines();
    auto* walker = GetComponent<IWalker>();
    if (!walker) {
        SetIsShooting(true);  // nothing walks him: he shoots from where he stands
        return;
    }
    // The callback may run after he is gone, so it holds a Ref and checks it.
    Ref<Soldier> self(this);
    walker->WalkTo(targetPosition, offset, speedCoeff, [self] {
        if (Soldier* s = self.Get()) s->SetIsShooting(true);
    });
}

void Soldier::Die() {
    StopAllRoutines();
    // Stopping the walk drops its arrival callback, which would set a dead man shooting.
    if (auto* walker = GetComponent<IWalker>()) walker->StopWalking();
    _isDead = true;
    if (Animator* animator = _animator.Get()) {
        // Id 5 with two variations gives 1; a count of zero skips the modulo. The variation is set
        // before the trigger that uses it.
        animator->SetInteger(SoldierAnimationKey::DieVariation,
                             _dieVariationCount > 0 ? _id % _dieVariationCount : 0);
        animator->SetTrigger(SoldierAnimationKey::Die);
    }
}

}  // namespace vk
