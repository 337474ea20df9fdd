/*
 * Stores the new value before raising the event, so handlers that call Value() already read it.
 */
#include "core/SoundSettingVolume.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SoundSettingVolume, Asset, _value);

void SoundSettingVolume::SetValue(float value) {
    _value = value;
    Raise();
}

void SoundSettingVolume::Raise() {
    OnValueChanged.Raise(this, EventArgs::Empty);
}

}  // namespace vk
