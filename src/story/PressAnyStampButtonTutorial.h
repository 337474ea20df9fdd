#pragma once
// The stamp's second step: the player presses approve or deny over the passport on the desk. The step ends
// when a mark lands on the passport; the stamp then closes by itself.

#include <vector>

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class PressAnyStampButtonTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    PressAnyStampButtonTutorial() = default;
    PressAnyStampButtonTutorial(const PressAnyStampButtonTutorial&) = default;

    void Init(const TutorialObjects& record, Transform* documentOnLargDeskPoint,
              GameObject* stampApproveButtonTutorialParent,
              const std::vector<Ref<SpriteRenderer>>& fadingStampApproveButtonTutorialSRList,
              GameObject* stampDenyButtonTutorialParent,
              const std::vector<Ref<SpriteRenderer>>& fadingStampDenyButtonTutorialSRList);
    void StartTutorial() override;
    void FinishTutorial() override;

private:
    Ref<GameObject> _stampApproveButtonTutorialParent;
    std::vector<Ref<SpriteRenderer>> _fadingStampApproveButtonTutorialSRList;
    Ref<GameObject> _stampDenyButtonTutorialParent;
    std::vector<Ref<SpriteRenderer>> _fadingStampDenyButtonTutorialSRList;
};

}  // namespace vk
