/*
 * Drives at most one voice of the audio system through the id in _voice. Both ways to play go
 * through Begin, which stops the old voice before it asks for a new one. An id may outlive its
 * voice: when a clip has ended, the audio system no longer finds the id and calls with it do
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Vector.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AudioSource, Component, _clip, _loop, _volume, _playOnAwake);
VK_METHODS(AudioSource, Play, Pause, UnPause, Stop);

AudioSource::~AudioSource() {
    AudioSystem::Stop(_voice);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip.Get()) return;
    Stop();
    _clip = clip;
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AudioSystem::SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    AudioSystem::SetVolume(_voice, _volume);
}

// Stopping comes before the checks, so a start that is refused still leaves the source silent and
// without a voice.
void AudioSource::Begin(double delay) {
    Stop();
    AudioClip* clip = _clip.Get();
    if (!clip || !isActiveAndEnabled()) return;
    _voice = AudioSystem::Play(*clip, _volume, _loop, delay);
}

void AudioSource::Play() {
    Begin(0);
}
void AudioSource::PlayDelayed(double seconds) {
    Begin(seconds);
}
void AudioSource::Pause() {
    AudioSystem::Pause(_voice);
}
void AudioSource::UnPause() {
    AudioSystem::Resume(_voice);
}

void AudioSource::Stop() {
    AudioSystem::Stop(_voice);
    // Voice ids count up from 1, so 0 matches no voice.
    _voice = 0;
}

bool AudioSource::isPlaying() const {
    return AudioSystem::IsActive(_voice) && !AudioSystem::IsPaused(_voice);
}
double AudioSource::time() const {
    return AudioSystem::Position(_voice);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, Vector3 /*position*/, float volume) {
    // The id is dropped; without looping, the voice goes away when the clip's length is reached.
    AudioSystem::Play(clip, std::clamp(volume, 0.f, 1.f), false);
}

}  // namespace vk
