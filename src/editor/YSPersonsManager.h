#pragma once
// The persons panel of one story day: the entrants who come that day, in order, as a pooled list with add,
// remove (confirmed), reorder and Back to the days panel. The day is found again through the days panel's
// story at every use, so the panel never keeps a day record that the days list has since moved.

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSPersonButton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSPersonsManager : public BaseSingleton<YSPersonsManager> {
    VK_REFLECTABLE;

public:
    int PersonsCount() const { return _personButtons.Count(); }
    int DayNumber() const { return _dayNumber; }
    YSPersonButton* PersonButton(int position) const { return _personButtons.At(position); }
    // The day being edited; null when the days panel no longer holds it.
    DaySaveData* DayData() const;

    void Init(int dayNumber, DaySaveData& dayData);
    void ShowPanel();
    void HidePanel();
    void AddPerson();
    void BackBtnClicked();
    void RemovePersonBtn(int personNumber, GameObject* personBtnObj);
    void MoveToPrevBtnClicked(int personNumber, GameObject* personBtnObj);
    void MoveToNextBtnClicked(int personNumber, GameObject* personBtnObj);
    void UpdateUIPerson(int personNumber);

private:
    Ref<GameObject> _panel;
    Ref<Prefab> _personButtonTemplate;
    Ref<Transform> _personsParent;
    Ref<GameObject> _addPersonBtn;
    int _maxAllowedPersonsCount = 0;

    int _dayNumber = 0;
    PooledRowList<YSPersonButton, PersonSaveData> _personButtons{&PersonSaveData::PersonNumber};
};

}  // namespace vk
