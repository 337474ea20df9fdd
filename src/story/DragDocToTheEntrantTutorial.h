#pragma once
// The hand-back: the player drags a paper (or a desk item) onto the entrant. Both forms of the paper pulse
// and the hand cursor runs from whichever form can be seen to the entrant; the drag manager finishes the
// step when the paper is handed over.

#include <string>
#include <vector>

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class DragDocToTheEntrantTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    // How often the cursor's start follows the paper.
    static constexpr float CheckInterval = 0.75f;

    DragDocToTheEntrantTutorial() = default;
    DragDocToTheEntrantTutorial(const DragDocToTheEntrantTutorial&) = default;

    void Init(const TutorialData& data, Transform* documentOnSmallDeskPoint,
              Transform* documentOnLargDeskPoint, Prefab* handCursorTemplate, Transform* room,
              Transform* entrantPoint);
    void StartTutorial() override;
    void FinishTutorial() override;

private:
    Routine IEUpdateDocTrans();
    // Where the next move of the cursor starts: the counter form when it is in view, else the desk form; the
    // desk point while either form is missing.
    void UpdateDocTrans();

    DocumentType _docType = DocumentType::Passport;
    bool _isItem = false;
    std::string _itemName;
    Ref<Transform> _documentOnSmallDeskPoint;
    Ref<Transform> _documentOnLargDeskPoint;
    Ref<Transform> _entrantPoint;
    Ref<GameObject> _tutorialParentOnSmall;
    std::vector<Ref<SpriteRenderer>> _fadingTutorialSRListOnSmall;
    Ref<GameObject> _tutorialParentOnLarg;
    std::vector<Ref<SpriteRenderer>> _fadingTutorialSRListOnLarg;
};

}  // namespace vk
