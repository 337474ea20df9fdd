#pragma once
// The passport modifier: a device that slides up from below the desk on some story days. The player drops the
// entrant's passport into its slot (the drag manager locks it there) and closes the device; 4 s later the
// device opens again and the passport has been altered so that the entrant's discrepancy is gone. It can be
// used a limited number of times per day. The stamp and the device close each other.

#include <memory>

#include "booth/BaseEntrantController.h"
#include "contracts/IPassportModifierSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class DocumentController;
class Stamp;

class PassportModifierSystem : public Component, public IPassportModifierSystem {
    VK_REFLECTABLE;

public:
    enum class ModifingState : int { None = -1, Ready = 0, Start = 1, Finished = 2 };

    PassportModifierSystem() = default;
    PassportModifierSystem(const PassportModifierSystem&) = default;

    bool IsTestMode() const override { return _isTestMode; }
    void Initialize(std::shared_ptr<Entrant> entrant, BaseEntrantController* baseEntrantController,
                    Date currentDate) override;
    void Activate() override { gameObject().SetActive(true); }
    void Deactivate() override { gameObject().SetActive(false); }
    void ResetUsedCountThisDay() override { _usedCountThisDay = 0; }

    // Shared with the drag manager.
    Ref<GameObject> Lockedpassport;
    bool DeviceIsOpen = false;
    bool PassportIsLocked = false;
    Vector3 FirstLockedPassportPosition;

    void SetModifingState(ModifingState state) { _modifingState = state; }
    ModifingState modifingState() const { return _modifingState; }
    int UsedCountThisDay() const { return _usedCountThisDay; }

    // The device's button: a closed device opens; an open one closes only when ready.
    void OnDeviceClick();
    void OpenDevice();
    void CloseDevice();
    // The end of the locked passport's closing move: the modification begins.
    void ModifyPassport();
    // The drop area: the device background's world bounds.
    Bounds GetBound() const;
    // Where a locked passport lies.
    Vector3 GetLockedPassportPosition() const;

private:
    Routine IEModifyPassport(Ref<GameObject> passport);
    void SlideOpen();
    void Shake();

    bool _isTestMode = false;
    Ref<SpriteRenderer> _bgSpriteRenderer;
    Ref<Transform> _device;
    Ref<Transform> _slot;
    Ref<Stamp> _stamp;
    int _maxUsableCount = 2;
    float _xShakeValue = 0.3f;
    float _shakeTime = 0.4f;

    ModifingState _modifingState = ModifingState::None;
    Date _currentDate;
    std::shared_ptr<Entrant> _entrant;
    Ref<BaseEntrantController> _baseEntrantController;
    Ref<DocumentController> _documentController;
    int _usedCountThisDay = 0;
    RoutineHandle _modification;
};

}  // namespace vk
