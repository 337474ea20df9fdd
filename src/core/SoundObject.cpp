#include "core/SoundObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(SoundObject, Component, _soundData);

void SoundObject::SetSoundData(vk::SoundData* data) {
    _soundData = data;
    if (_volumeConnection.Connected()) FollowVolumeSetting();
}

void SoundObject::Awake() {
    _audioSource = GetComponent<AudioSource>();
    if (_audioSource && _audioSource->playOnAwake()) Play();
}

void SoundObject::OnEnable() {
    FollowVolumeSetting();
    if (_pendingFade.Get() != 0) {
        const bool in = _pendingFade.Get() > 0;
        _pendingFade = 0;
        _fade = StartRoutine(in ? IEFadeIn(_pendingFadeTime) : IEFadeOut(_pendingFadeTime));
    }
}

void SoundObject::OnDisable() {
    _volumeConnection.Disconnect();
}

void SoundObject::FollowVolumeSetting() {
    _volumeConnection.Disconnect();
    if (!_soundData || !_soundData->SoundSettingVolume) return;
    _volumeConnection = _soundData->SoundSettingVolume->OnValueChanged.Connect(
        [this](Object*, const EventArgs&) { OnVolumeChanged(); });
}

void SoundObject::OnVolumeChanged() {
    // Whatever is playing follows the setting, a running fade included.
    if (_audioSource && _soundData) _audioSource->SetVolume(_soundData->Volume());
}

bool SoundObject::LoadRandomClip() {
    AudioClip* clip = _soundData->PickClip();
    if (!clip) return false;
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(_soundData->IsLoop);
    return true;
}

void SoundObject::Play() {
    if (!_soundData) {
        Log::Error("[Sound] {} has no sound data to play", DebugName());
        return;
    }
    if (!_audioSource) {
        if (AudioClip* clip = _soundData->PickClip())
            AudioSource::PlayClipAtPoint(*clip, Vector3{0, 0, 0}, _soundData->Volume());
        return;
    }
    if (!LoadRandomClip()) return;
    _audioSource->SetVolume(_soundData->Volume());
    _audioSource->Play();
}

void SoundObject::Stop() {
    if (_audioSource) _audioSource->Stop();
}
void SoundObject::Pause() {
    if (_audioSource) _audioSource->Pause();
}
void SoundObject::UnPause() {
    if (_audioSource) _audioSource->UnPause();
}
bool SoundObject::IsPlaying() const {
    return _audioSource && _audioSource->isPlaying();
}

bool SoundObject::IsSwitchingOn() const {
    // Every object up the chain is on by itself: the switch-on that runs now reaches this one soon.
    for (const GameObject* go = &gameObject(); go; go = go->ParentObject())
        if (!go->activeSelf()) return false;
    return true;
}

void SoundObject::BeginFade(bool in, float time) {
    // An earlier fade stops where it is: its tween and any step it has not reached yet.
    Tweens::Kill(*_audioSource);
    StopRoutine(_fade);
    _pendingFade = 0;
    if (!gameObject().activeInHierarchy() && IsSwitchingOn()) {
        // Asked from a parent's enable hook while the hierarchy is switching on: this object is not on yet,
        // so the fade starts from its own enable hook, a moment later in the same switch-on.
        _pendingFade = in ? 1 : -1;
        _pendingFadeTime = time;
        return;
    }
    _fade = StartRoutine(in ? IEFadeIn(time) : IEFadeOut(time));
}

bool SoundObject::CanFade(const char* direction) const {
    if (!_audioSource) {
        Log::Warning("[Sound] {} has no audio source to fade {}", DebugName(), direction);
        return false;
    }
    if (!_soundData) {
        Log::Error("[Sound] {} has no sound data to fade {}", DebugName(), direction);
        return false;
    }
    return true;
}

void SoundObject::FadeIn(float time) {
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
    if (CanFade("in")) BeginFade(true, time);
}

void SoundObject::FadeOut(float time) {
    if (CanFade("out")) BeginFade(false, time);
}

Routine SoundObject::IEFadeIn(float time) {
    co_await WaitSeconds(SoundFadeDelay);
    if (!_audioSource || !_soundData) co_return;
    bool hasClip = LoadRandomClip();
    _audioSource->SetVolume(0);
    if (hasClip && !_audioSource->isPlaying()) _audioSource->Play();
    Tweens::Volume(*_audioSource, _soundData->Volume(), time);
}

Routine SoundObject::IEFadeOut(float time) {
    co_await WaitSeconds(SoundFadeDelay);
    if (!_audioSource || !_soundData) co_return;
    float full = _soundData->Volume();
    if (!_audioSource->isPlaying()) {
        // A sound that is silent stays silent: it ends as a finished fade-out would, stopped at full volume.
        _audioSource->Stop();
        _audioSource->SetVolume(full);
        co_return;
    }
    _audioSource->SetVolume(full);
    Ref<AudioSource> source(_audioSource);
    Ref<SoundObject> self(this);
    Tweens::Volume(*_audioSource, 0.f, time).OnComplete([source, self] {
        if (!source) return;
        source->Stop();
        // So that the next Play is heard at the normal volume.
        if (self && self->_soundData) source->SetVolume(self->_soundData->Volume());
    });
}

}  // namespace vk
