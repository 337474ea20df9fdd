#pragma once
// The next-person step: the player calls the next entrant with the button of the open microphone panel. The
// button's own highlight pulses; the button finishes the step when pressed (the panel's other buttons do not
// close it meanwhile).

#include <vector>

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class NextPersonButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    NextPersonButtonTutorial() = default;
    NextPersonButtonTutorial(const NextPersonButtonTutorial&) = default;

    // The record is not read: the highlight is the button's own.
    void Init(const TutorialObjects& record);
    void StartTutorial() override;
    void FinishTutorial() override;

    GameObject* Highlight() const { return _uITutorialParent.Get(); }

private:
    Ref<GameObject> _uITutorialParent;
    std::vector<Ref<Image>> _uIfadingTutorialImageList;
};

}  // namespace vk
