#pragma once
// The arrest button's step: the player has the entrant at the booth arrested. The button's highlight
// pulses; the arrest system finishes the step once the arrest is made.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class ArrestButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    ArrestButtonTutorial() = default;
    ArrestButtonTutorial(const ArrestButtonTutorial&) = default;

    void Init(const TutorialObjects& record);
    void StartTutorial() override;
    void FinishTutorial() override;
};

}  // namespace vk
