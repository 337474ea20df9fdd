#pragma once
// One of the player's two volume settings (sound effects, music). Every write is announced, so sounds that
// are playing follow the setting at once.

#include "core/EventArgs.h"
#include "engine/assets/Asset.h"
#include "engine/base/Signal.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SoundSettingVolume : public Asset {
public:
    SoundSettingVolume() = default;
    SoundSettingVolume(const SoundSettingVolume&) = default;

    float Value() const { return _value; }
    // Stores the value as it is (the settings screen keeps it within 0 to 1) and announces it.
    void SetValue(float value);
    // Calls every handler in the order they were added; the sender is this asset.
    virtual void Raise();

    RunTime<Signal<Object*, const EventArgs&>> OnValueChanged;

private:
    VK_REFLECTABLE;
    float _value = 1;
};

}  // namespace vk
