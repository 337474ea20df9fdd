#pragma once
// The admitted-entrants tab of the rules panel: whether everybody may enter, and the two lists of entrant
// filters (those banned when everybody else may enter, those admitted when nobody else may). The section of
// the list in force is shown; both lists stay in the day's record. The tab loads for about a second and takes
// changes after.

#include "core/BaseSingleton.h"
#include "editor/SelectRow.h"
#include "editor/YSChooseEntrantsSection.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSRulesAuthorizedEntrants : public BaseSingleton<YSRulesAuthorizedEntrants> {
    VK_REFLECTABLE;

public:
    RunTime<bool, true> LoadingDataCompleted;

    GameObject* Panel() const { return _panel.Get(); }
    DaySaveData* DayData() const;

    void Init(DaySaveData& dayData);
    void Forget();
    void ResetAllRowToFirstValue();
    void SRValueChanged();
    void UpdateData();
    void UpdateInputText();
    void ActiveProperSection();
    void LoadData();
    void ShowPanel();
    void HidePanel();

private:
    Routine IELoadData();

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<SelectRow> _allEntrantsAreAllowedSR;
    Ref<GameObject> _customAllowedSectionObj;
    Ref<YSCustomAllowedSection> _customAllowedSection;
    Ref<GameObject> _unallowedSectionObj;
    Ref<YSUnAllowedSection> _unallowedSection;

    RunTime<int, -1> _dayNumber;
};

}  // namespace vk
