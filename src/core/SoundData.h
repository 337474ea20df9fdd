#pragma once
// How one sound of the game is played: the clips to draw from, whether it loops, how loud it is relative to
// the volume setting it follows.

#include <vector>

#include "core/SoundSettingVolume.h"
#include "core/SoundType.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"

namespace vk {

class SoundData : public Asset {
public:
    SoundData() = default;
    SoundData(const SoundData&) = default;

    // One clip is drawn at random every time the sound starts.
    std::vector<Ref<AudioClip>> SoundClipList;
    vk::SoundType SoundType = vk::SoundType::None;
    Ref<vk::SoundSettingVolume> SoundSettingVolume;
    bool IsLoop = false;
    float Multiplier = 1;

    // A clip drawn uniformly from the list; null for an empty list.
    AudioClip* PickClip() const;
    // Multiplier x the setting's value; a missing setting is logged and counts as full volume.
    float Volume() const;
};

}  // namespace vk
