#pragma once
// One entrant filter row of a story day: its title ("Unallowed Entrants (Country 1)" or "Allowed Entrants
// (Country 1)", in the list's colour), the labels naming it by its place, and its editor.

#include <vector>

#include "editor/YSChooseEntrantsRowsManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSChooseEntrants : public Component {
    VK_REFLECTABLE;

public:
    enum class ChooseEntrantsType : int { CustomAllowed = 0, Unallowed = 1 };

    ChooseEntrantsSaveData* ChooseEntrantsData() const { return _data; }
    int Number() const { return _number; }
    ChooseEntrantsType Type() const { return _type; }
    YSChooseEntrantsRowsManager* RowsManager() const { return _rowsManager.Get(); }

    void SetType(ChooseEntrantsType type) { _type = type; }
    // Shows the filter at `position` of its list (null: the row is a spare).
    void Bind(ChooseEntrantsSaveData* record, int position);
    // The bound filter is new: the editor starts it from its first values.
    void InitNew();
    void UpdateUI();
    void SaveInputFields();
    void RemoveBtnClicked();

private:
    Ref<UIText> _title;
    std::vector<Ref<UIText>> _countryTexts;
    Ref<YSChooseEntrantsRowsManager> _rowsManager;

    RunTime<int> _number;
    RunTime<ChooseEntrantsType, ChooseEntrantsType::CustomAllowed> _type;
    RunTime<ChooseEntrantsSaveData*> _data;
};

}  // namespace vk
