#pragma once
// An editor input row that steps through a list of names (countries, cities) with wrap at both ends and
// shows the chosen one. A name loaded from a record is shown as it stands, with the index at 0 when the list
// lacks it. Each step and each load with an event fires the value-changed event (when it has handlers).

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/ui/UIText.h"

namespace vk {

class NameListRow : public Component {
    VK_REFLECTABLE;

public:
    const std::vector<std::string>& Names() const { return _names; }
    const std::string& GetValue() const { return _curValue; }

    void InitFirstValue();
    void InitFirstValueOnDataLoad(const std::string& loadedValue);
    void InitFirstValueOnDataLoadWithoutOnValueChang(const std::string& loadedValue);
    void NextBtnClicked();
    void PrevBtnClicked();

protected:
    // The names offered, read again before an operation when a row's list can change behind it.
    virtual void RefreshNames() {}
    // The position shown first (a scene setting of the row).
    virtual int FirstIndex() const = 0;
    void SetNames(std::vector<std::string> names) { _names = std::move(names); }
    // The name at `index` (empty text outside the list) becomes the value and is shown, without event.
    void ShowAt(int index);

private:
    void Step(int step);
    void Show();

    Ref<UIText> _valueText;
    ResponseList<> OnValueChangEvent;

    RunTime<std::vector<std::string>> _names;
    RunTime<std::string> _curValue;
    RunTime<int> _curIdx;
};

}  // namespace vk
