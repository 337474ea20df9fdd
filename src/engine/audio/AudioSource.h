#pragma once
// A component that plays one clip at a time: loop, volume, play (now or after a delay), pause, unpause, stop,
// and play when enabled. Disabling it or its object stops the sound.
// `isPlaying` is true from Play (a delayed start included) until the clip ends or it is stopped; a paused
// source is not playing.

#include "engine/audio/AudioBackend.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class AudioClip;

class AudioSource : public Component {
    VK_REFLECTABLE;

public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    ~AudioSource() override;

    AudioClip* clip() const { return _clip.Get(); }
    // A different clip stops what is playing.
    void SetClip(AudioClip* clip);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // From the start of the clip; a sound already playing starts again.
    void Play();
    void PlayDelayed(double seconds);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    // A sound tied to no object that cannot be stopped. The 2D game has no spatial sound: the position is
    // accepted and not used.
    static void PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(double delay);

    Ref<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _playOnAwake = true;
    RunTime<VoiceId> _voice;
};

}  // namespace vk
