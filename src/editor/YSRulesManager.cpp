/*
 * Moves one rules panel between its three tabs. Opening a day and clicking a tab both end in
 * TabClicked, which copies typed text into the story, hides the tabs, finds the day again by its
 * number and lets the chosen tab load it. The tabs share the LoadingDataCompleted convention:
 * while one of them has it false, TabClicked and BackBtnClicked return without doing anything.
 * Text must be copied before a tab is initialised again, because that clears its fields.
 */
#include "editor/YSRulesManager.h"

#include "editor/ShownStoryDay.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(YSRulesManager::TabType, OfficialLetter, RequiredDocuments, AuthorizedEntrants);
VK_TYPE(YSRulesManager, Component, _panel, _contentRT, _officialLetter, _officialLetterBgSelected,
        _requiredDocuments, _requiredDocumentsBgSelected, _authorizedEntrants, _authorizedEntrantsBgSelected);
VK_METHODS(YSRulesManager, OfficialLetterTabClicked, RequiredDocumentsTabClicked,
           AuthorizedEntrantsTabClicked, BackBtnClicked, ShowPanel, HidePanel);

using YSEditorUtility::SetShown;

// Only the day's number is kept, and TabClicked looks the day up again from it. If the lookup
// gives a different record than the one passed in, that is logged and opening goes on with the
// record found.
void YSRulesManager::Init(DaySaveData& dayData) {
    _dayNumber = dayData.DayNumber;
    if (ShownStoryDay(_dayNumber) != &dayData)
        Log::Error("[YourStory] day {} is not a day of the story the days panel shows",
                   dayData.DayNumber + 1);
    // Back copied every input of the day shown before, and that day may since have been moved or removed:
    // the tabs let go of it, so its old inputs are never written into whatever day now has its place.
    if (YSRulesOfficialLetter* letter = _officialLetter.Get()) letter->Forget();
    // The papers tab has nothing to forget here: it holds no typed text and CopyInputs leaves it
    // out.
    if (YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get()) entrants->Forget();
    HideTabs();
    ShowPanel();
    // TabClicked refuses to run while a flag is false, and a tab raises its own flag only in the
    // last step of its load. Raising all three here lets the call below through even if an earlier
    // load never got that far.
    if (YSRulesOfficialLetter* letter = _officialLetter.Get()) letter->LoadingDataCompleted = true;
    if (YSRulesRequiredDocuments* papers = _requiredDocuments.Get()) papers->LoadingDataCompleted = true;
    if (YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get())
        entrants->LoadingDataCompleted = true;
    TabClicked(_prevTab);
}

// A tab that is not assigned counts as loaded, so it cannot block the others.
bool YSRulesManager::AnyTabLoading() const {
    const YSRulesOfficialLetter* letter = _officialLetter.Get();
    const YSRulesRequiredDocuments* papers = _requiredDocuments.Get();
    const YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get();
    return (letter && !letter->LoadingDataCompleted) || (papers && !papers->LoadingDataCompleted) ||
           (entrants && !entrants->LoadingDataCompleted);
}

// Hiding leaves a tab's day number and field texts as they are, so text must reach the story
// through CopyInputs, not through this call.
void YSRulesManager::HideTabs() {
    if (YSRulesOfficialLetter* letter = _officialLetter.Get()) letter->HidePanel();
    if (YSRulesRequiredDocuments* papers = _requiredDocuments.Get()) papers->HidePanel();
    if (YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get()) entrants->HidePanel();
}

void YSRulesManager::CopyInputs() {
    // The required papers are written at each toggle; the other two tabs hold typed texts.
    if (YSRulesOfficialLetter* letter = _officialLetter.Get()) letter->UpdateInputText();
    if (YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get()) entrants->UpdateInputText();
}

void YSRulesManager::TabClicked(TabType type) {
    if (AnyTabLoading()) return;
    SetShown(_officialLetterBgSelected, false);
    SetShown(_requiredDocumentsBgSelected, false);
    SetShown(_authorizedEntrantsBgSelected, false);
    // This has to come before the switch: clicking the letter tab while it is open runs its Init,
    // which empties the fields, and text not yet copied would be lost.
    CopyInputs();
    HideTabs();
    DaySaveData* day = ShownStoryDay(_dayNumber);
    // With no day the panel is left with no tab and no highlight, and _prevTab keeps its old
    // value.
    if (!day) {
        Log::Error("[YourStory] the rules panel has no day to show");
        return;
    }
    GameObject* shownTab = nullptr;
    switch (type) {
        case TabType::RequiredDocuments:
            if (YSRulesRequiredDocuments* papers = _requiredDocuments.Get()) {
                papers->Init(*day);
                shownTab = papers->Panel();
            }
            SetShown(_requiredDocumentsBgSelected, true);
            break;
        case TabType::AuthorizedEntrants:
            if (YSRulesAuthorizedEntrants* entrants = _authorizedEntrants.Get()) {
                entrants->Init(*day);
                shownTab = entrants->Panel();
            }
            SetShown(_authorizedEntrantsBgSelected, true);
            break;
        case TabType::OfficialLetter:
        default:
            if (YSRulesOfficialLetter* letter = _officialLetter.Get()) {
                letter->Init(*day);
                shownTab = letter->Panel();
            }
            SetShown(_officialLetterBgSelected, true);
            // A value outside the enum, say 7, also lands here and is stored as OfficialLetter, so
            // _prevTab names a real tab.
            type = TabType::OfficialLetter;
            break;
    }
    // Sets only the height, from the tab as it stands now. If the chosen tab is not assigned, the
    // content keeps the height it had.
    if (RectTransform* content = _contentRT.Get(); content && shownTab)
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           EnsureRectTransform(*shownTab).rect().height);
    _prevTab = type;
}

void YSRulesManager::BackBtnClicked() {
    if (AnyTabLoading()) return;
    // The next Init makes the letter and entrants tabs forget their day, so text not copied now
    // would have no day to go to later.
    CopyInputs();
    if (YSDaysManager* days = YSDaysManager::GetInstance()) days->ShowPanel();
    HideTabs();
    HidePanel();
}

void YSRulesManager::ShowPanel() {
    SetShown(_panel, true);
}

void YSRulesManager::HidePanel() {
    SetShown(_panel, false);
}

}  // namespace vk
