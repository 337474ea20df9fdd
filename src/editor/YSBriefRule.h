#pragma once
// One further brief rule of a day's official letter: its title ("Brief Rule 2" for the first), its text and
// its type. A row marked constant never offers its remove button.

#include "editor/SelectRow.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSBriefRule : public Component {
    VK_REFLECTABLE;

public:
    BriefRuleSaveData* OtherBriefRuleData() const { return _data; }
    int RuleNumber() const { return _ruleNumber; }

    // Shows the rule at `position` of the letter's further rules (null: the row is a spare).
    void Bind(BriefRuleSaveData* record, int position);
    void UpdateUI();
    void SaveInputFields();
    void SRValueChanged();
    void RemoveBtnClicked();

protected:
    void OnEnable() override;

private:
    Ref<UIText> _title;
    Ref<InputField> _inputField;
    Ref<SelectRow> _typeSR;
    Ref<GameObject> _removeBtn;
    bool _isConstant = false;

    RunTime<int> _ruleNumber;
    RunTime<BriefRuleSaveData*> _data;
};

}  // namespace vk
