/*
 * Keeps every voice in one shared mixer and moves them by its own clock; the backend is told what
 * to do and never asked how far a sound has come. Play adds a voice and starts it at once or
 * leaves it counting down, and Advance later starts, wraps or ends it. Volume and loop changes are
 * only noted on the voice and acted on in Advance, while stop, pause and resume reach the backend
 * inside the call.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/object/Ref.h"
#include "engine/time/Time.h"

namespace vk {
namespace {
// Float frame steps add up to a hair under or over a clip's length; this much counts as the end.
constexpr double kEndTolerance = 1e-6;

struct Voice {
    Ref<const AudioClip> clip;
    double position = 0;  // negative while the start is delayed
    float volume = 1;
    // The volume the backend was last given; Advance compares against it to send changes only.
    float sentVolume = -1;
    bool loop = false;
    bool paused = false;
    bool started = false;  // the backend was told to start it
    bool startedLooping = false;
    std::int64_t startFrame = 0;
};

struct Mixer {
    std::unique_ptr<AudioBackend> backend;
    std::map<VoiceId, Voice> voices;
    VoiceId nextId = 1;
    float master = 1;
    Engine* engine = nullptr;
};

Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

// A reset replaces the whole mixer: voices and backend go, the master volume returns to 1 and ids
// start at 1 again, so ids from before must not be used.
const bool g_resetHook = (Engine::AddResetHook([] { TheMixer() = Mixer{}; }), true);

// Hooks Advance into the current engine's audio phase once. The remembered engine pointer prevents
// a second handler, which would move the voices twice per frame. Without an engine nothing is
// registered, and Advance has to be called directly.
void EnsurePhase() {
    Mixer& m = TheMixer();
    Engine* engine = Engine::TryCurrent();
    if (!engine || m.engine == engine) return;
    m.engine = engine;
    engine->AddPhaseHandler(FramePhase::Audio, [] { AudioSystem::Advance(Time::UnscaledDeltaTime()); });
}

float Effective(const Voice& v) {
    return std::clamp(v.volume, 0.f, 1.f) * TheMixer().master;
}

void StartInBackend(VoiceId id, Voice& v) {
    const AudioClip* clip = v.clip.Get();
    // With its clip gone the voice stays unstarted, and the next Advance removes it.
    if (!clip) return;
    v.started = true;
    v.startedLooping = v.loop;
    v.sentVolume = Effective(v);
    AudioSystem::Backend().Start(id, *clip, v.loop, v.sentVolume);
}

Voice* Find(VoiceId id) {
    auto it = TheMixer().voices.find(id);
    return it == TheMixer().voices.end() ? nullptr : &it->second;
}

}  // namespace

AudioBackend& AudioSystem::Backend() {
    Mixer& m = TheMixer();
    if (!m.backend) m.backend = std::make_unique<NullAudioBackend>();
    return *m.backend;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Mixer& m = TheMixer();
    // The voices go too, since their started flags describe what the old backend was told. Passing
    // null brings in the silent backend at the next use.
    m.voices.clear();
    m.backend = std::move(backend);
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop, double delay) {
    EnsurePhase();
    Mixer& m = TheMixer();
    VoiceId id = m.nextId++;
    Voice v;
    v.clip = &clip;
    v.volume = volume;
    v.loop = loop;
    // A delay of 0.5 is stored as position -0.5 and counts up to 0; a negative delay counts as
    // none.
    v.position = -std::max(0.0, delay);
    v.startFrame = Time::FrameCount();
    // The start must work on the record in the map, not on the local one, because it sets the
    // flags that later calls read.
    Voice& stored = m.voices.emplace(id, std::move(v)).first->second;
    if (delay <= 0) StartInBackend(id, stored);
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    if (v->started) Backend().Stop(id);
    TheMixer().voices.erase(id);
}

void AudioSystem::Pause(VoiceId id) {
    Voice* v = Find(id);
    if (!v || v->paused) return;
    v->paused = true;
    // A voice still waiting for its delay is unknown to the backend; the paused flag alone holds
    // its countdown.
    if (v->started) Backend().Pause(id);
}

void AudioSystem::Resume(VoiceId id) {
    Voice* v = Find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    if (v->started) Backend().Resume(id);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = volume;
}

void AudioSystem::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}

bool AudioSystem::IsActive(VoiceId id) {
    return Find(id) != nullptr;
}
bool AudioSystem::IsPaused(VoiceId id) {
    Voice* v = Find(id);
    return v && v->paused;
}
double AudioSystem::Position(VoiceId id) {
    Voice* v = Find(id);
    return v ? std::max(0.0, v->position) : 0.0;
}

float AudioSystem::MasterVolume() {
    return TheMixer().master;
}
void AudioSystem::SetMasterVolume(float volume) {
    TheMixer().master = std::clamp(volume, 0.f, 1.f);
}

void AudioSystem::Advance(double seconds) {
    Mixer& m = TheMixer();
    Backend().Update();
    // Ended voices are collected and stopped after the loop, because Stop erases from the map
    // being walked.
    std::vector<VoiceId> ended;
    for (auto& [id, v] : m.voices) {
        const AudioClip* clip = v.clip.Get();
        if (!clip) {
            ended.push_back(id);
            continue;
        }
        // A voice begins counting in the frame after the one it was started in.
        if (!v.paused && v.startFrame != Time::FrameCount()) {
            // With a delay of 0.5 and steps of 0.2 the position goes -0.3, -0.1, 0.1, and the
            // third step starts the voice.
            v.position += seconds;
            if (!v.started && v.position >= -kEndTolerance) {
                v.position = std::max(0.0, v.position);
                StartInBackend(id, v);
            }
            const double length = clip->length();
            if (v.started && v.position >= length - kEndTolerance) {
                // A clip of length 0 ends even when looping, which also keeps a zero divisor out
                // of fmod.
                if (!v.loop || length <= 0) {
                    ended.push_back(id);
                    continue;
                }
                // The overshoot is kept so that loops do not drift: position 2.1 in a clip of 2
                // seconds becomes 0.1.
                v.position = std::fmod(v.position, length);
                if (!v.startedLooping) {  // looping was switched on after the start: play it again, looping
                    Backend().Stop(id);
                    StartInBackend(id, v);
                }
            }
        }
        // Paused voices get here too, so a new voice or master volume reaches the backend before
        // they resume.
        float eff = Effective(v);
        if (v.started && eff != v.sentVolume) {
            v.sentVolume = eff;
            Backend().SetVolume(id, eff);
        }
    }
    for (VoiceId id : ended) Stop(id);
}

}  // namespace vk
