#pragma once
// The microphone's step: the player opens the declaration panel. The microphone pulses in a dimmed booth;
// the panel finishes the step when it opens.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class MicrophoneTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    MicrophoneTutorial() = default;
    MicrophoneTutorial(const MicrophoneTutorial&) = default;

    void Init(const TutorialObjects& record);
    void StartTutorial() override;
    void FinishTutorial() override;
};

}  // namespace vk
