#pragma once
// Plays one sound of the game on the audio source of its object: a random clip of its sound data at the
// data's multiplier x the volume setting, following the setting while enabled, with fades that start after
// 0.1 s (a fade asked while the object is switching on starts once it is on). Without an audio source, Play
// still sounds once (a one-shot nobody can stop); everything else does nothing.

#include "core/SoundData.h"
#include "core/SoundFadeDelay.h"
#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AudioSource;

class SoundObject : public Component {
    VK_REFLECTABLE;

public:
    SoundObject() = default;
    SoundObject(const SoundObject&) = default;

    vk::SoundData* SoundData() const { return _soundData.Get(); }
    // While enabled, the new data's volume setting is followed in place of the old one's.
    void SetSoundData(vk::SoundData* data);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool AudioIsPlaying() const { return IsPlaying(); }

    // A later fade cancels every step of an earlier one that has not happened yet.
    void FadeIn(float time);
    void FadeOut(float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEFadeIn(float time);
    Routine IEFadeOut(float time);
    // Logs why a fade cannot run.
    bool CanFade(const char* direction) const;
    void BeginFade(bool in, float time);
    // Off, though it and every parent are on by themselves: a switch-on is running and has not reached it.
    bool IsSwitchingOn() const;
    // Draws a clip and puts it on the source with the loop flag; false when the data has none.
    bool LoadRandomClip();
    void FollowVolumeSetting();
    void OnVolumeChanged();

    Ref<vk::SoundData> _soundData;
    RunTime<Ref<AudioSource>> _audioSource;
    RunTime<Connection> _volumeConnection;
    RunTime<RoutineHandle> _fade;
    // A fade asked while switching on (1 in, -1 out) and its length, started once this object is on.
    RunTime<int> _pendingFade;
    RunTime<float> _pendingFadeTime;
};

}  // namespace vk
