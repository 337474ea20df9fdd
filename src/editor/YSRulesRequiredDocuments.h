#pragma once
// The required-papers tab of the rules panel: the papers every entrant of the day must bring. It loads for
// about a second (the first time for a day it asks for the passport only) and writes each toggle at once.

#include "core/BaseSingleton.h"
#include "editor/YSRequiredDocRow.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSRulesRequiredDocuments : public BaseSingleton<YSRulesRequiredDocuments> {
    VK_REFLECTABLE;

public:
    RunTime<bool, true> LoadingDataCompleted;

    GameObject* Panel() const { return _panel.Get(); }
    YSRequiredDocRow* Row() const { return _requiredDocRow.Get(); }
    DaySaveData* DayData() const;

    void Init(DaySaveData& dayData);
    void SRValueChanged();
    void UpdateData();
    void UpdateInputText() {}
    void ResetAllRowToFirstValue();
    void LoadData();
    void ShowPanel();
    void HidePanel();

private:
    Routine IELoadData();
    void ShowDayLabel();

    Ref<GameObject> _panel;
    Ref<RectTransform> _contentRT;
    Ref<GameObject> _loadingPanel;
    Ref<YSRequiredDocRow> _requiredDocRow;

    RunTime<int, -1> _dayNumber;
};

}  // namespace vk
