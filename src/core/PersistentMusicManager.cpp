/*
 * Maps each track to an audio source through Slot, and routes playing, stopping, pausing and
 * fading through Source, which logs a missing track or source and gives null so that the request
 * is dropped. A fade runs as a routine whose handle is kept per track, so BeginFade can cancel the
 * earlier one before starting the next. While enabled, the component also listens to the volume
 * setting and passes a change on to its sources.
 */
#include "core/PersistentMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(PersistentMusicManager, Component, Multiplier, _mainMusicAS, _resultPageMusicAS,
        _room2FinishedMusicAS, _musicSettingVolume);

void PersistentMusicManager::Awake() {
    PersistentBaseSingleton::Awake();
}

void PersistentMusicManager::OnEnable() {
    FollowVolumeSetting();
}

// Without this the handler, which captures this, would still run while the component is disabled.
void PersistentMusicManager::OnDisable() {
    _volumeConnection.Disconnect();
}

void PersistentMusicManager::SetSource(PersistentMusic track, AudioSource* source) {
    if (auto* slot = Slot(track)) *slot = source;
}

// An existing connection moves to the new setting; otherwise the setting is only stored, and
// OnEnable connects to it.
void PersistentMusicManager::SetMusicSettingVolume(SoundSettingVolume* volume) {
    _musicSettingVolume = volume;
    if (_volumeConnection.Connected()) FollowVolumeSetting();
}

void PersistentMusicManager::FollowVolumeSetting() {
    _volumeConnection.Disconnect();
    if (!_musicSettingVolume) return;
    _volumeConnection =
        _musicSettingVolume->OnValueChanged.Connect([this](Object*, const EventArgs&) { OnVolumeChanged(); });
}

void PersistentMusicManager::OnVolumeChanged() {
    float volume = Volume();
    for (auto* source : {_mainMusicAS.Get(), _resultPageMusicAS.Get(), _room2FinishedMusicAS.Get()})
        if (source) source->SetVolume(volume);
}

float PersistentMusicManager::Volume() const {
    if (!_musicSettingVolume) {
        Log::Error("[Music] {} has no music volume setting; playing at its multiplier", DebugName());
        return Multiplier;
    }
    return _musicSettingVolume->Value() * Multiplier;
}

// One body serves both overloads: with a const Self the declared return type becomes a pointer to
// a const Ref.
template <typename Self>
auto PersistentMusicManager::Slot(Self& self, PersistentMusic track) -> decltype(&self._mainMusicAS) {
    switch (track) {
        case PersistentMusic::Main:
            return &self._mainMusicAS;
        case PersistentMusic::ResultPage:
            return &self._resultPageMusicAS;
        case PersistentMusic::Room2Finished:
            return &self._room2FinishedMusicAS;
    }
    return nullptr;
}

Ref<AudioSource>* PersistentMusicManager::Slot(PersistentMusic track) {
    return Slot(*this, track);
}
const Ref<AudioSource>* PersistentMusicManager::Slot(PersistentMusic track) const {
    return Slot(*this, track);
}

AudioSource* PersistentMusicManager::Source(PersistentMusic track, const char* action) const {
    const Ref<AudioSource>* slot = Slot(track);
    if (!slot) {
        Log::Warning("[Music] Cannot {} music track {}: no such track", action, static_cast<int>(track));
        return nullptr;
    }
    if (!*slot)
        Log::Error("[Music] Cannot {} music track {}: it has no audio source", action,
                   static_cast<int>(track));
    return slot->Get();
}

void PersistentMusicManager::Play(PersistentMusic track, float delay) {
    if (AudioSource* source = Source(track, "play")) {
        source->SetVolume(Volume());
        source->PlayDelayed(delay);
    }
}

void PersistentMusicManager::Stop(PersistentMusic track) {
    if (AudioSource* source = Source(track, "stop")) source->Stop();
}

void PersistentMusicManager::Pause(PersistentMusic track) {
    if (AudioSource* source = Source(track, "pause")) source->Pause();
}

// Reads the slot directly instead of through Source, so asking about a track with no source gives
// false without logging.
bool PersistentMusicManager::IsPlaying(PersistentMusic track) const {
    const Ref<AudioSource>* slot = Slot(track);
    return slot && *slot && (*slot)->isPlaying();
}

void PersistentMusicManager::InitAudioClip(PersistentMusic track, AudioSource*& source) const {
    if (const Ref<AudioSource>* slot = Slot(track)) source = slot->Get();
}

// Callers must have checked the track with Source first, since the slot and its source are
// dereferenced here. The enum values 0 to 2 index _fades, so a further track needs a larger array.
void PersistentMusicManager::BeginFade(PersistentMusic track, Routine routine) {
    // An earlier fade of this track stops where it is: its tween, its steps and any it has not reached.
    auto index = static_cast<std::size_t>(track);
    Tweens::Kill(*Slot(track)->Get());
    StopRoutine(_fades[index]);
    _fades[index] = StartRoutine(std::move(routine));
}

void PersistentMusicManager::FadeIn(PersistentMusic track, float time) {
    if (Source(track, "fade in")) BeginFade(track, IEFadeIn(track, time));
}

void PersistentMusicManager::FadeOut(PersistentMusic track, float fadeTime) {
    if (Source(track, "fade out")) BeginFade(track, IEFadeOut(track, fadeTime));
}

Routine PersistentMusicManager::IEFadeIn(PersistentMusic track, float time) {
    co_await WaitSeconds(SoundFadeDelay);
    // Read after the wait, as the source may have been replaced or destroyed meanwhile.
    Ref<AudioSource> source = *Slot(track);
    if (!source) co_return;
    source->SetVolume(0);
    if (!source->isPlaying()) source->Play();
    // The routine ends here while the tween runs on, which is why BeginFade kills the tween as
    // well as the routine.
    Tweens::Volume(*source, Volume(), time);
}

Routine PersistentMusicManager::IEFadeOut(PersistentMusic track, float fadeTime) {
    co_await WaitSeconds(SoundFadeDelay);
    Ref<AudioSource> source = *Slot(track);
    if (!source) co_return;
    if (source->isPlaying()) {
        // Linear in time from the volume it has now.
        const float start = source->volume();
        // With start 0.8 and fadeTime 2, the volume at t = 0.5 is 0.8 * 1.5 / 2 = 0.6. A fadeTime
        // of 0 or less skips the loop, so the division never sees 0.
        for (float t = 0; t < fadeTime; t += Time::DeltaTime()) {
            source->SetVolume(start * (fadeTime - t) / fadeTime);
            co_await NextFrame();
            if (!source) co_return;
        }
        source->SetVolume(0);
    }
    // A track that is silent stays silent; either way it ends stopped at the full music volume.
    source->Stop();
    // Raised only after Stop, otherwise the faded track would be heard again at full volume.
    source->SetVolume(Volume());
}

}  // namespace vk
