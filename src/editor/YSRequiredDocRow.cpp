#include "editor/YSRequiredDocRow.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSRequiredDocRow::ChoosableDocBtn, YSRequiredDocRow::ChoosableDocBtn, DocType, Image, TickObj);
VK_TYPE(YSRequiredDocRow, Component, DayText, _choosableDocBtns, _selectedColor, _unselectedColor,
        _onValueChangEvent);
VK_METHODS(YSRequiredDocRow, IDCardBtnClicked, EntryPermitBtnClicked, WorkPassBtnClicked,
           DiplomaticAuthBtnClicked, IDSupplementBtnClicked);

namespace {

constexpr int kPassport = static_cast<int>(DocumentType::Passport);

void Show(const YSRequiredDocRow::ChoosableDocBtn& button, bool chosen, Color selected, Color unselected) {
    if (Image* image = button.Image.Get()) image->SetColor(chosen ? selected : unselected);
    if (GameObject* tick = button.TickObj.Get()) tick->SetActive(chosen);
}

}  // namespace

void YSRequiredDocRow::InitFirstValue() {
    _value = kPassport;
    UpdateUI();
}

void YSRequiredDocRow::InitFirstValueOnDataLoad(int value) {
    // A story file written elsewhere may lack the passport; every entrant still brings one.
    _value = value | kPassport;
    UpdateUI();
}

void YSRequiredDocRow::UpdateUI() {
    for (const ChoosableDocBtn& button : _choosableDocBtns)
        Show(button, (_value & static_cast<int>(button.DocType)) != 0, _selectedColor, _unselectedColor);
}

void YSRequiredDocRow::ChoosableDocBtnClicked(DocumentType docType) {
    const int bit = static_cast<int>(docType);
    for (const ChoosableDocBtn& button : _choosableDocBtns) {
        if (button.DocType != docType) continue;
        // The flag itself decides, so a toggle can neither count a paper twice nor take away one not asked.
        const bool chosen = (_value & bit) != 0;
        _value = chosen ? (_value & ~bit) : (_value | bit);
        Show(button, !chosen, _selectedColor, _unselectedColor);
        if (!_onValueChangEvent.Empty()) _onValueChangEvent.Invoke();
        return;
    }
}

}  // namespace vk
