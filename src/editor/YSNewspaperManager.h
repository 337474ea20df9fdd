#pragma once
// The newspaper panel of one story day: the day's morning newspaper, written in eight boxes. The add button
// shows only while the day has none, so a day gets one newspaper; newspapers are neither removed nor moved.
// Typed texts reach the day at Back. The day is found again through the days panel's story at every use.

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSConditionalNewspaper.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSNewspaperManager : public BaseSingleton<YSNewspaperManager> {
    VK_REFLECTABLE;

public:
    int NewspapersCount() const { return _newspapers.Count(); }
    YSConditionalNewspaper* Newspaper(int position) const { return _newspapers.At(position); }
    // The day being edited; null when the days panel's story no longer holds it.
    DaySaveData* DayData() const;

    void Init(int dayNumber, DaySaveData& dayData);
    void ShowPanel();
    void HidePanel();
    void AddNewspaper();
    void SaveData();
    void BackBtnClicked();

private:
    void KeepButtonsLast();
    Routine RebuildUIDelayed();

    Ref<GameObject> _panel;
    Ref<Transform> _newspaperParent;
    Ref<Prefab> _newspaperTemplate;
    Ref<GameObject> _addNewspaperBtn;
    Ref<GameObject> _emptySpace;
    int _maxAllowedNewspapersCount = 1;

    RunTime<int> _dayNumber;
    RunTime<PooledRowList<YSConditionalNewspaper, ConditionalNewspaperSaveData>,
            &ConditionalNewspaperSaveData::Number>
        _newspapers;
};

}  // namespace vk
