/*
 * Copies whole numbers between the story's cost-of-living record and the number rows of the tab.
 * Init takes the story, resets and shows the rows, then starts a load routine that either fills
 * the rows from the record or, for a story without an initialised one, builds the record from the
 * rows. After that SRValueChanged passes changes on to UpdateData, which writes the rows back.
 * Loading and writing both walk the table from Rows(), so the two directions cannot pair a row
 * with different fields.
 */
#include "editor/YSStoryAdvancedCostOfLiving.h"

#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// A new number row needs a member, a name in this list and an entry in Rows(). Without the entry
// in Rows() the loops that load and write would pass it by, and its value would never reach the
// story.
VK_TYPE(YSStoryAdvancedCostOfLiving, Component, _panel, _loadingPanel, _aClass4RentNSR, _aClass4HeatNSR,
        _aClass4FoodNSR, _aClass4MedicineNSR, _aClass3PriceNSR, _aClass3RefundValueNSR,
        _aClass3SuggestionDayNSR, _aClass3RentNSR, _aClass3HeatNSR, _aClass3FoodNSR, _aClass3MedicineNSR,
        _aClass2PriceNSR, _aClass2RefundValueNSR, _aClass2SuggestionDayNSR, _aClass2RentNSR, _aClass2HeatNSR,
        _aClass2FoodNSR, _aClass2MedicineNSR, _aClass1PriceNSR, _aClass1RefundValueNSR,
        _aClass1SuggestionDayNSR, _aClass1RentNSR, _aClass1HeatNSR, _aClass1FoodNSR, _aClass1MedicineNSR);
VK_METHODS(YSStoryAdvancedCostOfLiving, SRValueChanged, LoadData);

// Pairs each row with its place in the record by three member pointers: the row, the class within
// the cost record, and the number within that class. Class 4 has four entries and classes 3, 2 and
// 1 have seven each, which gives 4 + 3 * 7 = 25. Class 4 has no row for price, refund value or
// suggestion day, so those fields of its record are not touched from here.
const std::vector<YSStoryAdvancedCostOfLiving::RowField>& YSStoryAdvancedCostOfLiving::Rows() {
    using Self = YSStoryAdvancedCostOfLiving;
    // Built on the first call and kept for the life of the program. The entries are member
    // pointers, not addresses within one object, so the table needs no instance and the returned
    // reference stays valid.
    static const std::vector<RowField> rows{
        {&Self::_aClass4RentNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass4,
         &CostOfLivingClassSaveData::Rent},
        {&Self::_aClass4HeatNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass4,
         &CostOfLivingClassSaveData::Heat},
        {&Self::_aClass4FoodNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass4,
         &CostOfLivingClassSaveData::Food},
        {&Self::_aClass4MedicineNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass4,
         &CostOfLivingClassSaveData::Medicine},
        {&Self::_aClass3PriceNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::Price},
        {&Self::_aClass3RefundValueNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::RefundValue},
        {&Self::_aClass3SuggestionDayNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::SuggestionDay},
        {&Self::_aClass3RentNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::Rent},
        {&Self::_aClass3HeatNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::Heat},
        {&Self::_aClass3FoodNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::Food},
        {&Self::_aClass3MedicineNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass3,
         &CostOfLivingClassSaveData::Medicine},
        {&Self::_aClass2PriceNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::Price},
        {&Self::_aClass2RefundValueNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::RefundValue},
        {&Self::_aClass2SuggestionDayNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::SuggestionDay},
        {&Self::_aClass2RentNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::Rent},
        {&Self::_aClass2HeatNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::Heat},
        {&Self::_aClass2FoodNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::Food},
        {&Self::_aClass2MedicineNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass2,
         &CostOfLivingClassSaveData::Medicine},
        {&Self::_aClass1PriceNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::Price},
        {&Self::_aClass1RefundValueNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::RefundValue},
        {&Self::_aClass1SuggestionDayNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::SuggestionDay},
        {&Self::_aClass1RentNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::Rent},
        {&Self::_aClass1HeatNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::Heat},
        {&Self::_aClass1FoodNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::Food},
        {&Self::_aClass1MedicineNSR, &StoryAdvancedCostOfLivingSaveData::CostOfLivingClass1,
         &CostOfLivingClassSaveData::Medicine},
    };
    return rows;
}

void YSStoryAdvancedCostOfLiving::Init(int storyNumber, std::shared_ptr<StorySaveData> storyData) {
    _storyNumber = storyNumber;
    _storyData = std::move(storyData);
    // The reset comes before the load, since a story without an initialised record gets its first
    // numbers from what the rows show at that point.
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
}

void YSStoryAdvancedCostOfLiving::LoadData() {
    YSEditorUtility::StartLoading(*this, _loadingPanel, LoadingDataCompleted, IELoadData());
}

// Gives the shared loader four steps: the test for an initialised record, the fill from that
// record, the creation of a new one, and the finish. The steps capture this and read _storyData
// when they run, not when the routine is made.
Routine YSStoryAdvancedCostOfLiving::IELoadData() {
    return YSEditorUtility::IELoadRecord(
        [this] { return _storyData && _storyData->Advanced.CostOfLiving.IsInited; },
        [this] {
            // A copy, so that a write to the story's record while the rows are being set cannot
            // change the numbers still to be loaded.
            const StoryAdvancedCostOfLivingSaveData cost = _storyData->Advanced.CostOfLiving;
            for (const RowField& r : Rows())
                if (NumberSelectRow* row = (this->*r.Row).Get())
                    row->InitFirstValueOnDataLoad(static_cast<float>(cost.*r.Class.*r.Field));
        },
        [this] {
            if (!_storyData) return;
            // The record starts from its defaults, and UpdateData then overwrites the fields that
            // have a row. A field whose row is not assigned keeps its default.
            _storyData->Advanced.CostOfLiving = StoryAdvancedCostOfLivingSaveData{};
            UpdateData();
        },
        [this] {
            // Marks the record as filled, so the next opening of this story loads it and does not
            // build it again from the first values.
            if (_storyData) _storyData->Advanced.CostOfLiving.IsInited = true;
            LoadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

// Changes that arrive while the flag is false are dropped; otherwise a half-filled set of rows
// would be written over the story's numbers.
void YSStoryAdvancedCostOfLiving::SRValueChanged() {
    if (LoadingDataCompleted) UpdateData();
}

// Writes every assigned row, not just the one that changed. For the entry of _aClass3PriceNSR the
// expression below resolves to cost.CostOfLivingClass3.Price. The cast cuts off any fraction, so a
// row value of 12.9 is stored as 12.
void YSStoryAdvancedCostOfLiving::UpdateData() {
    if (!_storyData) return;
    StoryAdvancedCostOfLivingSaveData& cost = _storyData->Advanced.CostOfLiving;
    for (const RowField& r : Rows())
        if (NumberSelectRow* row = (this->*r.Row).Get())
            cost.*r.Class.*r.Field = static_cast<int>(row->GetValue());
}

void YSStoryAdvancedCostOfLiving::ResetAllRowToFirstValue() {
    YSEditorUtility::ResetAllRowsToFirstValue(_panel.Get());
}

void YSStoryAdvancedCostOfLiving::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSStoryAdvancedCostOfLiving::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
