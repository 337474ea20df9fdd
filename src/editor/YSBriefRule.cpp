/*
 * Edits a rule record in place through the raw pointer that Bind stores. A type change is written
 * at once, while typed text stays in the input field until SaveInputFields copies it, which a type
 * change also triggers. Removal is passed to the letter with the row's position and object.
 */
#include "editor/YSBriefRule.h"

#include "core/EnumHelper.h"
#include "editor/YSRulesOfficialLetter.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSBriefRule, Component, _title, _inputField, _typeSR, _removeBtn, _isConstant);
VK_METHODS(YSBriefRule, SRValueChanged, RemoveBtnClicked);

void YSBriefRule::OnEnable() {
    if (_isConstant)
        if (GameObject* remove = _removeBtn.Get()) remove->SetActive(false);
}

void YSBriefRule::Bind(BriefRuleSaveData* record, int position) {
    _ruleNumber = position;
    _data = record;
    // If SRValueChanged ran here, it would copy the field's old text into the new record, because
    // UpdateUI has not filled the field yet.
    if (record)
        if (SelectRow* type = _typeSR.Get())
            type->InitFirstValueOnDataLoadWithoutOnValueChang(EnumName(record->Type));
    UpdateUI();
}

void YSBriefRule::UpdateUI() {
    if (UIText* title = _title.Get()) title->SetText("Brief Rule " + std::to_string(_ruleNumber + 2));
    if (_data)
        if (InputField* field = _inputField.Get()) field->SetTextWithoutNotify(_data.Get()->Text);
}

void YSBriefRule::SaveInputFields() {
    if (_data)
        if (InputField* field = _inputField.Get()) _data.Get()->Text = field->text();
}

void YSBriefRule::SRValueChanged() {
    if (!_data) return;
    const std::string name = _typeSR ? _typeSR->GetValueName() : std::string();
    _data.Get()->Type = EnumHelper::TryParse<BriefRuleType>(name).value_or(BriefRuleType::AllDay);
    SaveInputFields();
}

void YSBriefRule::RemoveBtnClicked() {
    if (YSRulesOfficialLetter* letter = YSRulesOfficialLetter::GetInstance())
        letter->RemoveOtherBriefRules(_ruleNumber, &gameObject());
}

}  // namespace vk
