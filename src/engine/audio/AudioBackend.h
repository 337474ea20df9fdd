#pragma once
// What plays the sound. The audio system decides what plays when (timing, loops, delays, the end of a clip)
// and tells the backend; the backend only makes it heard. Volumes arrive with the master volume applied.

#include <cstdint>

namespace vk {

class AudioClip;
using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning.
    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Once per frame, before the audio system moves its voices on.
    virtual void Update() {}
};

}  // namespace vk
