/*
 * Edits a single value of a day, the set of required papers, through one row of toggles. Init
 * resets the row, shows the panel and starts a load that either puts the stored value into the row
 * or stores the row's first value. Later changes go straight to the record, so there is no typed
 * text to copy before the tab is hidden.
 */
#include "editor/YSRulesRequiredDocuments.h"

#include "editor/RulesTabLayout.h"
#include "editor/ShownStoryDay.h"
#include "editor/YSEditorUtility.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSRulesRequiredDocuments, Component, _panel, _contentRT, _loadingPanel, _requiredDocRow);
VK_METHODS(YSRulesRequiredDocuments, SRValueChanged, LoadData, ShowPanel, HidePanel);

DaySaveData* YSRulesRequiredDocuments::DayData() const {
    return ShownStoryDay(_dayNumber);
}

void YSRulesRequiredDocuments::Init(DaySaveData& dayData) {
    _dayNumber = dayData.DayNumber;
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
    // The fit need not wait for the load, because the tab has one fixed row and no list that grows
    // with the data.
    StartRoutine(RulesTabLayout::IEFitContent(_contentRT, _panel, _panel));
}

void YSRulesRequiredDocuments::ResetAllRowToFirstValue() {
    if (YSRequiredDocRow* row = _requiredDocRow.Get()) row->InitFirstValue();
}

void YSRulesRequiredDocuments::LoadData() {
    YSEditorUtility::StartLoading(*this, _loadingPanel, LoadingDataCompleted, IELoadData());
}

Routine YSRulesRequiredDocuments::IELoadData() {
    return YSEditorUtility::IELoadRecord(
        [this] {
            const DaySaveData* day = DayData();
            return day && day->Rules.RequiredDocuments.IsInited;
        },
        [this] {
            // The row works with plain integers, so the papers value is cast on the way in and
            // cast back in UpdateData.
            if (YSRequiredDocRow* row = _requiredDocRow.Get(); row && DayData())
                row->InitFirstValueOnDataLoad(static_cast<int>(DayData()->Rules.RequiredDocuments.Documents));
            ShowDayLabel();
        },
        [this] {
            // On a day's first load the row's first value, set by the reset in Init, becomes the
            // stored one.
            UpdateData();
            ShowDayLabel();
        },
        [this] {
            // If the day cannot be found, nothing is marked but loading still ends, so the rules
            // panel does not stay locked.
            if (DaySaveData* day = DayData()) day->Rules.RequiredDocuments.IsInited = true;
            LoadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

void YSRulesRequiredDocuments::ShowDayLabel() {
    const DaySaveData* day = DayData();
    YSRequiredDocRow* row = _requiredDocRow.Get();
    if (!day || !row) return;
    // Day numbers count from 0, so day 0 is shown as "Day 1:".
    if (UIText* label = row->DayText.Get()) label->SetText("Day " + std::to_string(day->DayNumber + 1) + ":");
}

void YSRulesRequiredDocuments::SRValueChanged() {
    // Changes made to the row during a load are not the user's and must not reach the record.
    if (LoadingDataCompleted) UpdateData();
}

void YSRulesRequiredDocuments::UpdateData() {
    DaySaveData* day = DayData();
    if (!day) return;
    // Without a row the day asks for the passport alone.
    const int value =
        _requiredDocRow ? _requiredDocRow->GetValue() : static_cast<int>(DocumentType::Passport);
    day->Rules.RequiredDocuments.Documents = static_cast<DocumentType>(value);
}

void YSRulesRequiredDocuments::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSRulesRequiredDocuments::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
