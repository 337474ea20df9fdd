#pragma once
// An editor input row that cycles through the value names of one enumeration, shows a display text for the
// chosen name and fires its value-changed event. It can collapse one group of dependent rows and expand
// another, animated over 0.25 s, depending on the name chosen, so a panel shows only the rows that matter
// for the current choice. Panels read the row's name when they copy into a record and set it when they
// load one; the row never touches a record itself.

#include <map>
#include <string>
#include <vector>

#include "editor/RowGroupAnimation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {

class SelectRow : public Component {
    VK_REFLECTABLE;

public:
    struct SpecificValueName {
        std::string ValueName;
        Ref<GameObject> Obj;
    };
    enum class ValueNameType : int { None = -1, Deactivator = 0, Activator = 1 };

    static constexpr float EXPANDINGANIMTIME = rows::ExpandingAnimTime;

    ValueNameType PrevValueNameType = ValueNameType::None;

    // The value names of one of the enumerations the rows offer, in cycling order (by value taken
    // as unsigned, so -1 comes last); empty for a name that is none of them.
    static std::vector<std::string> ValueNamesOf(const std::string& enumName);

    void InitFirstValue() { InitFirstValue(_initValueName); }
    void InitFirstValue(const std::string& initValueName);
    void InitFirstValueOnDataLoad(const std::string& initValueName);
    void InitFirstValueOnDataLoadWithoutOnValueChang(const std::string& initValueName);
    std::string GetValueName() const;
    void NextValue();
    void PrevValue();
    void OnValueChanged(bool isCalledAgain);
    bool AnimIsPlaying() const { return _animIsPlaying; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowValue(const std::string& name);
    void Step(int step);
    Routine IEOnValueChanged(bool isCalledAgain);

    std::string _enumName;
    std::string _initValueName;
    std::map<std::string, std::string> _enumDisplayNamesDic;
    std::vector<std::string> _illegalValueNames;
    bool _ignoreOnValueChangedWhenEnabled = false;
    ResponseList<> OnValueChangEvent;
    std::vector<Ref<GameObject>> _everyTimefirstDeactivateObjs;
    std::vector<Ref<GameObject>> _everyTimefirstActivateObjs;
    std::vector<std::string> _deactivatingValueNames;
    std::vector<Ref<GameObject>> _deactivateObjs;
    std::vector<SpecificValueName> _specificDeactivatingValueNames;
    std::vector<std::string> _activatingValueNames;
    std::vector<Ref<GameObject>> _activateObjs;
    std::vector<SpecificValueName> _specificActivatingValueNames;
    Ref<UIText> _valueText;

    bool _awake = false;
    std::vector<std::string> _valueNames;
    int _valueIdx = 0;
    bool _animIsPlaying = false;
    rows::Group _everyTimefirstActivate, _deactivate, _activate;
};

}  // namespace vk
