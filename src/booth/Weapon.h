#pragma once
// The gun in a box at the right edge of the booth, from the mode's first gun day on. The player slides the
// box open, takes the gun, and then every tap fires at what lies under the pointer: a damageable figure hit
// there is harmed. The box and the gun are buttons of the scene; the desk puts the gun back when the player
// starts dragging a paper, and the player's confusion or poisoning takes the fire away for a while.

#include <vector>

#include "core/MainStoryName.h"
#include "core/Variables.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class Weapon : public Component {
    VK_REFLECTABLE;

public:
    // Per main story, the first day (0-based) with the gun.
    struct StoryWeaponDayActivate {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
        Ref<IntVariable> WeaponDayActivate;
    };

    Weapon() = default;
    Weapon(const Weapon&) = default;

    // The closed box just beyond the right edge of the screen, at the counter's height.
    void InitWeaponPosition();
    void SetActiveCrossHair(bool active);
    // The crosshair under the pointer, keeping its own depth.
    void SetCrossHair();
    // The box's button: slides it open, or closed with the gun put back.
    void MoveWeaponBox();
    // The gun's button: take it up, or lay it back in the box.
    void TogglePickUp();
    // Lays the gun back when it is held.
    void Put();
    void ActivateFireAbility() { _canFire = true; }
    void DeactivateFireAbility() { _canFire = false; }

    bool IsEquipped() const;
    bool CanFire() const { return _canFire; }
    bool BoxIsClosed() const { return _boxIsClosed; }
    // The box is on the booth today (from the mode's first gun day on).
    bool BoxShown() const { return _weaponRootObj && _weaponRootObj->activeInHierarchy(); }
    Vector3 BoxOriginPoint() const { return _boxOriginPoint; }
    // The first gun day of the running mode (1000 without one: no gun).
    int WeaponDayActivate() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetEquipped(bool equipped);
    void Fire() const;

    Ref<BoolVariable> _weaponEquipped;
    Ref<IntVariable> _dayNumber;
    std::vector<StoryWeaponDayActivate> _weaponDayActivateList;
    Ref<IntVariable> _casualPlayerHasWeapon;
    Ref<IntVariable> _endlessPlayerHasWeapon;
    Ref<IntVariable> _weaponDayActivate;
    Ref<GameObject> _weaponRootObj;
    Ref<Transform> _crossHairTransform;
    Ref<SpriteRenderer> _weaponSpriteRenderer;
    float weapon1_pad_x = 2.484f;
    float anim_time_1 = 0.4f;
    float _distanceValue = -3.6f;
    Vector3 _boxOriginPoint;
    bool _boxIsClosed = true;
    bool _canFire = true;
};

}  // namespace vk
