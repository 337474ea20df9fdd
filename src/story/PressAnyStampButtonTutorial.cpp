/*
 * Runs the tutorial step in which a stamp button is pressed. Init keeps the scene objects of the
 * step and hands the step itself, with the passport if there is one, to the stamp. From then on
 * the step waits to be told to finish. StartTutorial pulses the record's sprites, and
 * FinishTutorial takes the highlights down and retires the step.
 */
#include "story/PressAnyStampButtonTutorial.h"

#include "desk/MainDocumentItem.h"
#include "desk/Stamp.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TutorialDeskForms.h"

namespace vk {

VK_TYPE(PressAnyStampButtonTutorial, Tutorial, _stampApproveButtonTutorialParent,
        _fadingStampApproveButtonTutorialSRList, _stampDenyButtonTutorialParent,
        _fadingStampDenyButtonTutorialSRList);

// The fields are filled before the step is given to the stamp and before the base Init runs. A
// missing passport is logged and passed on as null, so the step still starts; a missing stamp
// leaves nobody to register with.
void PressAnyStampButtonTutorial::Init(
    const TutorialObjects& record, Transform* documentOnLargDeskPoint,
    GameObject* stampApproveButtonTutorialParent,
    const std::vector<Ref<SpriteRenderer>>& fadingStampApproveButtonTutorialSRList,
    GameObject* stampDenyButtonTutorialParent,
    const std::vector<Ref<SpriteRenderer>>& fadingStampDenyButtonTutorialSRList) {
    _tutorialObjects = record;
    _stampApproveButtonTutorialParent = stampApproveButtonTutorialParent;
    _fadingStampApproveButtonTutorialSRList = fadingStampApproveButtonTutorialSRList;
    _stampDenyButtonTutorialParent = stampDenyButtonTutorialParent;
    _fadingStampDenyButtonTutorialSRList = fadingStampDenyButtonTutorialSRList;
    MainDocumentItem* passport =
        TutorialDeskForms::FindPaper(documentOnLargDeskPoint, DocumentType::Passport);
    if (!passport) Log::Warning("[Tutorial] the stamp's step starts with no passport on the desk");
    if (Stamp* stamp = FindFirstObjectByType<Stamp>())
        stamp->SetPressAnyButtonStampTutorial(this, passport ? &passport->gameObject() : nullptr);
    else
        Log::Error("[Tutorial] no stamp on the desk: the stamp's step waits for the skip button");
    Tutorial::Init();
}

void PressAnyStampButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    PulseRecordSprites();
}

void PressAnyStampButtonTutorial::FinishTutorial() {
    // A second call, for example the skip button after a stamp has landed, must change nothing.
    if (IsFinished()) return;
    Finish();
    HideRecordParent();
    if (GameObject* approve = _stampApproveButtonTutorialParent.Get()) approve->SetActive(false);
    if (GameObject* deny = _stampDenyButtonTutorialParent.Get()) deny->SetActive(false);
    // Comes last because the step is retired here; the highlight parents have to be hidden first.
    MarkFinishedAndDestroy();
}

}  // namespace vk
