#pragma once
// The ears of the scene, and the master volume every sound is multiplied by (0..1).

#include "engine/object/Component.h"

namespace vk {

class AudioListener : public Component {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    static float volume();
    static void SetVolume(float volume);
};

}  // namespace vk
