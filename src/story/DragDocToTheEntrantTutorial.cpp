/*
 * Teaches handing a paper or item back to the entrant. Init stores the points and registers the
 * step with the drag manager. StartTutorial launches a loop that keeps _docTrans on the visible
 * form, makes both paper highlights pulse and sends the hand cursor towards the entrant.
 * FinishTutorial hides the highlights and removes the cursor, and its finished state also ends the
 * loop.
 */
#include "story/DragDocToTheEntrantTutorial.h"

#include "desk/DragManager.h"
#include "desk/MainDocumentItem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TutorialDeskForms.h"

namespace vk {

VK_TYPE_NO_FIELDS(DragDocToTheEntrantTutorial, Tutorial);

void DragDocToTheEntrantTutorial::Init(const TutorialData& data, Transform* documentOnSmallDeskPoint,
                                       Transform* documentOnLargDeskPoint, Prefab* handCursorTemplate,
                                       Transform* room, Transform* entrantPoint) {
    _documentOnSmallDeskPoint = documentOnSmallDeskPoint;
    _documentOnLargDeskPoint = documentOnLargDeskPoint;
    _handCursorTemplate = handCursorTemplate;
    _room = room;
    _entrantPoint = entrantPoint;
    _docType = data.DocumentType;
    _isItem = data.IsItem;
    _itemName = data.ItemName;
    // The drag manager gets the same type, item flag and name that the desk searches use, so both
    // refer to the same object.
    if (DragManager* drag = DragManager::GetInstance())
        drag->SetDragDocToTheEntrantTutorial(this, _docType, _isItem, _itemName);
    else
        Log::Error("[Tutorial] no drag manager: the hand-back step waits for the skip button");
}

void DragDocToTheEntrantTutorial::UpdateDocTrans() {
    GameObject* onLarg =
        TutorialDeskForms::Find(_documentOnLargDeskPoint.Get(), _isItem, _docType, _itemName);
    GameObject* onSmall =
        TutorialDeskForms::Find(_documentOnSmallDeskPoint.Get(), _isItem, _docType, _itemName);
    // Both forms are required before choosing between them; with only one found, the cursor starts
    // from the large desk's point.
    if (!onLarg || !onSmall) {
        if (_isItem) Log::Info("itemOnLarg or itemOnSmall is null");
        _docTrans = _documentOnLargDeskPoint;
        return;
    }
    _docTrans = TutorialDeskForms::IsInView(*onSmall) ? &onSmall->transform() : &onLarg->transform();
}

Routine DragDocToTheEntrantTutorial::IEUpdateDocTrans() {
    // The first update comes before the first wait, and the finished state is checked again after
    // each wait, so the loop ends at most one interval after the step does.
    while (!IsFinished()) {
        UpdateDocTrans();
        co_await WaitSeconds(CheckInterval);
    }
}

void DragDocToTheEntrantTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    StartRoutine(IEUpdateDocTrans());
    // Items have no highlight here; they are taught by the cursor alone.
    if (!_isItem) {
        MainDocumentItem* onSmall = TutorialDeskForms::FindPaper(_documentOnSmallDeskPoint.Get(), _docType);
        MainDocumentItem* onLarg = TutorialDeskForms::FindPaper(_documentOnLargDeskPoint.Get(), _docType);
        // The highlights are taken only when both forms exist. One form alone leaves both
        // references as they were, normally empty, and the step then finishes below.
        if (onSmall && onLarg) {
            _tutorialParentOnSmall = onSmall->TutorialParent;
            _fadingTutorialSRListOnSmall = onSmall->FadingTutorialSRList;
            _tutorialParentOnLarg = onLarg->TutorialParent;
            _fadingTutorialSRListOnLarg = onLarg->FadingTutorialSRList;
        }
        if (_tutorialParentOnSmall)
            FadeTutorialObjList(_tutorialParentOnSmall.Get(), _fadingTutorialSRListOnSmall);
        // The two forms pulse through separate calls, each with its own parent and sprite list.
        if (_tutorialParentOnLarg)
            FadeTutorialObjList2(_tutorialParentOnLarg.Get(), _fadingTutorialSRListOnLarg);
        if (!_tutorialParentOnSmall && !_tutorialParentOnLarg) {
            // The paper is not on the desk (or shows no highlight): nothing to hand back.
            FinishTutorial();
            // Without this return a hand cursor would be started for a step that has just been
            // finished.
            return;
        }
    }
    StartMovingHandCursor(_docTrans.Get(), _entrantPoint.Get());
}

void DragDocToTheEntrantTutorial::FinishTutorial() {
    // StartTutorial may already have finished the step before the drag manager does, so a repeat
    // has to do nothing.
    if (IsFinished()) return;
    if (!_isItem) {
        if (GameObject* small = _tutorialParentOnSmall.Get()) small->SetActive(false);
        if (GameObject* large = _tutorialParentOnLarg.Get()) large->SetActive(false);
    }
    DestroyHandCursor();
    MarkFinishedAndDestroy();
}

}  // namespace vk
