#pragma once
// The declaration button's step: the player presses one discrepancy button of the open microphone panel. A
// highlight is laid over that button; the button finishes the step when it is pressed (other buttons do not
// close the panel meanwhile).

#include <vector>

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class DiscrepancyButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    DiscrepancyButtonTutorial() = default;
    DiscrepancyButtonTutorial(const DiscrepancyButtonTutorial&) = default;

    // The templates are the highlight of an ordinary button and of a button in the Other column.
    void Init(const TutorialData& data, Prefab* uITutrialButtonParentTemplate,
              Prefab* otherColumnUITutrialButtonParentTemplate);
    void StartTutorial() override;
    void FinishTutorial() override;

    GameObject* Highlight() const { return _uITutorialParent.Get(); }

private:
    // The button the step points at: a planted-discrepancy button, else the name or fingerprint button.
    static GameObject* FindButton(const TutorialData& data);

    Ref<GameObject> _uITutorialParent;
    std::vector<Ref<Image>> _uIfadingTutorialImageList;
};

}  // namespace vk
