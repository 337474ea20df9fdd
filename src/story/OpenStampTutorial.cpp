/*
 * Links the step to the first Stamp found in the scene and pulses the record's sprites while it
 * runs. Init stores the record before the base class's Init is called; without a stamp that call
 * is still made.
 */
#include "story/OpenStampTutorial.h"

#include "desk/Stamp.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(OpenStampTutorial, Tutorial, _stamp);

void OpenStampTutorial::Init(const TutorialObjects& record) {
    _tutorialObjects = record;
    _stamp = FindFirstObjectByType<Stamp>();
    if (Stamp* stamp = _stamp.Get())
        stamp->SetOpenStampTutorial(this);
    else
        Log::Error("[Tutorial] no stamp on the desk: the stamp's step waits for the skip button");
    Tutorial::Init();
}

void OpenStampTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    if (Stamp* stamp = _stamp.Get(); stamp && stamp->StampIsOpen()) stamp->CloseStamp();
    PulseRecordSprites();
}

void OpenStampTutorial::FinishTutorial() {
    // Once the step is finished, a further call changes nothing.
    if (IsFinished()) return;
    Finish();
    HideRecordParent();
    MarkFinishedAndDestroy();
}

}  // namespace vk
