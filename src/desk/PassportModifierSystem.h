#pragma once
// The passport modifier: a device that slides up from below the desk on some story days. The drag manager
// locks a dropped passport into its slot; closing the device on a locked passport alters it.

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class PassportModifierSystem : public Component {
    VK_REFLECTABLE;

public:
    enum class ModifingState : int { None = -1, Ready = 0, Start = 1, Finished = 2 };

    PassportModifierSystem() = default;
    PassportModifierSystem(const PassportModifierSystem&) = default;

    // Shared with the drag manager.
    Ref<GameObject> Lockedpassport;
    bool DeviceIsOpen = false;
    bool PassportIsLocked = false;
    Vector3 FirstLockedPassportPosition;

    void SetModifingState(ModifingState state) { _modifingState = state; }
    ModifingState modifingState() const { return _modifingState; }

    void CloseDevice();
    // The drop area: the device background's world bounds.
    Bounds GetBound() const;
    // Where a locked passport lies.
    Vector3 GetLockedPassportPosition() const;

private:
    Ref<SpriteRenderer> _bgSpriteRenderer;
    Ref<Transform> _device;
    Ref<Transform> _slot;
    ModifingState _modifingState = ModifingState::None;
};

}  // namespace vk
