#pragma once
// The stamp bar's step: the player slides the stamp bar open. The bar stays bright in a dimmed booth and
// finishes the step when it is touched.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class Stamp;

class OpenStampTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    OpenStampTutorial() = default;
    OpenStampTutorial(const OpenStampTutorial&) = default;

    void Init(const TutorialObjects& record);
    // An open bar is closed first, so the player opens it himself.
    void StartTutorial() override;
    void FinishTutorial() override;

private:
    Ref<Stamp> _stamp;
};

}  // namespace vk
