/*
 * Shows one string of the letter in an input field and writes it back only when SaveInputFields is
 * called. Bind attaches the row to a record it does not own, and removal is handed to
 * YSRulesOfficialLetter.
 */
#include "editor/YSOtherLtterPage.h"

#include "editor/YSRulesOfficialLetter.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSOtherLtterPage, Component, _title, _inputField, _removeBtn, _isConstant);
VK_METHODS(YSOtherLtterPage, RemoveBtnClicked);

void YSOtherLtterPage::OnEnable() {
    if (_isConstant)
        if (GameObject* remove = _removeBtn.Get()) remove->SetActive(false);
}

void YSOtherLtterPage::Bind(std::string* record, int position) {
    _pageNumber = position;
    _text = record;
    UpdateUI();
}

void YSOtherLtterPage::UpdateUI() {
    // Positions count from zero and the first further page is page 2, so position 0 gives "Page 2"
    // and position 3 gives "Page 5".
    if (UIText* title = _title.Get())
        title->SetText("Page " + std::to_string(_pageNumber + 2) + " (Official Letter)");
    // With no record bound, the field keeps its old text.
    if (_text)
        if (InputField* field = _inputField.Get()) field->SetTextWithoutNotify(*_text.Get());
}

void YSOtherLtterPage::SaveInputFields() {
    if (_text)
        if (InputField* field = _inputField.Get()) *_text.Get() = field->text();
}

void YSOtherLtterPage::RemoveBtnClicked() {
    if (YSRulesOfficialLetter* letter = YSRulesOfficialLetter::GetInstance())
        letter->RemoveOtherPages(_pageNumber, &gameObject());
}

}  // namespace vk
