/*
 * Plays voices by mixing decoded clips in SDL's audio callback, while the main thread starts,
 * stops and adjusts them. Update or WaitForDevice launches a worker that opens the device; until
 * TakeOver sees the result, voices exist only as VoiceState records with their start and pause
 * times. TakeOver then turns those records into channels, and later calls change both the record
 * and the channel. The channels are shared with the callback, so the main thread touches them
 * under SDL's device lock. Decoded clips are cached by file path and shared by the channels that
 * play them.
 */
#include "backend_sdl/SdlAudio.h"

#include <SDL.h>
// Only ov_fopen is used; the header's static callback tables would go unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace vk {
namespace {

// Enough for the loudest scene: music, a few loops and overlapping clicks.
constexpr std::size_t kChannels = 32;
constexpr int kOutputChannels = 2;

using Clock = std::chrono::steady_clock;

// A decoded clip: interleaved stereo floats at the device's rate.
struct Pcm {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / kOutputChannels; }
};

// One playing slot of the mixer. `frame` is the next frame to mix, and the shared pointer keeps
// the samples alive while the callback reads them.
struct Channel {
    VoiceId voice = 0;  // 0: free
    std::shared_ptr<const Pcm> pcm;
    std::size_t frame = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
};

// What the main thread knows of a voice: enough to start it late, where it would be by then.
struct VoiceState {
    std::string file;
    std::string name;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    // The time played is (now, or pausedAt while paused) - started - pausedFor, where pausedFor
    // sums the pauses already finished. This lets a voice be placed correctly without any device
    // having counted its frames.
    Clock::time_point started;
    Clock::time_point pausedAt;
    Clock::duration pausedFor{};
};

// Moves once, from Opening to either Open or Failed, and the opening thread makes that move last.
enum class DeviceState { Opening, Open, Failed };

// Converts `bytes` of `from` into stereo floats at `rate`; false when SDL cannot.
bool Convert(const SDL_AudioSpec& from, const Uint8* bytes, std::size_t length, int rate, Pcm& out) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from.format, from.channels, from.freq, AUDIO_F32SYS, kOutputChannels, rate);
    if (!stream) return false;
    // The flush matters: without it the stream holds back the last samples while waiting for more
    // input, and the end of the clip would be cut off.
    bool ok =
        SDL_AudioStreamPut(stream, bytes, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        // The available count is in bytes, so it is divided by the size of a float: 8000 bytes
        // give 2000 samples, or 1000 stereo frames. The second resize trims to what was really
        // delivered.
        out.samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        int got = SDL_AudioStreamGet(stream, out.samples.data(),
                                     static_cast<int>(out.samples.size() * sizeof(float)));
        ok = got >= 0;
        if (ok) out.samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

bool DecodeWav(const std::string& file, int rate, Pcm& out, std::string& error) {
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    bool ok = Convert(source, buffer, length, rate, out);
    if (!ok) error = SDL_GetError();
    SDL_FreeWAV(buffer);
    return ok;
}

bool DecodeOgg(const std::string& file, int rate, Pcm& out, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    vorbis_info* info = ov_info(&vf, -1);
    std::vector<char> pcm;
    char chunk[16384];
    int section = 0;
    long got = 0;
    // Asks for signed 16-bit samples in the machine's own byte order, to match the AUDIO_S16SYS
    // given to Convert below. ov_read returns the bytes written, 0 at the end and a negative
    // number on an error, so a single error rejects the whole clip.
    while ((got = ov_read(&vf, chunk, sizeof chunk, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section)) > 0)
        pcm.insert(pcm.end(), chunk, chunk + got);
    bool ok = got == 0 && info != nullptr;
    if (!ok) {
        error = "the Ogg Vorbis data is damaged";
    } else {
        SDL_AudioSpec source{};
        source.format = AUDIO_S16SYS;
        source.channels = static_cast<Uint8>(info->channels);
        source.freq = static_cast<int>(info->rate);
        ok = Convert(source, reinterpret_cast<const Uint8*>(pcm.data()), pcm.size(), rate, out);
        if (!ok) error = SDL_GetError();
    }
    ov_clear(&vf);
    return ok;
}

}  // namespace

// State shared by three threads: the opener fills in the device fields, SDL's audio thread runs
// Mix, and the main thread does the rest. Its address is handed to SDL as the callback's userdata,
// so it must not move or die while the device is open.
struct SdlAudio::Impl {
    // Written by the opening thread before `state` leaves Opening; read by the main thread after.
    std::thread opener;
    std::atomic<DeviceState> state{DeviceState::Opening};
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec obtained{};
    std::string failure;

    bool takenOver = false;  // the main thread has seen the end of the opening
    int updates = 0;         // frames seen before the opening started
    std::unordered_map<std::string, std::shared_ptr<const Pcm>> clips;
    std::unordered_set<std::string> undecodable;
    std::unordered_map<VoiceId, VoiceState> voices;
    bool warnedBusy = false;

    // Read by the device's callback; changed by the main thread only with the device locked.
    mutable std::array<Channel, kChannels> channels;

    // SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    static void Callback(void* self, Uint8* stream, int length) {
        static_cast<Impl*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(float) / kOutputChannels);
    }

    // Runs on SDL's audio thread, which holds the device lock during the callback, so channels
    // cannot change under it. The buffer is cleared first because each channel adds to it.
    void Mix(float* out, std::size_t frames) {
        std::fill(out, out + frames * kOutputChannels, 0.f);
        for (Channel& c : channels) {
            if (!c.voice || c.paused || !c.pcm) continue;
            const float* in = c.pcm->samples.data();
            const std::size_t total = c.pcm->frames();
            for (std::size_t f = 0; f < frames; ++f) {
                // The end is tested before reading, so a loop wraps in the middle of a buffer
                // without a gap. A looped 3-frame clip at frame 2 fills four output frames with 2,
                // 0, 1, 2. The test for an empty clip stops a loop from reading samples that do
                // not exist.
                if (c.frame >= total) {
                    if (!c.loop || total == 0) {
                        c.voice = 0;  // ended: the channel is free (the audio system ends the voice itself)
                        break;
                    }
                    c.frame = 0;
                }
                out[f * 2] += in[c.frame * 2] * c.volume;
                out[f * 2 + 1] += in[c.frame * 2 + 1] * c.volume;
                ++c.frame;
            }
        }
        // Clamped only after all channels are summed: 0.8 and 0.7 add up to 1.5, which becomes 1,
        // while 0.8 and -0.7 keep their true sum.
        for (std::size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    }

    // The opening starts at the second frame: the start's first frame, and a run that ends with it, never
    // wait on the sound server (which may first try to launch a session bus).
    void StartOpening() {
        // A joinable thread means the opening is under way, and takenOver that it has ended and
        // been joined; either way a second device must not be opened.
        if (opener.joinable() || takenOver) return;
        opener = std::thread([this] { Open(); });
    }

    void Open() {
        // The video part of SDL is already up; this only starts the audio part, on this thread.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
            state.store(DeviceState::Failed, std::memory_order_release);
            return;
        }
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = kOutputChannels;
        want.samples = 1024;
        want.callback = &Impl::Callback;
        want.userdata = this;
        // Only the frequency may differ from the request; SDL converts format and channel count
        // itself, so Mix can rely on stereo floats. Clips are converted to obtained.freq, not to
        // the 44100 asked for.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device == 0) {
            failure = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state.store(DeviceState::Failed, std::memory_order_release);
            return;
        }
        // The release store comes last and pairs with the acquire load in TakeOver, so a thread
        // that sees Open also sees `device` and `obtained` fully written.
        state.store(DeviceState::Open, std::memory_order_release);
    }

    // Once the opening has ended: log a failure, or start the voices that still sound, where they are by now.
    void TakeOver() {
        // Called at the top of most public methods, so it must be cheap and must not block: it
        // returns at once while the device is opening, and does its work a single time.
        if (takenOver) return;
        DeviceState s = state.load(std::memory_order_acquire);
        if (s == DeviceState::Opening) return;
        takenOver = true;
        opener.join();
        if (s == DeviceState::Failed) {
            Log::Info("No sound device ({}); sounds are silent", failure);
            voices.clear();
            return;
        }
        const Clock::time_point now = Clock::now();
        std::vector<VoiceId> ended;
        SDL_LockAudioDevice(device);
        for (auto& [voice, v] : voices) {
            std::shared_ptr<const Pcm> pcm = Decoded(v.file);
            if (!pcm) continue;
            // Started at 0 s, paused from 2 s to 5 s and taken over at 6 s, a voice has played 3
            // s, which is frame 132300 at 44100 Hz. If its clip has 88200 frames, a looping voice
            // joins at frame 44100 and a single-shot one has ended.
            double played =
                std::chrono::duration<double>((v.paused ? v.pausedAt : now) - v.started - v.pausedFor)
                    .count();
            auto frame = static_cast<std::size_t>(std::max(0.0, played) * obtained.freq);
            if (frame >= pcm->frames()) {
                if (!v.loop || pcm->frames() == 0) {
                    // Collected and erased after the loop, since erasing the current element would
                    // invalidate the range-for's iterator.
                    ended.push_back(voice);
                    continue;
                }
                frame %= pcm->frames();
            }
            PlaceLocked(voice, v, std::move(pcm), frame);
        }
        SDL_UnlockAudioDevice(device);
        for (VoiceId voice : ended) voices.erase(voice);
        // SDL opens a device paused, so the callback mixes nothing until this call, when the
        // waiting voices are already on their channels.
        SDL_PauseAudioDevice(device, 0);
    }

    // Needs the device's final rate, so it is called only once the device has been taken over.
    // Returns null for an empty path or a clip that failed before.
    std::shared_ptr<const Pcm> Decoded(const std::string& file) {
        if (file.empty() || undecodable.count(file)) return nullptr;
        if (auto it = clips.find(file); it != clips.end()) return it->second;
        auto pcm = std::make_shared<Pcm>();
        std::string error;
        bool ogg = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
        if (!(ogg ? DecodeOgg(file, obtained.freq, *pcm, error)
                  : DecodeWav(file, obtained.freq, *pcm, error))) {
            Log::Error("Sound '{}' cannot be decoded: {}", file, error);
            // Remembering the failure keeps a broken file from being read and logged again each
            // time it is started.
            undecodable.insert(file);
            return nullptr;
        }
        clips.emplace(file, pcm);
        return pcm;
    }

    // With the device locked: the voice on a free channel from `frame` on.
    void PlaceLocked(VoiceId voice, const VoiceState& v, std::shared_ptr<const Pcm> pcm, std::size_t frame) {
        auto free =
            std::find_if(channels.begin(), channels.end(), [](const Channel& c) { return c.voice == 0; });
        if (free == channels.end()) {
            // Warned of once per run, as a crowded scene could otherwise log for every further
            // sound. The voice is then dropped by the mixer, not queued for a later channel.
            if (!warnedBusy) Log::Warning("Every sound channel is busy; '{}' is not heard", v.name);
            warnedBusy = true;
            return;
        }
        free->voice = voice;
        free->pcm = std::move(pcm);
        free->frame = frame;
        free->volume = v.volume;
        free->loop = v.loop;
        free->paused = v.paused;
    }

    // takenOver is tested first, so `device` is not read while the opening thread may still be
    // writing it.
    bool Live() const { return takenOver && device != 0; }

    // With the device locked, runs `fn` on the voice's channel if it has one.
    template <typename Fn>
    void OnChannel(VoiceId voice, Fn&& fn) const {
        // Without a live device `fn` does not run, so callers set their own default result
        // beforehand. `fn` runs with the callback held off and should stay short.
        if (!Live()) return;
        SDL_LockAudioDevice(device);
        for (Channel& c : channels)
            if (c.voice == voice) fn(c);
        SDL_UnlockAudioDevice(device);
    }
};

std::unique_ptr<SdlAudio> SdlAudio::Create() {
    return std::make_unique<SdlAudio>(std::make_unique<Impl>());
}

SdlAudio::SdlAudio(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlAudio::~SdlAudio() {
    // The opener works on this Impl, and destroying a joinable std::thread terminates the program,
    // so it is joined first. This may wait for a slow sound server. After the join the state is
    // final, even if TakeOver never ran.
    if (_impl->opener.joinable()) _impl->opener.join();
    if (_impl->state.load() == DeviceState::Open) {
        SDL_CloseAudioDevice(_impl->device);  // the callback has stopped when this returns
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Update() {
    if (!_impl->opener.joinable() && !_impl->takenOver) {
        // The first call only counts; the second starts the opening.
        if (++_impl->updates < 2) return;
        _impl->StartOpening();
    }
    _impl->TakeOver();
}

bool SdlAudio::WaitForDevice() {
    _impl->StartOpening();
    if (_impl->opener.joinable() && !_impl->takenOver) {
        while (_impl->state.load(std::memory_order_acquire) == DeviceState::Opening)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _impl->TakeOver();
    return _impl->Live();
}

void SdlAudio::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    Impl& m = *_impl;
    m.TakeOver();
    if (m.takenOver && !m.Live()) return;  // no device: silence
    VoiceState v;
    v.file = clip.file().string();
    v.name = clip.name();
    v.loop = loop;
    v.volume = std::clamp(volume, 0.f, 1.f);
    v.started = Clock::now();
    if (m.Live()) {
        // Decoded before the lock is taken, because reading a file with the callback held off
        // would make the sounds already playing stutter.
        std::shared_ptr<const Pcm> pcm = m.Decoded(v.file);
        if (!pcm) return;
        SDL_LockAudioDevice(m.device);
        // A voice started again gives up its old channel first, otherwise two channels would carry
        // the same id.
        for (Channel& c : m.channels)
            if (c.voice == voice) c.voice = 0;
        m.PlaceLocked(voice, v, std::move(pcm), 0);
        SDL_UnlockAudioDevice(m.device);
    }
    m.voices[voice] = std::move(v);
}

void SdlAudio::Stop(VoiceId voice) {
    _impl->TakeOver();
    _impl->OnChannel(voice, [](Channel& c) { c = Channel{}; });
    _impl->voices.erase(voice);
}

void SdlAudio::Pause(VoiceId voice) {
    _impl->TakeOver();
    auto it = _impl->voices.find(voice);
    // A second Pause must not move pausedAt, or the time between the two calls would count as
    // played.
    if (it == _impl->voices.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedAt = Clock::now();
    _impl->OnChannel(voice, [](Channel& c) { c.paused = true; });
}

void SdlAudio::Resume(VoiceId voice) {
    _impl->TakeOver();
    auto it = _impl->voices.find(voice);
    if (it == _impl->voices.end() || !it->second.paused) return;
    it->second.paused = false;
    it->second.pausedFor += Clock::now() - it->second.pausedAt;
    _impl->OnChannel(voice, [](Channel& c) { c.paused = false; });
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    _impl->TakeOver();
    auto it = _impl->voices.find(voice);
    if (it == _impl->voices.end()) return;
    it->second.volume = std::clamp(volume, 0.f, 1.f);
    float v = it->second.volume;
    _impl->OnChannel(voice, [v](Channel& c) { c.volume = v; });
}

bool SdlAudio::IsHeard(VoiceId voice) const {
    bool heard = false;
    // Runs only if a channel carries the voice, so one that has ended, found no free channel or
    // still waits for the device is not heard.
    _impl->OnChannel(voice, [&](const Channel& c) { heard = !c.paused; });
    return heard;
}

double SdlAudio::Position(VoiceId voice) const {
    double seconds = 0;
    const int rate = _impl->obtained.freq;
    _impl->OnChannel(voice,
                     [&](const Channel& c) { seconds = rate > 0 ? static_cast<double>(c.frame) / rate : 0; });
    return seconds;
}

}  // namespace vk
