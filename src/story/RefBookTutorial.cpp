/*
 * Runs the tutorial step for the reference book. Init raises the book on the desk and registers
 * the step with the book, which has to call back to end it.
 */
#include "story/RefBookTutorial.h"

#include "desk/DragManager.h"
#include "desk/RefBook.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookTutorial, Tutorial, _refbook);

void RefBookTutorial::Init(const TutorialObjects& record, GameObject* refbook, Vector3 /*tutorialPoint*/) {
    _tutorialObjects = record;
    _refbook = refbook;
    if (DragManager* drag = DragManager::GetInstance(); drag && refbook) drag->BringToTop(refbook);
    // The step is registered with the book's single instance, not looked up on the `refbook`
    // object passed in.
    if (RefBook* book = RefBook::GetInstance())
        book->SetTutorial(this);
    else
        Log::Error("[Tutorial] no reference book on the desk: its step waits for the skip button");
    Tutorial::Init();
}

void RefBookTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordSprites();
}

void RefBookTutorial::FinishTutorial() {
    // The book and the skip button can both end the step; the later call does nothing.
    if (IsFinished()) return;
    Finish();
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
