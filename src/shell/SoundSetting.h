#pragma once
// The settings page's two volume rows (sound effects and music): steps of 0.05 between 0 and 1, written into
// the shared volume assets every sound follows at once, stored with the preferences' next save, shown as a
// whole percentage of at least two digits.

#include <string>

#include "core/SoundSettingVolume.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

class SoundSetting : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* SoundEffectVolumeKey = "SoundEffectVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr float Step = 0.05f;

    // "00" for 0, "05" for 0.05, "100" for 1: the value as a rounded percentage.
    static std::string VolumeLabel(float value);

    // Both volumes from their preferences (default 1), and both labels.
    void Initialize();
    void SoundEffectVolumeIncrease();
    void SoundEffectVolumeDecrease();
    void MusicVolumeIncrease();
    void MusicVolumeDecrease();

private:
    void StepVolume(SoundSettingVolume* volume, const char* key, UIText* label, float step);

    Ref<SoundSettingVolume> _soundEffectSettingVolume;
    Ref<SoundSettingVolume> _musicSettingVolume;
    Ref<UIText> _soundEffectVolumeText;
    Ref<UIText> _musicVolumeText;
};

}  // namespace vk
