/*
 * Runs the two volume rows of the settings page. Initialize loads each stored value into its
 * volume asset and label; the four button methods all go through StepVolume, which changes the
 * asset, pulls it onto an end when it is close, records it and rewrites the label. The asset is
 * the one holder of the current value, so every step starts from what it holds at that moment.
 */
#include "shell/SoundSetting.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SoundSetting, Component, _soundEffectSettingVolume, _musicSettingVolume, _soundEffectVolumeText,
        _musicVolumeText);
VK_METHODS(SoundSetting, SoundEffectVolumeIncrease, SoundEffectVolumeDecrease, MusicVolumeIncrease,
           MusicVolumeDecrease);

namespace {

// Steps of 0.05 in floats land a hair off the ends (0.95 + 0.05 is 0.99999994 or 1.0000001); a value this
// close to an end is the end.
constexpr float EndTolerance = 1e-4f;

void Show(UIText* label, float value) {
    if (label) label->SetText(SoundSetting::VolumeLabel(value));
}

}  // namespace

std::string SoundSetting::VolumeLabel(float value) {
    // Rounded, not cut off, because the sums of steps are inexact: 0.14999999 times 100 still
    // gives 15, where a plain cast would give 14.
    return fmt::format("{:02d}", static_cast<int>(std::lround(value * 100)));
}

void SoundSetting::Initialize() {
    struct Row {
        SoundSettingVolume* volume;
        const char* key;
        UIText* label;
    };
    for (const Row& row :
         {Row{_soundEffectSettingVolume.Get(), SoundEffectVolumeKey, _soundEffectVolumeText.Get()},
          Row{_musicSettingVolume.Get(), MusicVolumeKey, _musicVolumeText.Get()}}) {
        // A row without its asset is logged and passed over, so the other row still loads.
        if (!row.volume) {
            Log::Error("[Settings] the volume row of {} has no volume asset", row.key);
            continue;
        }
        row.volume->SetValue(Preferences::GetFloat(row.key, 1.0f));
        Show(row.label, row.volume->Value());
    }
}

void SoundSetting::StepVolume(SoundSettingVolume* volume, const char* key, UIText* label, float step) {
    if (!volume) {
        Log::Error("[Settings] the volume row of {} has no volume asset", key);
        return;
    }
    // From 1, one more step asks for 1.05; the check for the upper end then brings it back to 1.
    volume->SetValue(volume->Value() + step);
    if (step > 0 && volume->Value() >= 1 - EndTolerance) volume->SetValue(1);
    if (step < 0 && volume->Value() <= EndTolerance) volume->SetValue(0);
    // Stored after the ends are settled, so the next Initialize reads back an exact 0 or 1.
    Preferences::SetFloat(key, volume->Value());
    Show(label, volume->Value());
}

void SoundSetting::SoundEffectVolumeIncrease() {
    StepVolume(_soundEffectSettingVolume.Get(), SoundEffectVolumeKey, _soundEffectVolumeText.Get(), Step);
}
void SoundSetting::SoundEffectVolumeDecrease() {
    StepVolume(_soundEffectSettingVolume.Get(), SoundEffectVolumeKey, _soundEffectVolumeText.Get(), -Step);
}
void SoundSetting::MusicVolumeIncrease() {
    StepVolume(_musicSettingVolume.Get(), MusicVolumeKey, _musicVolumeText.Get(), Step);
}
void SoundSetting::MusicVolumeDecrease() {
    StepVolume(_musicSettingVolume.Get(), MusicVolumeKey, _musicVolumeText.Get(), -Step);
}

}  // namespace vk
