#pragma once
// The body scanner's step: the player scans the entrant. The scanner's highlight pulses; the scanner
// finishes the step when a scan starts.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class ScanButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    ScanButtonTutorial() = default;
    ScanButtonTutorial(const ScanButtonTutorial&) = default;

    void Init(const TutorialObjects& record);
    void StartTutorial() override;
    void FinishTutorial() override;
};

}  // namespace vk
