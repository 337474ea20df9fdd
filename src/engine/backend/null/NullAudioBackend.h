#pragma once
// The silent backend of headless runs (and of desktops without a sound device): it keeps what would be heard,
// so tests can ask which clips play, looping or not, at which volume.

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace vk {

class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clip;  // the clip's name
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    const std::map<VoiceId, Voice>& voices() const { return _voices; }
    // The voice playing this clip, or null.
    const Voice* FindByClip(const std::string& clip) const;
    int startCount() const { return _starts; }

private:
    std::map<VoiceId, Voice> _voices;
    int _starts = 0;
};

}  // namespace vk
