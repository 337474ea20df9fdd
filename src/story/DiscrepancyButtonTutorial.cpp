/*
 * Leads the player to one declaration button. Init finds the button among the scene's detectors,
 * hangs a highlight on it and registers the step with the declaration panel; StartTutorial then
 * makes the highlight pulse, and FinishTutorial hides it. Init has to run first, since it creates
 * the highlight and the image list that the other two use. A missing button or template is logged
 * and leaves the step without a highlight, but it is still registered.
 */
#include "story/DiscrepancyButtonTutorial.h"

#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DiscrepancyDetector.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(DiscrepancyButtonTutorial, Tutorial);

GameObject* DiscrepancyButtonTutorial::FindButton(const TutorialData& data) {
    // A name in the other column skips the planted-discrepancy buttons, because one of them could
    // match the same column and type and be returned first.
    if (!data.IsNameOnOtherColumn)
        for (DiscrepancyDetector* button : FindObjectsByType<DiscrepancyDetector>())
            if (button->DiscrepancyDeclarationColumnType() == data.DiscrepancyColumn &&
                button->DiscrepancyType() == data.Discrepancy)
                return &button->gameObject();
    // This search also serves as the fallback when the first loop found no match. Column and type
    // must both agree, and the first match wins.
    for (TrivialDiscrepancyDetector* button : FindObjectsByType<TrivialDiscrepancyDetector>())
        if (button->DiscrepancyDeclarationColumnType() == data.DiscrepancyColumn &&
            button->TutorialRelatedDiscrepancyType() == data.Discrepancy)
            return &button->gameObject();
    return nullptr;
}

void DiscrepancyButtonTutorial::Init(const TutorialData& data, Prefab* uITutrialButtonParentTemplate,
                                     Prefab* otherColumnUITutrialButtonParentTemplate) {
    GameObject* button = FindButton(data);
    // The template follows the column alone, not which kind of detector was found.
    Prefab* highlight = data.DiscrepancyColumn == DiscrepancyDeclarationColumnType::Other
                            ? otherColumnUITutrialButtonParentTemplate
                            : uITutrialButtonParentTemplate;
    if (!button)
        Log::Error("[Tutorial] no {} button in the {} column of the open panel: nothing is highlighted",
                   EnumName(data.Discrepancy), EnumName(data.DiscrepancyColumn));
    else if (!highlight)
        Log::Error("[Tutorial] no highlight template for a declaration button");
    else
        _uITutorialParent = highlight->Instantiate(&button->transform());
    // The first image in the new highlight is the one that pulses; without one the list stays as
    // it was.
    if (GameObject* parent = _uITutorialParent.Get())
        if (Image* image = parent->GetComponentInChildren<Image>()) _uIfadingTutorialImageList = {image};
    // Registration does not depend on the highlight: the panel needs the column, type and both
    // flags to know which press belongs to this step.
    if (auto* panel = DiscrepancyDeclarationActivator::GetInstance())
        panel->SetDiscrepancyButtonTutorial(this, data.DiscrepancyColumn, data.Discrepancy,
                                            data.IsNameOnOtherColumn, data.IsFingerPrintOnOtherColumn);
    else
        Log::Error("[Tutorial] no declaration panel: the declaration step waits for the skip button");
}

void DiscrepancyButtonTutorial::StartTutorial() {
    _tutorialState = TutorialStatus::Started;
    FadeTutorialImageList(_uITutorialParent.Get(), _uIfadingTutorialImageList);
}

// The highlight stays with its button, hidden.
void DiscrepancyButtonTutorial::FinishTutorial() {
    // A second call must not mark and destroy the step again.
    if (IsFinished()) return;
    if (GameObject* parent = _uITutorialParent.Get()) parent->SetActive(false);
    MarkFinishedAndDestroy();
}

}  // namespace vk
