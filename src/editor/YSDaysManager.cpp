/*
 * Binds one story, held by shared pointer, to a pooled list of day buttons and passes every list
 * edit to the pool together with that story's Days. Init must come first, as the edits do nothing
 * until it has set a story. Typed text stays in the input fields until SaveInputFields takes it,
 * so Save, Back and OnDisable each call that first; only Save goes on to write the story out.
 */
#include "editor/YSDaysManager.h"

#include "editor/YSEditorUtility.h"
#include "editor/YSSaveDataManager.h"
#include "editor/YSStoriesManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSDaysManager, Component, _panel, _dayButtonTemplate, _daysParent, _addDayBtn, _maxAllowedDaysCount);
VK_METHODS(YSDaysManager, ShowPanel, HidePanel, AddDay, SaveBtnClicked, BackBtnClicked);

void YSDaysManager::Init(int storyNumber, std::shared_ptr<StorySaveData> storyData) {
    _storyNumber = storyNumber;
    _storyData = std::move(storyData);
    // The buttons are built on the first opening only; later stories are loaded into the same
    // ones.
    if (!_days.IsBuilt())
        _days.Build(_dayButtonTemplate.Get(), _daysParent.Get(), _maxAllowedDaysCount, "days");
    if (!_storyData) {
        Log::Error("[YourStory] the days panel was opened without a story");
        // An empty story takes the missing one's place, so the dereference below holds and the
        // panel opens with no days.
        _storyData = std::make_shared<StorySaveData>();
    }
    _days.Load(_storyData->Days, _addDayBtn.Get(), "days");
    ShowPanel();
}

void YSDaysManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSDaysManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSDaysManager::AddDay() {
    if (!_storyData) return;
    _days.Add(_storyData->Days, YSDayButton::NewDay(), _addDayBtn.Get(),
              "You can not create more than _maxAllowedDaysCount days!");
}

void YSDaysManager::RemoveDayBtn(int dayNumber, GameObject* dayBtnObj) {
    (void)dayBtnObj;  // the pool puts the removed day's button back among the spares
    if (_storyData) _days.Remove(_storyData->Days, dayNumber, _addDayBtn.Get());
}

void YSDaysManager::MoveToPrevBtnClicked(int dayNumber, GameObject* dayBtnObj) {
    (void)dayBtnObj;
    if (_storyData) _days.Move(_storyData->Days, dayNumber, -1, _addDayBtn.Get());
}

void YSDaysManager::MoveToNextBtnClicked(int dayNumber, GameObject* dayBtnObj) {
    (void)dayBtnObj;
    if (_storyData) _days.Move(_storyData->Days, dayNumber, +1, _addDayBtn.Get());
}

void YSDaysManager::SaveBtnClicked() {
    // Before the write, or the saved story would lack what was typed last.
    _days.SaveInputFields();
    if (!_storyData) return;
    // Story numbers count from 0 and the log adds 1, so number 0 is reported as story 1.
    if (!YSSaveDataManager::SaveStory(*_storyData, _storyNumber))
        Log::Error("[YourStory] story {} was not saved; its edits stay in memory", _storyNumber + 1);
}

void YSDaysManager::BackBtnClicked() {
    _days.SaveInputFields();
    if (YSStoriesManager* list = YSStoriesManager::GetInstance()) list->ShowPanel();
    HidePanel();
}

void YSDaysManager::OnDisable() {
    _days.SaveInputFields();
}

}  // namespace vk
