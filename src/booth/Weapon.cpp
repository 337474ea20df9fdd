/*
 * Slides a box with a gun in and out of view and turns clicks into shots while the gun is held.
 * OnEnable prepares the day: it places the box, lays the gun back and picks the first gun day for
 * the running mode. MoveWeaponBox and TogglePickUp then change the state, and Update moves the
 * crosshair and fires. Whether the gun is held lives in the variable _weaponEquipped, which this
 * code writes through SetEquipped alone, so that the crosshair and the gun in the box change along
 * with it.
 */
#include "booth/Weapon.h"

#include "booth/BaseDamageableNPC.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace vk {

using StoryWeaponDayActivate = Weapon::StoryWeaponDayActivate;
VK_TYPE(StoryWeaponDayActivate, StoryWeaponDayActivate, MainStoryName, WeaponDayActivate);
VK_TYPE(Weapon, Component, _weaponEquipped, _dayNumber, _weaponDayActivateList, _casualPlayerHasWeapon,
        _endlessPlayerHasWeapon, _weaponRootObj, _crossHairTransform, _weaponSpriteRenderer, weapon1_pad_x,
        anim_time_1, _distanceValue);
VK_METHODS(Weapon, MoveWeaponBox, TogglePickUp, Put, ActivateFireAbility, DeactivateFireAbility);

namespace {

constexpr float BoxHeight = 2.19f;
constexpr float ShotDistance = 100;

}  // namespace

void Weapon::Awake() {
    if (GameObject* root = _weaponRootObj.Get()) _boxOriginPoint = root->transform().position();
}

void Weapon::OnEnable() {
    GameObject* root = _weaponRootObj.Get();
    // The last known origin serves when there is no main camera; otherwise InitWeaponPosition
    // works out a new one from the screen edge.
    if (root) root->transform().SetPosition(_boxOriginPoint);
    InitWeaponPosition();
    if (SpriteRenderer* gun = _weaponSpriteRenderer.Get()) gun->gameObject().SetActive(true);
    _canFire = true;
    SetEquipped(false);

    const RunningMode mode = RunningMode::Current();
    if (mode.IsCasual || mode.IsPlayerStoryUnderTest()) {
        _weaponDayActivate = _casualPlayerHasWeapon;
    } else if (mode.IsEndless()) {
        _weaponDayActivate = _endlessPlayerHasWeapon;
    } else {
        // Cleared first, so a story without an entry in the list has no first gun day and the box
        // stays hidden. If a story is listed twice, the later entry wins.
        _weaponDayActivate.Reset();
        for (const StoryWeaponDayActivate& story : _weaponDayActivateList)
            if (story.MainStoryName == mode.StoryName) _weaponDayActivate = story.WeaponDayActivate;
    }
    const int day = _dayNumber ? _dayNumber->Value : 0;
    // The base story's nineteenth day is played without the gun whatever its first gun day.
    const bool hidden = day < WeaponDayActivate() || (mode.IsRistovaMainStory() && day == 18);
    if (!root) return;
    root->SetActive(!hidden);
    if (hidden) return;
    _boxIsClosed = true;
    root->transform().SetPosition(_boxOriginPoint);
}

int Weapon::WeaponDayActivate() const {
    const IntVariable* first = _weaponDayActivate.Get();
    // Far above an ordinary day number, so the comparison in OnEnable hides the box.
    return first ? first->Value : 1000;
}

void Weapon::InitWeaponPosition() {
    GameObject* root = _weaponRootObj.Get();
    const Camera* camera = Camera::main();
    if (!root || !camera) return;
    // The screen's right edge in the world, wherever the camera stands.
    const Vector3 topRight = camera->ViewportToWorldPoint({1, 1, 10});
    const Vector3 own = root->transform().position();
    // With the default offsets and a right edge at x = 8, the closed box rests at 10.484 and
    // MoveWeaponBox opens it to 10.484 - 3.6 = 6.884.
    _boxOriginPoint = {topRight.x + weapon1_pad_x, BoxHeight, own.z};
    root->transform().SetPosition(_boxOriginPoint);
}

bool Weapon::IsEquipped() const {
    const BoolVariable* equipped = _weaponEquipped.Get();
    return equipped && equipped->Value;
}

void Weapon::SetEquipped(bool equipped) {
    if (BoolVariable* held = _weaponEquipped.Get()) held->Value = equipped;
    SetActiveCrossHair(equipped);
    // The gun in the box is the reverse of the crosshair: it shows while the gun is not held.
    if (SpriteRenderer* gun = _weaponSpriteRenderer.Get()) gun->gameObject().SetActive(!equipped);
}

void Weapon::SetActiveCrossHair(bool active) {
    if (Transform* crosshair = _crossHairTransform.Get()) crosshair->gameObject().SetActive(active);
}

void Weapon::SetCrossHair() {
    Transform* crosshair = _crossHairTransform.Get();
    const Camera* camera = Camera::main();
    if (!crosshair || !camera) return;
    const Vector3 pointer = camera->ScreenToWorldPoint(Input::mousePosition());
    crosshair->SetPosition({pointer.x, pointer.y, crosshair->position().z});
}

void Weapon::MoveWeaponBox() {
    GameObject* root = _weaponRootObj.Get();
    if (!root) return;
    // The target is counted from the fixed origin, not from where the box is now, so a press in
    // the middle of a slide can't make it drift.
    const float x = _boxIsClosed ? _boxOriginPoint.x + _distanceValue : _boxOriginPoint.x;
    Tweens::MoveX(root->transform(), x, anim_time_1).SetEase(Ease::OutCubic);
    // The flag still holds the old state here: false means the box was open and is now closing, so
    // a held gun goes back. It has to be flipped after this test.
    if (!_boxIsClosed) SetEquipped(false);
    _boxIsClosed = !_boxIsClosed;
}

void Weapon::TogglePickUp() {
    SetEquipped(!IsEquipped());
}

void Weapon::Put() {
    if (IsEquipped()) SetEquipped(false);
}

void Weapon::Update() {
    if (!IsEquipped()) return;
    SetCrossHair();
    // The press itself is what counts, so keeping the button down fires a single shot.
    if (_canFire && Input::GetMouseButtonDown(0)) Fire();
}

void Weapon::Fire() const {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 pointer = Input::mousePosition();
    const Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y});
    const RaycastHit2D hit =
        Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, ShotDistance);
    if (!hit) return;
    Log::Info("shot");
    // The component must sit on the same object as the collider that was hit; anything else struck
    // by the ray takes the shot without effect.
    if (auto* figure = hit.collider->gameObject().GetComponent<BaseDamageableNPC>()) figure->TakeDamage();
}

}  // namespace vk
