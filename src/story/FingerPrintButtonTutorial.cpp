/*
 * Ties the fingerprint step to its tool: Init stores the record and registers the step with the
 * tool, StartTutorial pulses the record's images, and FinishTutorial hides them and ends the step.
 */
#include "story/FingerPrintButtonTutorial.h"

#include "desk/FingerprintSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FingerPrintButtonTutorial, Tutorial);

void FingerPrintButtonTutorial::Init(const TutorialObjects& record) {
    _tutorialObjects = record;
    if (FingerprintSystem* tool = FingerprintSystem::GetInstance())
        tool->SetFingerprintTutorial(this);
    else
        Log::Error("[Tutorial] no fingerprint tool in the booth: its step waits for the skip button");
}

void FingerPrintButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordImages();
}

void FingerPrintButtonTutorial::FinishTutorial() {
    // A repeated call must not hide the record or destroy the step twice.
    if (IsFinished()) return;
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
