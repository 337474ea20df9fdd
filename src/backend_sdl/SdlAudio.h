#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel; clips are decoded (WAV or Ogg) when first
// played and kept for the run.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace vk {

class SdlAudio final : public AudioBackend {
public:
    // The SDL_mixer backend, or, when no sound device can be opened, the silent one (with one log line).
    static std::unique_ptr<AudioBackend> Create();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    SdlAudio() = default;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    // The channel the voice still owns, or -1 (a finished channel may have been given to another voice).
    int Channel(VoiceId voice) const;

    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::unordered_set<std::string> _failed;
    std::unordered_map<VoiceId, int> _channels;
    std::vector<VoiceId> _owners;  // by channel
    bool _warnedBusy = false;
};

}  // namespace vk
