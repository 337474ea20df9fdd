#pragma once
// The first drag of the day: the player drags a paper (or a desk item) from the counter onto the desk. The
// step waits until the entrant has handed the paper over, makes the paper's own highlight pulse, runs the
// hand cursor from it to the desk, and finishes by itself once the paper lies on the desk.

#include <string>

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

enum class DragDirection : int { Right = 0, Left = 1 };

class DragDocumentToTheRightTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    // How often the step looks at the desk.
    static constexpr float CheckInterval = 0.75f;

    DragDocumentToTheRightTutorial() = default;
    DragDocumentToTheRightTutorial(const DragDocumentToTheRightTutorial&) = default;

    void Init(const TutorialData& data, const TutorialObjects& record, DragDirection dragDirection,
              Transform* documentOnSmallDeskPoint, Transform* documentOnLargDeskPoint,
              Prefab* handCursorTemplate, Transform* room, Transform* targetPoint);
    void StartTutorial() override;
    void FinishTutorial() override;

    bool IsDocReadyOnLeft = false;
    bool IsDocReadyOnRight = false;

private:
    Routine IEWaitForDocAndContiniueTutorial();
    Routine IECheckDocOnLeft();
    Routine IECheckDocOnRight();
    GameObject* FormUnder(const Ref<Transform>& point) const;
    // Points the record's highlight at a form's own highlight objects.
    void TakeHighlightOf(GameObject& form);

    DragDirection _dragDirection = DragDirection::Right;
    DocumentType _docType = DocumentType::Passport;
    bool _isItem = false;
    std::string _itemName;
    Ref<Transform> _documentOnSmallDeskPoint;
    Ref<Transform> _documentOnLargDeskPoint;
    Ref<Transform> _targetPoint;
    Ref<Transform> _firstCursorPoint;
};

}  // namespace vk
