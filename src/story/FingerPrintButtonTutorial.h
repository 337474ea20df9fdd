#pragma once
// The fingerprint step: the player takes the entrant's fingerprints. The tool's highlight pulses; the
// fingerprint tool finishes the step when it is operated.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class FingerPrintButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    FingerPrintButtonTutorial() = default;
    FingerPrintButtonTutorial(const FingerPrintButtonTutorial&) = default;

    void Init(const TutorialObjects& record);
    void StartTutorial() override;
    void FinishTutorial() override;
};

}  // namespace vk
