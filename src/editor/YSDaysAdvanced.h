#pragma once
// The day settings panel: the day-end rule and the money settings of one story day. It shows a loading cover
// for about a second while it loads the day's settings into its rows (or, the first time, fills the settings
// from the rows' first values); changes and Back are taken only after that.

#include "core/BaseSingleton.h"
#include "editor/NumberSelectRow.h"
#include "editor/SelectRow.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSDaysAdvanced : public BaseSingleton<YSDaysAdvanced> {
    VK_REFLECTABLE;

public:
    bool LoadingDataCompleted() const { return _loadingDataCompleted; }
    // The day being edited, found again through the days panel's story.
    DaySaveData* DayData() const;

    void Init(int dayNumber, DaySaveData& dayData);
    void LoadData();
    void SRValueChanged();
    void UpdateData();
    void BackBtnClicked();
    void ShowPanel();
    void HidePanel();
    void ResetAllRowToFirstValue();

private:
    Routine IELoadData();
    void LoadRows();

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<SelectRow> _workingTimeTypeSR;
    Ref<NumberSelectRow> _timeNSR;
    Ref<NumberSelectRow> _minEntrantNSR;
    Ref<SelectRow> _hasTerroristAttak;
    Ref<NumberSelectRow> _salaryPerPersonNSR;
    Ref<NumberSelectRow> _mistakeWithoutFineNSR;
    Ref<NumberSelectRow> _fineNSR;

    bool _loadingDataCompleted = false;
    int _dayNumber = 0;
};

}  // namespace vk
