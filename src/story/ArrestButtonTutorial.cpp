/*
 * Ties the step to the arrest system: Init() hands this object over, StartTutorial() starts the
 * pulse and FinishTutorial() closes the step.
 */
#include "story/ArrestButtonTutorial.h"

#include "booth/ArrestSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(ArrestButtonTutorial, Tutorial);

void ArrestButtonTutorial::Init(const TutorialObjects& record) {
    _tutorialObjects = record;
    if (ArrestSystem* arrest = ArrestSystem::GetInstance())
        arrest->SetArrestTutorial(this);
    else
        Log::Error("[Tutorial] no arrest system in the booth: the arrest step waits for the skip button");
}

void ArrestButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordImages();
}

void ArrestButtonTutorial::FinishTutorial() {
    // A call after the step is finished does nothing, so the hiding and destroying are not
    // repeated.
    if (IsFinished()) return;
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
