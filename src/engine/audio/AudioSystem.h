#pragma once
// The run's playing sounds ("voices"). Each frame, in the audio phase, it moves every voice on by the frame's
// real (unscaled) time, so sounds go on while game time is paused; it starts delayed voices when their delay
// has run out, wraps looping ones and ends the others when their clip's length is reached. Headless and
// windowed runs follow the same clock, so a clip ends in the same frame either way.
//
// Without a backend set, voices go to a silent one that only keeps their state.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace vk {

class AudioClip;

class AudioSystem {
public:
    // A voice that starts after `delay` seconds (0: now, inside the call).
    static VoiceId Play(const AudioClip& clip, float volume, bool loop, double delay = 0);
    static void Stop(VoiceId voice);
    static void Pause(VoiceId voice);
    static void Resume(VoiceId voice);
    static void SetVolume(VoiceId voice, float volume);
    static void SetLoop(VoiceId voice, bool loop);

    // Still playing, delayed or paused.
    static bool IsActive(VoiceId voice);
    static bool IsPaused(VoiceId voice);
    // Seconds into the clip (0 while the start is delayed, or for an unknown voice).
    static double Position(VoiceId voice);

    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // Replaces the backend; voices already playing are not carried over.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    // Moves every voice on by `seconds` (the engine calls this in each frame's audio phase).
    static void Advance(double seconds);
};

}  // namespace vk
