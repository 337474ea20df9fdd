/*
 * Declares the tab as a singleton that binds its number rows to integer fields of a story through
 * a static table of member pointers. Callers use Init, which sets the story before it loads;
 * LoadData alone works on whichever story was set last. The story is held by shared pointer, so
 * UpdateData changes the same tree that the caller handed in.
 */
#pragma once
// The cost-of-living tab of the story settings: rent, heat, food and medicine of four apartment classes, and
// the price, refund and suggestion day of classes 3 to 1, as 25 number rows. The story keeps the values; a
// test day does not read them.

#include <vector>

#include <memory>

#include "core/BaseSingleton.h"
#include "editor/NumberSelectRow.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSStoryAdvancedCostOfLiving : public BaseSingleton<YSStoryAdvancedCostOfLiving> {
    VK_REFLECTABLE;

public:
    // True when no load is running. It starts true and is set again by the last step of the load;
    // SRValueChanged writes nothing while it is false.
    bool LoadingDataCompleted = true;

    void Init(int storyNumber, std::shared_ptr<StorySaveData> storyData);
    void LoadData();
    void SRValueChanged();
    // Nothing to collect here: the rows reach the story through UpdateData.
    void UpdateInputText() {}
    void UpdateData();
    void ResetAllRowToFirstValue();
    void ShowPanel();
    void HidePanel();
    GameObject* Panel() const { return _panel.Get(); }

private:
    // One line of the binding table. Row is applied to the tab, Class to the story's cost record,
    // and Field to the class record which that yields.
    struct RowField {
        Ref<NumberSelectRow> YSStoryAdvancedCostOfLiving::*Row;
        CostOfLivingClassSaveData StoryAdvancedCostOfLivingSaveData::*Class;
        int CostOfLivingClassSaveData::*Field;
    };
    static const std::vector<RowField>& Rows();
    Routine IELoadData();

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<NumberSelectRow> _aClass4RentNSR;
    Ref<NumberSelectRow> _aClass4HeatNSR;
    Ref<NumberSelectRow> _aClass4FoodNSR;
    Ref<NumberSelectRow> _aClass4MedicineNSR;
    Ref<NumberSelectRow> _aClass3PriceNSR;
    Ref<NumberSelectRow> _aClass3RefundValueNSR;
    Ref<NumberSelectRow> _aClass3SuggestionDayNSR;
    Ref<NumberSelectRow> _aClass3RentNSR;
    Ref<NumberSelectRow> _aClass3HeatNSR;
    Ref<NumberSelectRow> _aClass3FoodNSR;
    Ref<NumberSelectRow> _aClass3MedicineNSR;
    Ref<NumberSelectRow> _aClass2PriceNSR;
    Ref<NumberSelectRow> _aClass2RefundValueNSR;
    Ref<NumberSelectRow> _aClass2SuggestionDayNSR;
    Ref<NumberSelectRow> _aClass2RentNSR;
    Ref<NumberSelectRow> _aClass2HeatNSR;
    Ref<NumberSelectRow> _aClass2FoodNSR;
    Ref<NumberSelectRow> _aClass2MedicineNSR;
    Ref<NumberSelectRow> _aClass1PriceNSR;
    Ref<NumberSelectRow> _aClass1RefundValueNSR;
    Ref<NumberSelectRow> _aClass1SuggestionDayNSR;
    Ref<NumberSelectRow> _aClass1RentNSR;
    Ref<NumberSelectRow> _aClass1HeatNSR;
    Ref<NumberSelectRow> _aClass1FoodNSR;
    Ref<NumberSelectRow> _aClass1MedicineNSR;

    int _storyNumber = 0;
    std::shared_ptr<StorySaveData> _storyData;
};

}  // namespace vk
