/*
 * Passes the volume calls on to the audio system's master volume, so every listener shares one
 * value.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(AudioListener, Component);

float AudioListener::volume() {
    return AudioSystem::MasterVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::SetMasterVolume(volume);
}

}  // namespace vk
