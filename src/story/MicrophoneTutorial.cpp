/*
 * Runs the tutorial step of the microphone and hands itself to the declaration panel, which can
 * then finish it.
 */
#include "story/MicrophoneTutorial.h"

#include "desk/DiscrepancyDeclarationActivator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(MicrophoneTutorial, Tutorial);

void MicrophoneTutorial::Init(const TutorialObjects& record) {
    _tutorialObjects = record;
    if (auto* panel = DiscrepancyDeclarationActivator::GetInstance())
        panel->SetMicTutorial(this);
    else
        Log::Error("[Tutorial] no declaration panel: the microphone's step waits for the skip button");
    Tutorial::Init();
}

void MicrophoneTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordSprites();
}

void MicrophoneTutorial::FinishTutorial() {
    // Later calls do nothing, so the step is closed and its record hidden only once.
    if (IsFinished()) return;
    Finish();
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
