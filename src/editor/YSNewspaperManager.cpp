/*
 * Runs the newspaper panel for the day whose number Init stores. Init builds the row pool once,
 * loads the day's newspapers into it and shows the panel; later calls look the day up again by
 * that number. Changes to the list go through the pool, after which KeepButtonsLast sets the add
 * button and the sibling order anew. Going back saves the rows before the days panel takes over.
 */
#include "editor/YSNewspaperManager.h"

#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(YSNewspaperManager, Component, _panel, _newspaperParent, _newspaperTemplate, _addNewspaperBtn,
        _emptySpace, _maxAllowedNewspapersCount);
VK_METHODS(YSNewspaperManager, ShowPanel, HidePanel, AddNewspaper, SaveData, BackBtnClicked);

DaySaveData* YSNewspaperManager::DayData() const {
    return YSEditorUtility::DayOf(_dayNumber);
}

void YSNewspaperManager::Init(int dayNumber, DaySaveData& dayData) {
    _dayNumber = dayNumber;
    // The pool is built on the first Init only; later days reuse its rows through Load.
    if (!_newspapers.IsBuilt())
        _newspapers.Build(_newspaperTemplate.Get(), _newspaperParent.Get(), _maxAllowedNewspapersCount,
                          "newspapers");
    // A mismatch is only logged, and the rows still load from dayData. Day numbers count from
    // zero, so 0 is logged as day 1.
    if (DayData() != &dayData)
        Log::Error("[YourStory] day {} is not a day of the story the days panel shows", dayNumber + 1);
    _newspapers.Load(dayData.Newspapers, _addNewspaperBtn.Get(), "newspapers");
    KeepButtonsLast();
    ShowPanel();
}

void YSNewspaperManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSNewspaperManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSNewspaperManager::AddNewspaper() {
    DaySaveData* day = DayData();
    if (!day) return;
    constexpr const char* limit = "You can not create more than _maxAllowedNewspapersCount newspapers!";
    // One newspaper a day, whatever the pool holds.
    if (!day->Newspapers.empty()) {
        Log::Info("{}", limit);
        return;
    }
    // The layout rebuild starts only when Add reports that a row was really added.
    if (_newspapers.Add(day->Newspapers, ConditionalNewspaperSaveData{}, _addNewspaperBtn.Get(), limit))
        StartRoutine(RebuildUIDelayed());
    KeepButtonsLast();
}

void YSNewspaperManager::SaveData() {
    _newspapers.SaveInputFields();
}

void YSNewspaperManager::BackBtnClicked() {
    // Skipped when the day can't be found, as the typed texts then have no day to go to.
    if (DayData()) SaveData();
    if (YSDaysManager* days = YSDaysManager::GetInstance()) days->ShowPanel();
    HidePanel();
}

void YSNewspaperManager::KeepButtonsLast() {
    const DaySaveData* day = DayData();
    // A day writes one newspaper; the button offers it only while there is none.
    YSEditorUtility::SetShown(_addNewspaperBtn, day && day->Newspapers.empty());
    // The order of these two calls matters: the spacer moves last, so it ends up below the add
    // button.
    if (GameObject* add = _addNewspaperBtn.Get()) add->transform().SetAsLastSibling();
    if (GameObject* spacer = _emptySpace.Get()) spacer->transform().SetAsLastSibling();
}

Routine YSNewspaperManager::RebuildUIDelayed() {
    // Waits out the current frame, so the rebuild measures the parent with the new row in place.
    co_await WaitEndOfFrame();
    if (Transform* parent = _newspaperParent.Get()) {
        RectTransform& rect = EnsureRectTransform(parent->gameObject());
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

}  // namespace vk
