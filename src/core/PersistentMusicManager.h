#pragma once
// Plays the three music tracks that go on across scene changes (main menu, result page, after the
// interrogation room), each on its own audio source, at the music setting x Multiplier. Fades start after
// 0.1 s. A value that names no track does nothing.

#include <array>

#include "core/PersistentBaseSingleton.h"
#include "core/PersistentMusic.h"
#include "core/SoundFadeDelay.h"
#include "core/SoundSettingVolume.h"
#include "engine/base/Signal.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AudioSource;

class PersistentMusicManager : public PersistentBaseSingleton<PersistentMusicManager> {
    VK_REFLECTABLE;

public:
    PersistentMusicManager() = default;
    PersistentMusicManager(const PersistentMusicManager&) = default;

    float Multiplier = 1;

    // Scene set-up: the source that holds a track's clip, and the music volume setting.
    void SetSource(PersistentMusic track, AudioSource* source);
    void SetMusicSettingVolume(SoundSettingVolume* volume);

    void Play(PersistentMusic track, float delay);
    void Stop(PersistentMusic track);
    void Pause(PersistentMusic track);
    bool IsPlaying(PersistentMusic track) const;
    // A later fade of a track cancels every step of an earlier fade of that track not yet reached.
    void FadeIn(PersistentMusic track, float time);
    void FadeOut(PersistentMusic track, float fadeTime);
    // The track's source; `source` is left as it is for a value that names no track.
    void InitAudioClip(PersistentMusic track, AudioSource*& source) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEFadeIn(PersistentMusic track, float time);
    Routine IEFadeOut(PersistentMusic track, float fadeTime);
    // The slot of a track, or null for a value that names none.
    template <typename Self>
    static auto Slot(Self& self, PersistentMusic track) -> decltype(&self._mainMusicAS);
    Ref<AudioSource>* Slot(PersistentMusic track);
    const Ref<AudioSource>* Slot(PersistentMusic track) const;
    // The track's source, or null; an unknown value is logged as such, a track without a source as that.
    AudioSource* Source(PersistentMusic track, const char* action) const;
    void BeginFade(PersistentMusic track, Routine routine);
    float Volume() const;
    void FollowVolumeSetting();
    void OnVolumeChanged();

    Ref<AudioSource> _mainMusicAS;
    Ref<AudioSource> _resultPageMusicAS;
    Ref<AudioSource> _room2FinishedMusicAS;
    Ref<SoundSettingVolume> _musicSettingVolume;
    RunTime<Connection> _volumeConnection;
    RunTime<std::array<RoutineHandle, 3>> _fades;
};

}  // namespace vk
