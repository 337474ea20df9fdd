/*
 * Carries one day's advanced settings between the story and a set of select rows. Init notes the
 * day, puts the rows back to their first values, shows the panel and starts a loading routine. For
 * a day with saved settings the routine fills the rows from the record; for a new one it fills the
 * record from the rows. _loadingDataCompleted joins the two directions: row changes are written
 * and Back works only while it is true.
 */
#include "editor/YSDaysAdvanced.h"

#include "core/EnumHelper.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSDaysAdvanced, Component, _panel, _loadingPanel, _workingTimeTypeSR, _timeNSR, _minEntrantNSR,
        _hasTerroristAttak, _salaryPerPersonNSR, _mistakeWithoutFineNSR, _fineNSR);
VK_METHODS(YSDaysAdvanced, SRValueChanged, BackBtnClicked, LoadData);

DaySaveData* YSDaysAdvanced::DayData() const {
    YSDaysManager* days = YSDaysManager::GetInstance();
    StorySaveData* story = days ? days->StoryData().get() : nullptr;
    // The number is used as an index, so with 3 days only 0 to 2 give a record. The pointer leads
    // into the Days vector and is fetched again at each use, because a change to that vector can
    // move the records.
    if (!story || _dayNumber < 0 || _dayNumber >= static_cast<int>(story->Days.size())) return nullptr;
    return &story->Days[static_cast<std::size_t>(_dayNumber)];
}

void YSDaysAdvanced::Init(int dayNumber, DaySaveData& dayData) {
    _dayNumber = dayNumber;
    if (DayData() != &dayData)
        Log::Error("[YourStory] day {} is not a day of the story the days panel shows", dayNumber + 1);
    // The reset comes before LoadData because a day without saved settings takes its values from
    // the rows, which may still show another day.
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
}

void YSDaysAdvanced::LoadData() {
    YSEditorUtility::StartLoading(*this, _loadingPanel, _loadingDataCompleted, IELoadData());
}

Routine YSDaysAdvanced::IELoadData() {
    // Four steps are handed over: the test for saved settings, the load into the rows, the set-up
    // of a new record and the finish.
    return YSEditorUtility::IELoadRecord(
        [this] {
            const DaySaveData* day = DayData();
            return day && day->Advanced.IsInited;
        },
        [this] { LoadRows(); },
        [this] {
            // The record is cleared first and then filled from the rows that were just reset, so a
            // new day starts with the values the panel shows.
            if (DaySaveData* day = DayData()) day->Advanced = DayAdvancedSaveData{};
            UpdateData();
        },
        [this] {
            // Marked last, because clearing the record above would wipe the mark. From then on the
            // day's settings are loaded and no longer set up anew.
            if (DaySaveData* day = DayData()) day->Advanced.IsInited = true;
            _loadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

void YSDaysAdvanced::LoadRows() {
    const DaySaveData* day = DayData();
    if (!day) return;
    // A copy: each row's event may write the rows back into the record once loading is over.
    const DayAdvancedSaveData settings = day->Advanced;
    if (SelectRow* row = _workingTimeTypeSR.Get())
        row->InitFirstValueOnDataLoad(EnumName(settings.WorkingTimeType));
    if (NumberSelectRow* row = _timeNSR.Get()) row->InitFirstValueOnDataLoad(settings.ClockTime);
    if (NumberSelectRow* row = _minEntrantNSR.Get())
        row->InitFirstValueOnDataLoad(static_cast<float>(settings.MinEntrant));
    // UpdateData compares the row's value with this same "Yes", so the two spellings must stay
    // alike and match the row's own values.
    if (SelectRow* row = _hasTerroristAttak.Get())
        row->InitFirstValueOnDataLoad(settings.HasTerroristAttak ? "Yes" : "No");
    if (NumberSelectRow* row = _salaryPerPersonNSR.Get())
        row->InitFirstValueOnDataLoad(static_cast<float>(settings.SalaryPerPerson));
    if (NumberSelectRow* row = _mistakeWithoutFineNSR.Get())
        row->InitFirstValueOnDataLoad(static_cast<float>(settings.MistakeWithoutFine));
    if (NumberSelectRow* row = _fineNSR.Get())
        row->InitFirstValueOnDataLoad(static_cast<float>(settings.Fine));
}

// While the rows are being filled, their events are ignored; otherwise the first row set would
// write the others' old values into the record.
void YSDaysAdvanced::SRValueChanged() {
    if (_loadingDataCompleted) UpdateData();
}

void YSDaysAdvanced::UpdateData() {
    DaySaveData* day = DayData();
    if (!day) return;
    DayAdvancedSaveData& settings = day->Advanced;
    const std::string workingTime = _workingTimeTypeSR ? _workingTimeTypeSR->GetValueName() : std::string();
    // A missing row gives an empty name, and a name that does not parse falls back to Clock.
    settings.WorkingTimeType =
        EnumHelper::TryParse<WorkingTimeType>(workingTime).value_or(WorkingTimeType::Clock);
    // The cast drops the fraction, so 7.9 becomes 7, and a missing row counts as 0. ClockTime
    // below is taken without this cast.
    auto whole = [](const Ref<NumberSelectRow>& row) { return row ? static_cast<int>(row->GetValue()) : 0; };
    settings.ClockTime = _timeNSR ? _timeNSR->GetValue() : 0;
    settings.MinEntrant = whole(_minEntrantNSR);
    settings.HasTerroristAttak = _hasTerroristAttak && _hasTerroristAttak->GetValueName() == "Yes";
    settings.SalaryPerPerson = whole(_salaryPerPersonNSR);
    settings.MistakeWithoutFine = whole(_mistakeWithoutFineNSR);
    settings.Fine = whole(_fineNSR);
}

void YSDaysAdvanced::BackBtnClicked() {
    // Leaving is refused until loading has finished. Nothing is written here, since SRValueChanged
    // has already stored each change.
    if (!_loadingDataCompleted) return;
    if (YSDaysManager* days = YSDaysManager::GetInstance()) days->ShowPanel();
    HidePanel();
}

void YSDaysAdvanced::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSDaysAdvanced::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSDaysAdvanced::ResetAllRowToFirstValue() {
    YSEditorUtility::ResetAllRowsToFirstValue(_panel.Get());
}

}  // namespace vk
