#pragma once
// Sound through SDL's audio device, mixed here: each voice plays on one of 32 channels, summed in the
// device's callback. Clips are decoded when first played (WAV by SDL, Ogg Vorbis by libvorbisfile), converted
// once to the device's rate and kept for the run.
//
// The device is opened on a worker thread, from the second frame on, since a sound server can take a tenth of
// a second to answer or to fail: the first frames do not wait for it, nor does a run that ends at its first.
// Voices started meanwhile are kept, and when the device is ready (checked each frame) those still sounding
// join it where they would be by then, so music started on the first frame keeps its time. Without a device
// there is one log line and silence.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace vk {

class SdlAudio final : public AudioBackend {
public:
    // Returns at once; the device opens from the second Update (or at WaitForDevice).
    static std::unique_ptr<SdlAudio> Create();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    // Takes the device over once it is open (or gives up on it once it failed).
    void Update() override;

    // Waits for the opening to end and takes the device over; true when there is one.
    bool WaitForDevice();
    // Whether the voice sounds on a channel of the device now, and how far into its clip it is (seconds).
    bool IsHeard(VoiceId voice) const;
    double Position(VoiceId voice) const;

    struct Impl;
    explicit SdlAudio(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace vk
