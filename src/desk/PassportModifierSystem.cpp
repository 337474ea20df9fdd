#include "desk/PassportModifierSystem.h"

#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(PassportModifierSystem, Component, _bgSpriteRenderer, _device, _slot);

void PassportModifierSystem::CloseDevice() {
    DeviceIsOpen = false;
    if (_device) Tweens::LocalMoveY(*_device, -8.28f, 0.5f).SetEase(Ease::OutCubic);
}

Bounds PassportModifierSystem::GetBound() const {
    return _bgSpriteRenderer ? _bgSpriteRenderer->bounds() : Bounds{};
}

Vector3 PassportModifierSystem::GetLockedPassportPosition() const {
    return _slot ? _slot->position() : transform().position();
}

}  // namespace vk
