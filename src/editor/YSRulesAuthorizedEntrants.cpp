/*
 * Edits the AuthorizedEntrants part of a day's rules through one Yes/No row and two filter
 * sections. Init points the sections at the day, resets the rows and starts the load routine,
 * which either fills the row from the record or writes the row's first value to it. After that,
 * each change of the row goes through SRValueChanged to the record and then to the visible
 * section. The day is looked up by number each time and may be null.
 */
#include "editor/YSRulesAuthorizedEntrants.h"

#include "editor/ShownStoryDay.h"
#include "editor/YSEditorUtility.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSRulesAuthorizedEntrants, Component, _panel, _loadingPanel, _allEntrantsAreAllowedSR,
        _customAllowedSectionObj, _customAllowedSection, _unallowedSectionObj, _unallowedSection);
VK_METHODS(YSRulesAuthorizedEntrants, SRValueChanged, LoadData, ShowPanel, HidePanel);

using YSEditorUtility::SetShown;

DaySaveData* YSRulesAuthorizedEntrants::DayData() const {
    return ShownStoryDay(_dayNumber);
}

void YSRulesAuthorizedEntrants::Init(DaySaveData& dayData) {
    _dayNumber = dayData.DayNumber;
    // Both sections go dark before they get the new day, so neither is showing while its data is
    // swapped; ActiveProperSection turns one back on during loading.
    SetShown(_customAllowedSectionObj, false);
    SetShown(_unallowedSectionObj, false);
    if (YSCustomAllowedSection* section = _customAllowedSection.Get()) section->SetDayData(&dayData);
    if (YSUnAllowedSection* section = _unallowedSection.Get()) section->SetDayData(&dayData);
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
}

// Drops the day: -1 is the number's initial value, and the sections let go of their record
// pointers so they don't outlast the record.
void YSRulesAuthorizedEntrants::Forget() {
    _dayNumber = -1;
    if (YSCustomAllowedSection* section = _customAllowedSection.Get()) section->SetDayData(nullptr);
    if (YSUnAllowedSection* section = _unallowedSection.Get()) section->SetDayData(nullptr);
}

void YSRulesAuthorizedEntrants::ResetAllRowToFirstValue() {
    YSEditorUtility::ResetAllRowsToFirstValue(_panel.Get());
}

void YSRulesAuthorizedEntrants::LoadData() {
    YSEditorUtility::StartLoading(*this, _loadingPanel, LoadingDataCompleted, IELoadData());
}

Routine YSRulesAuthorizedEntrants::IELoadData() {
    // Chooses between the next two steps: a record already marked IsInited is shown as stored, a
    // new one takes its values from the freshly reset row.
    return YSEditorUtility::IELoadRecord(
        [this] {
            const DaySaveData* day = DayData();
            return day && day->Rules.AuthorizedEntrants.IsInited;
        },
        [this] {
            const DaySaveData* day = DayData();
            // These names must match the "Yes" that UpdateData and ActiveProperSection compare
            // with.
            if (SelectRow* row = _allEntrantsAreAllowedSR.Get(); row && day)
                row->InitFirstValueOnDataLoad(day->Rules.AuthorizedEntrants.AllEntrantsAreAllowed ? "Yes"
                                                                                                  : "No");
            ActiveProperSection();
        },
        [this] {
            UpdateData();
            UpdateInputText();
            ActiveProperSection();
        },
        [this] {
            // IsInited is set only in this closing step, along with the flag that lets
            // SRValueChanged through.
            if (DaySaveData* day = DayData()) day->Rules.AuthorizedEntrants.IsInited = true;
            LoadingDataCompleted = true;
            SetShown(_loadingPanel, false);
        });
}

void YSRulesAuthorizedEntrants::SRValueChanged() {
    // Row changes during loading are dropped, so filling the row can't write a half-loaded choice
    // into the record.
    if (!LoadingDataCompleted) return;
    UpdateData();
    UpdateInputText();
    ActiveProperSection();
}

void YSRulesAuthorizedEntrants::UpdateData() {
    if (DaySaveData* day = DayData())
        day->Rules.AuthorizedEntrants.AllEntrantsAreAllowed =
            _allEntrantsAreAllowedSR && _allEntrantsAreAllowedSR->GetValueName() == "Yes";
}

void YSRulesAuthorizedEntrants::UpdateInputText() {
    if (!DayData()) return;
    if (YSCustomAllowedSection* section = _customAllowedSection.Get()) section->UpdateInputText();
    if (YSUnAllowedSection* section = _unallowedSection.Get()) section->UpdateInputText();
}

void YSRulesAuthorizedEntrants::ActiveProperSection() {
    const bool allAllowed = _allEntrantsAreAllowedSR && _allEntrantsAreAllowedSR->GetValueName() == "Yes";
    // Hidden first, so the section shown loads its list on a fresh enable.
    SetShown(allAllowed ? _customAllowedSectionObj : _unallowedSectionObj, false);
    // "Yes" shows the unallowed section, "No" the custom allowed one.
    SetShown(allAllowed ? _unallowedSectionObj : _customAllowedSectionObj, true);
}

void YSRulesAuthorizedEntrants::ShowPanel() {
    SetShown(_panel, true);
}

void YSRulesAuthorizedEntrants::HidePanel() {
    SetShown(_panel, false);
}

}  // namespace vk
