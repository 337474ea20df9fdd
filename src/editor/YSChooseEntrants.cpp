/*
 * Connects one filter record to its title, its place labels and its rows manager. Bind stores the
 * position and record, refreshes the labels and loads the editor; InitNew works on what Bind
 * stored, so it has to come after it. Removal goes to the section that matches the row's type.
 */
#include "editor/YSChooseEntrants.h"

#include <string>

#include "editor/YSChooseEntrantsSection.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(YSChooseEntrants::ChooseEntrantsType, CustomAllowed, Unallowed);
VK_TYPE(YSChooseEntrants, Component, _title, _countryTexts, _rowsManager);
VK_METHODS(YSChooseEntrants, RemoveBtnClicked);

void YSChooseEntrants::Bind(ChooseEntrantsSaveData* record, int position) {
    _number = position;
    _data = record;
    UpdateUI();
    if (YSChooseEntrantsRowsManager* editor = _rowsManager.Get()) editor->Load(record);
}

void YSChooseEntrants::InitNew() {
    if (YSChooseEntrantsRowsManager* editor = _rowsManager.Get()) editor->Init(_number, _data);
}

// Reads _type, so SetType must come before Bind for the title and colour to match the list.
void YSChooseEntrants::UpdateUI() {
    if (!_data) return;
    const bool unallowed = _type == ChooseEntrantsType::Unallowed;
    const std::string number = std::to_string(_number + 1);
    if (UIText* title = _title.Get()) {
        title->SetText(
            std::string(unallowed ? "Unallowed Entrants (Country " : "Allowed Entrants (Country ") + number +
            ")");
        title->SetColor(unallowed ? Color(0.828125f, 0.25390625f, 0.25390625f, 1)
                                  : Color(0.2734375f, 0.61328125f, 0.203125f, 1));
    }
    // Set whole at each refresh, so the number never piles up behind the label.
    for (const Ref<UIText>& label : _countryTexts)
        if (UIText* text = label.Get()) text->SetText("Country " + number);
}

void YSChooseEntrants::SaveInputFields() {
    if (!_data) return;
    if (YSChooseEntrantsRowsManager* editor = _rowsManager.Get()) editor->UpdateInputTextData();
}

void YSChooseEntrants::RemoveBtnClicked() {
    // The two sections are different classes; the cast gives both branches of the conditional a
    // common pointer type.
    YSChooseEntrantsSection* section =
        _type == ChooseEntrantsType::Unallowed
            ? static_cast<YSChooseEntrantsSection*>(YSUnAllowedSection::GetInstance())
            : YSCustomAllowedSection::GetInstance();
    if (section) section->RemoveChooseEntrants(_number, &gameObject());
}

}  // namespace vk
