#pragma once
// The regulation letter's steps: the player reads the letter to its last page (story days), or touches the
// one-page letter of a casual day. The letter is lifted to the top of the desk and the rest of the booth is
// dimmed while the step waits.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class RegulationPaper;

class RegulationPaperTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    RegulationPaperTutorial() = default;
    RegulationPaperTutorial(const RegulationPaperTutorial&) = default;

    // `tutorialPoint` is where the letter lies today; the letter itself was put there when it was set up.
    void Init(const TutorialObjects& record, GameObject* dailyLetter, Vector3 tutorialPoint);
    void StartTutorial() override;
    void FinishTutorial() override;

protected:
    // Lifts the letter and hands this step to it.
    void LiftAndRegister(const TutorialObjects& record, GameObject* dailyLetter, bool onePage);
    RegulationPaper* Letter() const;

    Ref<GameObject> _dailyLetter;
};

class RegulationPaper1PageCasual : public RegulationPaperTutorial {
    VK_REFLECTABLE;

public:
    RegulationPaper1PageCasual() = default;
    RegulationPaper1PageCasual(const RegulationPaper1PageCasual&) = default;

    void Init(const TutorialObjects& record, GameObject* dailyLetter, Vector3 tutorialPoint);
    // Also when the skip button ends the step: the letter's full-paper button belongs to it.
    void FinishTutorial() override;
};

}  // namespace vk
