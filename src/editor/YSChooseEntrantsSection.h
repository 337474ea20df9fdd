#pragma once
// A list of entrant filters of a story day, on the admitted-entrants tab: the unallowed section edits the
// filters that ban entrants when everybody else may enter, the custom-allowed section the filters that admit
// entrants when nobody else may. Each is a pool of filter rows made once; it loads the day's list whenever
// its object is shown.

#include <vector>

#include "editor/PooledRowList.h"
#include "editor/YSChooseEntrants.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSChooseEntrantsSection : public Component {
    VK_REFLECTABLE;

public:
    using Type = YSChooseEntrants::ChooseEntrantsType;

    // The section on screen, if any.
    static YSChooseEntrantsSection* Shown();

    Type RowType() const { return _rowType; }
    int ChooseEntrantsCount() const { return _rows.Count(); }
    YSChooseEntrants* Row(int position) const { return _rows.At(position); }
    DaySaveData* DayData() const;
    // The list this section edits, in the day's admitted-entrants record.
    std::vector<ChooseEntrantsSaveData>* List() const;

    void SetDayData(DaySaveData* dayData);
    void Init();
    void AddChooseEntrants();
    void RemoveChooseEntrants(int number, GameObject* rowObject);
    void UpdateInputText();
    void RebuildSection();
    void CreatePersonButtons();
    void LoadPersonButtons();
    void ShowPanel();
    void HidePanel();

    explicit YSChooseEntrantsSection(Type rowType = Type::CustomAllowed) : _rowType(rowType) {}

protected:
    void OnEnable() override;

private:
    Routine RebuildUIDelayed(Ref<GameObject> root);

    Ref<GameObject> _panel;
    Ref<RectTransform> _contentRT;
    Ref<Prefab> _rowTemplate;
    Ref<Transform> _rowsParent;
    Ref<GameObject> _addBtn;
    int _maxAllowedChooseEntrantsCount = 0;
    Type _rowType;

    RunTime<int, -1> _dayNumber;
    RunTime<PooledRowList<YSChooseEntrants, ChooseEntrantsSaveData>,
            &ChooseEntrantsSaveData::ChooseEntrantsNumber>
        _rows;
};

class YSUnAllowedSection : public YSChooseEntrantsSection {
    VK_REFLECTABLE;

public:
    YSUnAllowedSection() : YSChooseEntrantsSection(Type::Unallowed) {}
    static YSUnAllowedSection* GetInstance();
};

class YSCustomAllowedSection : public YSChooseEntrantsSection {
    VK_REFLECTABLE;

public:
    YSCustomAllowedSection() : YSChooseEntrantsSection(Type::CustomAllowed) {}
    static YSCustomAllowedSection* GetInstance();
};

}  // namespace vk
