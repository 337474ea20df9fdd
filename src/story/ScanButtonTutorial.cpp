/*
 * Runs the body scanner's tutorial step: Init registers it with the first scanner found in the
 * scene, StartTutorial pulses the record's images and FinishTutorial hides them.
 */
#include "story/ScanButtonTutorial.h"

#include "desk/XRaySystem.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(ScanButtonTutorial, Tutorial);

void ScanButtonTutorial::Init(const TutorialObjects& record) {
    _tutorialObjects = record;
    // The scanner keeps the step in order to end it, so without one the step has nobody to report
    // a scan.
    if (XRaySystem* scanner = FindFirstObjectByType<XRaySystem>())
        scanner->SetScanTutorial(this);
    else
        Log::Error("[Tutorial] no body scanner in the booth: its step waits for the skip button");
}

void ScanButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordImages();
}

void ScanButtonTutorial::FinishTutorial() {
    if (IsFinished()) return;
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
