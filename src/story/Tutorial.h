#pragma once
// The base of every tutorial step: a component added to the tutorial controller's object while its step
// runs. A step goes None -> Started (StartTutorial) -> Finished (FinishTutorial, which destroys it).

#include "booth/ITutorialController.h"
#include "engine/object/Component.h"

namespace vk {

class Tutorial : public Component, public ITutorial {
    VK_REFLECTABLE;

public:
    // The kind of the step started last; the controller sets it before it builds the step.
    static inline vk::TutorialType TutorialType = vk::TutorialType::None;

    virtual void StartTutorial() {}
    void FinishTutorial() override {}
    TutorialStatus TutorialState() const override { return _tutorialState; }

    float FadingTime() const { return _fadingTime; }
    float CursorAnimTime() const { return _cursorAnimTime; }

protected:
    TutorialStatus _tutorialState = TutorialStatus::None;

private:
    float _fadingTime = 0.5f;      // one fade of the highlight's pulse
    float _cursorAnimTime = 1.5f;  // one move of the hand cursor
};

}  // namespace vk
