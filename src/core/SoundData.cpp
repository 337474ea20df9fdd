/*
 * Draws a sound's clip and works out its loudness from its own multiplier and the shared volume
 * setting.
 */
#include "core/SoundData.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SoundData, Asset, SoundClipList, SoundType, SoundSettingVolume, IsLoop, Multiplier);
VK_ENUM(SoundType, None, Effect, Music);

AudioClip* SoundData::PickClip() const {
    // Checked first because an empty range still yields 0, which would index past the end.
    if (SoundClipList.empty()) return nullptr;
    int index = Random::Range(0, static_cast<int>(SoundClipList.size()));
    return SoundClipList[static_cast<std::size_t>(index)].Get();
}

float SoundData::Volume() const {
    if (!SoundSettingVolume) {
        Log::Error("[Sound] Sound data '{}' follows no volume setting; playing it at its multiplier", path());
        return Multiplier;
    }
    // A multiplier of 0.5 under a setting of 0.8 plays at 0.4.
    return Multiplier * SoundSettingVolume->Value();
}

}  // namespace vk
