/*
 * Runs two tutorial steps about the regulation letter that share one setup. Both Init methods go
 * through LiftAndRegister, which raises the letter and registers the step with it, and differ in
 * the `onePage` flag that picks the letter's slot. The one-page step also has to release the
 * letter when it finishes.
 */
#include "story/RegulationPaperTutorial.h"

#include "desk/DragManager.h"
#include "desk/RegulationPaper.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RegulationPaperTutorial, Tutorial, _dailyLetter);
VK_TYPE(RegulationPaper1PageCasual, RegulationPaperTutorial, _dailyLetter);

void RegulationPaperTutorial::LiftAndRegister(const TutorialObjects& record, GameObject* dailyLetter,
                                              bool onePage) {
    _tutorialObjects = record;
    // Must be set before Letter() is called below, which reads it.
    _dailyLetter = dailyLetter;
    if (DragManager* drag = DragManager::GetInstance(); drag && dailyLetter) drag->BringToTop(dailyLetter);
    RegulationPaper* letter = Letter();
    if (!letter)
        Log::Error("[Tutorial] no regulation letter on the desk: its step waits for the skip button");
    else if (onePage)
        letter->Set1PageTutorial(this);
    else
        letter->SetTutorial(this);
    Tutorial::Init();
}

// Prefers the component on the object given to the step and falls back to the letter's single
// instance if the object is gone or carries no such component. The result can still be null.
RegulationPaper* RegulationPaperTutorial::Letter() const {
    GameObject* dailyLetter = _dailyLetter.Get();
    RegulationPaper* letter = dailyLetter ? dailyLetter->GetComponent<RegulationPaper>() : nullptr;
    return letter ? letter : RegulationPaper::GetInstance();
}

void RegulationPaperTutorial::Init(const TutorialObjects& record, GameObject* dailyLetter,
                                   Vector3 /*tutorialPoint*/) {
    LiftAndRegister(record, dailyLetter, false);
}

void RegulationPaper1PageCasual::Init(const TutorialObjects& record, GameObject* dailyLetter,
                                      Vector3 /*tutorialPoint*/) {
    LiftAndRegister(record, dailyLetter, true);
}

void RegulationPaperTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordSprites();
}

void RegulationPaperTutorial::FinishTutorial() {
    if (IsFinished()) return;
    Finish();
    HideRecordParent();
    MarkFinishedAndDestroy();
}

void RegulationPaper1PageCasual::FinishTutorial() {
    // The base method has the same check, but it comes too late for this class: without this one a
    // repeated call would reach End1PageTutorial again.
    if (IsFinished()) return;
    // The letter is released while the step still exists; the base call after it retires the step.
    if (RegulationPaper* letter = Letter()) letter->End1PageTutorial(this);
    RegulationPaperTutorial::FinishTutorial();
}

}  // namespace vk
