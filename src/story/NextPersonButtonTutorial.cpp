/*
 * Ties the tutorial step to the highlight that the next-person button carries itself. Init has to
 * run before StartTutorial, as it finds the parent object and the image that StartTutorial pulses
 * and FinishTutorial hides.
 */
#include "story/NextPersonButtonTutorial.h"

#include "desk/DateTextMesh.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(NextPersonButtonTutorial, Tutorial, _uITutorialParent, _uIfadingTutorialImageList);

void NextPersonButtonTutorial::Init(const TutorialObjects& /*record*/) {
    auto* activator = DiscrepancyDeclarationActivator::GetInstance();
    if (!activator) {
        Log::Error("[Tutorial] no declaration panel: the next-person step waits for the skip button");
        return;
    }
    // The step registers before the panel is looked up, so the activator knows of it even if the
    // button or its highlight is not found.
    activator->SetNextPersonTutorial(this);
    DiscrepancyDeclarationPanel* panel = activator->IsDocBase()
                                             ? activator->FindProperDocBaseDiscrepancyDeclarationPanel()
                                             : activator->FindProperMainStoryDiscrepancyDeclarationPanel();
    GameObject* next = panel ? panel->NextButton() : nullptr;
    NextPersonButton* button = next ? next->GetComponentInChildren<NextPersonButton>(true) : nullptr;
    if (!button) {
        Log::Error("[Tutorial] the panel's next-person button has no highlight: nothing pulses");
        return;
    }
    _uITutorialParent = button->TutorialParent;
    // The list is replaced by this single image, and only when the object really has an Image
    // component.
    if (GameObject* image = button->TutorialImage.Get())
        if (Image* i = image->GetComponent<Image>()) _uIfadingTutorialImageList = {i};
}

void NextPersonButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    FadeTutorialImageList(_uITutorialParent.Get(), _uIfadingTutorialImageList);
}

void NextPersonButtonTutorial::FinishTutorial() {
    // A call after the step is finished does nothing, so the highlight is not hidden again and
    // destruction is not asked for twice.
    if (IsFinished()) return;
    if (GameObject* parent = _uITutorialParent.Get()) parent->SetActive(false);
    MarkFinishedAndDestroy();
}

}  // namespace vk
