#pragma once
// An option row of the settings page: it cycles through the value names of one enumeration (the date format
// or a yes/no question), shows a display text for each, fires its value-changed event and can collapse or
// expand dependent interface objects over 0.25 s, depending on the value chosen. A row takes its first value
// when it wakes, so the settings controller hands it the stored one before that.

#include <map>
#include <string>
#include <vector>

#include "editor/RowGroupAnimation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIText.h"

namespace vk {

class SettingRow : public Component {
    VK_REFLECTABLE;

public:
    enum class ValueNameType : int { None = -1, Deactivator = 0, Activator = 1 };

    static constexpr float EXPANDINGANIMTIME = rows::ExpandingAnimTime;

    ValueNameType PrevValueNameType = ValueNameType::None;

    void NextValue();
    void PrevValue();
    // The chosen name, or the first value name while the row has not loaded its names.
    std::string GetValueName() const;
    // The names of the row's enumeration in declaration order; empty for a type the rows do not offer.
    std::vector<std::string> GetValueNames() const;
    void SetInitValueName(const std::string& name) { _initValueName = name; }
    // Takes the name as the first value and, once the names are loaded, selects and shows it; no event.
    void ShowValueName(const std::string& name);
    void InitFirstValue() { InitFirstValue(_initValueName); }
    void InitFirstValue(const std::string& name);
    void InitFirstValueOnDataLoad(const std::string& name);
    void OnValueChanged(bool isCalledAgain);
    // The type names a row may use (the editor's choices).
    const std::vector<std::string>& GetEnumNames();
    // Adds every value name the display table lacks, shown as itself.
    void InitDic();

    bool AnimIsPlaying() const { return _animIsPlaying; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LoadNames();
    void ShowValue(const std::string& name);
    void Step(int step);
    Routine IEOnValueChanged(bool isCalledAgain);

    // The enumerations a row may use, resolved by exact type name.
    std::vector<std::string> _settingEnumTypes{"DateFormat", "YesNo"};

    std::string _enumName;
    std::string _initValueName;
    // Value name to display text; a text that is a key of the localization tables is shown translated.
    std::map<std::string, std::string> _enumDisplayNamesDic;
    std::vector<std::string> _illegalValueNames;
    Ref<UIText> _valueText;
    bool _hasEvent = false;
    ResponseList<> OnValueChangEvent;
    std::vector<std::string> _deactivatingValueNames;
    std::vector<Ref<GameObject>> _deactivateObjs;
    std::vector<std::string> _activatingValueNames;
    std::vector<Ref<GameObject>> _activateObjs;

    RunTime<std::vector<std::string>> _valueNames;
    RunTime<std::vector<std::string>> _enumNames;
    RunTime<int> _valueIdx;
    RunTime<bool> _animIsPlaying;
    RunTime<rows::Group> _deactivate, _activate;
};

}  // namespace vk
