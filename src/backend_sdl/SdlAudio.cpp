#include "backend_sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/base/Log.h"

namespace vk {
namespace {
// Enough for the loudest scene: music, a few loops and overlapping clicks.
constexpr int kChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound device ({}); sounds are silent", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info("No sound device ({}); sounds are silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    int channels = Mix_AllocateChannels(kChannels);
    auto audio = std::make_unique<SdlAudio>();
    audio->_owners.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (file.empty() || _failed.count(file)) return nullptr;
    if (auto it = _chunks.find(file); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Error("Sound '{}' cannot be decoded: {}", file, Mix_GetError());
        _failed.insert(file);
        return nullptr;
    }
    _chunks.emplace(file, chunk);
    return chunk;
}

int SdlAudio::Channel(VoiceId voice) const {
    auto it = _channels.find(voice);
    if (it == _channels.end()) return -1;
    auto channel = static_cast<std::size_t>(it->second);
    return channel < _owners.size() && _owners[channel] == voice ? it->second : -1;
}

void SdlAudio::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        if (!_warnedBusy) Log::Warning("Every sound channel is busy; '{}' is not heard", clip.name());
        _warnedBusy = true;
        return;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (static_cast<std::size_t>(channel) >= _owners.size())
        _owners.resize(static_cast<std::size_t>(channel) + 1, 0);
    _owners[static_cast<std::size_t>(channel)] = voice;
    _channels[voice] = channel;
}

void SdlAudio::Stop(VoiceId voice) {
    if (int channel = Channel(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        _owners[static_cast<std::size_t>(channel)] = 0;
    }
    _channels.erase(voice);
}

void SdlAudio::Pause(VoiceId voice) {
    if (int channel = Channel(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::Resume(VoiceId voice) {
    if (int channel = Channel(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace vk
