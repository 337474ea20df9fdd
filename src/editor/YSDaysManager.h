#pragma once
// The days panel of one story: a pooled list of day buttons with add, remove (confirmed), reorder, Save
// (writes the whole story held in memory to its file) and Back to the story list.

#include <memory>

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSDayButton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSDaysManager : public BaseSingleton<YSDaysManager> {
    VK_REFLECTABLE;

public:
    int DaysCount() const { return _days.Count(); }
    int StoryNumber() const { return _storyNumber; }
    YSDayButton* DayButton(int position) const { return _days.At(position); }
    // The story being edited; the country rows and the persons list read it.
    const std::shared_ptr<StorySaveData>& StoryData() const { return _storyData; }
    StoryAdvancedCountriesSaveData* CountriesData() const {
        return _storyData ? &_storyData->Advanced.Countries : nullptr;
    }

    void Init(int storyNumber, std::shared_ptr<StorySaveData> storyData);
    void ShowPanel();
    void HidePanel();
    void AddDay();
    void RemoveDayBtn(int dayNumber, GameObject* dayBtnObj);
    void MoveToPrevBtnClicked(int dayNumber, GameObject* dayBtnObj);
    void MoveToNextBtnClicked(int dayNumber, GameObject* dayBtnObj);
    void SaveBtnClicked();
    void BackBtnClicked();

protected:
    void OnDisable() override;

private:
    Ref<GameObject> _panel;
    Ref<Prefab> _dayButtonTemplate;
    Ref<Transform> _daysParent;
    Ref<GameObject> _addDayBtn;
    int _maxAllowedDaysCount = 0;

    int _storyNumber = 0;
    std::shared_ptr<StorySaveData> _storyData;
    PooledRowList<YSDayButton, DaySaveData> _days{&DaySaveData::DayNumber};
};

}  // namespace vk
