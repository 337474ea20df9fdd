/*
 * Mirrors the backend calls into a map from voice id to plain state and makes no sound. It runs no
 * clock, so an entry stays until Stop is called for it. Pause, resume and volume calls for an
 * unknown id do nothing.
 */
#include "engine/backend/null/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace vk {

void NullAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    _voices[voice] = Voice{clip.name(), loop, volume, false};
    ++_starts;
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = false;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

// With several voices on one clip, the lowest id is returned.
const NullAudioBackend::Voice* NullAudioBackend::FindByClip(const std::string& clip) const {
    for (auto& [id, v] : _voices)
        if (v.clip == clip) return &v;
    return nullptr;
}

}  // namespace vk
