/*
 * Keeps the day's Persons list and its pooled buttons in step. Init must run first: it stores the
 * day number, builds the pool once and loads the list. Adding, removing and moving then fetch the
 * day afresh and pass its list to the pool along with the add button; if the day is gone, they do
 * nothing.
 */
#include "editor/YSPersonsManager.h"

#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSPersonsManager, Component, _panel, _personButtonTemplate, _personsParent, _addPersonBtn,
        _maxAllowedPersonsCount);
VK_METHODS(YSPersonsManager, ShowPanel, HidePanel, AddPerson, BackBtnClicked);

DaySaveData* YSPersonsManager::DayData() const {
    return YSEditorUtility::DayOf(_dayNumber);
}

void YSPersonsManager::Init(int dayNumber, DaySaveData& dayData) {
    _dayNumber = dayNumber;
    // Building happens once; opening another day only reloads the existing buttons.
    if (!_personButtons.IsBuilt())
        _personButtons.Build(_personButtonTemplate.Get(), _personsParent.Get(), _maxAllowedPersonsCount,
                             "persons");
    // Checks that the number leads back to the very record passed in, as every later edit goes by
    // number. A mismatch is logged and loading goes on.
    if (DayData() != &dayData)
        Log::Error("[YourStory] day {} is not a day of the story the days panel shows", dayNumber + 1);
    _personButtons.Load(dayData.Persons, _addPersonBtn.Get(), "persons");
    ShowPanel();
}

void YSPersonsManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSPersonsManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSPersonsManager::AddPerson() {
    if (DaySaveData* day = DayData())
        _personButtons.Add(day->Persons, YSPersonButton::NewPerson(), _addPersonBtn.Get(),
                           "You can not create more than _maxAllowedPersonsCount persons!");
}

void YSPersonsManager::BackBtnClicked() {
    // The notes typed in the rows reach their records here, before the panels are switched.
    _personButtons.SaveInputFields();
    if (YSDaysManager* days = YSDaysManager::GetInstance()) days->ShowPanel();
    HidePanel();
}

void YSPersonsManager::RemovePersonBtn(int personNumber, GameObject* personBtnObj) {
    (void)personBtnObj;  // the pool puts the removed person's button back among the spares
    if (DaySaveData* day = DayData()) _personButtons.Remove(day->Persons, personNumber, _addPersonBtn.Get());
}

void YSPersonsManager::MoveToPrevBtnClicked(int personNumber, GameObject* personBtnObj) {
    (void)personBtnObj;
    // The step is relative: -1 asks the pool to move person 2 to place 1, while the next button
    // passes +1.
    if (DaySaveData* day = DayData())
        _personButtons.Move(day->Persons, personNumber, -1, _addPersonBtn.Get());
}

void YSPersonsManager::MoveToNextBtnClicked(int personNumber, GameObject* personBtnObj) {
    (void)personBtnObj;
    if (DaySaveData* day = DayData())
        _personButtons.Move(day->Persons, personNumber, +1, _addPersonBtn.Get());
}

// The person number serves as the row position; numbers at or past the current count are ignored,
// so a spare button is not redrawn.
void YSPersonsManager::UpdateUIPerson(int personNumber) {
    if (personNumber < PersonsCount())
        if (YSPersonButton* button = PersonButton(personNumber)) button->UpdateUI();
}

}  // namespace vk
