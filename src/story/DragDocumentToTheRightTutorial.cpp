/*
 * Waits for a document to appear, shows how to drag it across, and finishes once it is seen at the
 * large desk point. The main routine runs two polling routines one after the other and talks to
 * them only through IsDocReadyOnLeft and IsDocReadyOnRight. Init must come before StartTutorial,
 * because it sets the points, the search data and both flags. The polling routines also fill in
 * the highlight and the cursor's start, which the main routine uses afterwards.
 */
#include "story/DragDocumentToTheRightTutorial.h"

#include "desk/MainDocumentItem.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TutorialDeskForms.h"

namespace vk {

VK_ENUM(DragDirection, Right, Left);
VK_TYPE_NO_FIELDS(DragDocumentToTheRightTutorial, Tutorial);

void DragDocumentToTheRightTutorial::Init(const TutorialData& data, const TutorialObjects& record,
                                          DragDirection dragDirection, Transform* documentOnSmallDeskPoint,
                                          Transform* documentOnLargDeskPoint, Prefab* handCursorTemplate,
                                          Transform* room, Transform* targetPoint) {
    _tutorialObjects = record;
    _dragDirection = dragDirection;
    _documentOnSmallDeskPoint = documentOnSmallDeskPoint;
    _documentOnLargDeskPoint = documentOnLargDeskPoint;
    _handCursorTemplate = handCursorTemplate;
    _room = room;
    _targetPoint = targetPoint;
    // The bare counter point is the start until IECheckDocOnLeft replaces it with the form itself,
    // which it does only for the Right direction.
    _firstCursorPoint = documentOnSmallDeskPoint;
    // Both flags must start false: the polling loops run only while their flag is false, and the
    // main routine would take a leftover true as an arrival.
    IsDocReadyOnLeft = false;
    IsDocReadyOnRight = false;
    _docType = data.DocumentType;
    _isItem = data.IsItem;
    _itemName = data.ItemName;
}

void DragDocumentToTheRightTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    StartRoutine(IEWaitForDocAndContiniueTutorial());
}

GameObject* DragDocumentToTheRightTutorial::FormUnder(const Ref<Transform>& point) const {
    GameObject* form = TutorialDeskForms::Find(point.Get(), _isItem, _docType, _itemName);
    // A form that exists but is out of view is treated as absent, so both arrival checks depend on
    // what the player can see.
    return form && TutorialDeskForms::IsInView(*form) ? form : nullptr;
}

void DragDocumentToTheRightTutorial::TakeHighlightOf(GameObject& form) {
    // A form without this component leaves the record's highlight as Init received it.
    if (auto* paper = form.GetComponent<MainDocumentItem>()) {
        _tutorialObjects.TutorialParent = paper->TutorialParent;
        _tutorialObjects.FadingTutorialSRList = paper->FadingTutorialSRList;
    }
}

Routine DragDocumentToTheRightTutorial::IEWaitForDocAndContiniueTutorial() {
    if (FormUnder(_documentOnLargDeskPoint)) {
        // Already on the desk: nothing to teach.
        IsDocReadyOnRight = true;
        FinishTutorial();
        co_await NextFrame();
        co_return;
    }
    StartRoutine(IECheckDocOnLeft());
    // Either flag ends the wait, since the left check also reports a document that has already
    // reached the desk.
    co_await WaitUntil([this] { return IsDocReadyOnLeft || IsDocReadyOnRight; });
    if (IsDocReadyOnRight) {
        // A quick hand took the paper across between two looks: the lesson is done.
        FinishTutorial();
        co_await NextFrame();
        co_return;
    }
    if (!_isItem)
        FadeTutorialObjList(_tutorialObjects.TutorialParent.Get(), _tutorialObjects.FadingTutorialSRList);
    // This comes after the wait because the left check may have moved the start onto the document.
    StartMovingHandCursor(_firstCursorPoint.Get(), _targetPoint.Get());
    // The right check starts only now, so its flag cannot be set by two routines at once.
    StartRoutine(IECheckDocOnRight());
    co_await WaitUntil([this] { return IsDocReadyOnRight; });
    FinishTutorial();
    co_await NextFrame();
}

Routine DragDocumentToTheRightTutorial::IECheckDocOnLeft() {
    while (!IsDocReadyOnLeft) {
        // The counter is looked at first: a document in view at both points counts as being on the
        // left, and the lesson goes on.
        if (GameObject* form = FormUnder(_documentOnSmallDeskPoint)) {
            if (_dragDirection == DragDirection::Right) {
                if (!_isItem) TakeHighlightOf(*form);
                _firstCursorPoint = &form->transform();
            }
            IsDocReadyOnLeft = true;
            co_return;
        }
        // Without this look, a document dragged over within one 0.75 second interval would never
        // be seen on the left, and the step would wait forever.
        if (FormUnder(_documentOnLargDeskPoint)) {
            IsDocReadyOnRight = true;
            co_return;
        }
        co_await WaitSeconds(CheckInterval);
    }
}

Routine DragDocumentToTheRightTutorial::IECheckDocOnRight() {
    while (!IsDocReadyOnRight) {
        if (GameObject* form = FormUnder(_documentOnLargDeskPoint)) {
            // For the Left direction the highlight comes from the desk form, and FinishTutorial
            // then hides that one.
            if (_dragDirection == DragDirection::Left && !_isItem) TakeHighlightOf(*form);
            IsDocReadyOnRight = true;
            co_return;
        }
        co_await WaitSeconds(CheckInterval);
    }
}

void DragDocumentToTheRightTutorial::FinishTutorial() {
    // The cleanup runs once, whichever path gets here first.
    if (IsFinished()) return;
    if (!_isItem)
        if (GameObject* highlight = _tutorialObjects.TutorialParent.Get()) highlight->SetActive(false);
    DestroyHandCursor();
    MarkFinishedAndDestroy();
}

}  // namespace vk
