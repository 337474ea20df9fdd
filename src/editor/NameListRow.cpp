/*
 * Keeps a position and a text side by side for a row that steps through names. First value, load
 * and step each call RefreshNames before they look anything up, so the index is worked out against
 * the current list. Show then puts the text on the label.
 */
#include "editor/NameListRow.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace vk {

VK_TYPE(NameListRow, Component, _valueText, OnValueChangEvent);
VK_METHODS(NameListRow, NextBtnClicked, PrevBtnClicked);

void NameListRow::Show() {
    if (UIText* label = _valueText.Get()) label->SetText(_curValue);
}

void NameListRow::ShowAt(int index) {
    _curIdx = index;
    const bool inside = index >= 0 && index < static_cast<int>(_names.size());
    _curValue = inside ? _names[static_cast<std::size_t>(index)] : std::string();
    Show();
}

void NameListRow::InitFirstValue() {
    RefreshNames();
    ShowAt(FirstIndex());
}

void NameListRow::InitFirstValueOnDataLoad(const std::string& loadedValue) {
    InitFirstValueOnDataLoadWithoutOnValueChang(loadedValue);
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
}

void NameListRow::InitFirstValueOnDataLoadWithoutOnValueChang(const std::string& loadedValue) {
    RefreshNames();
    const auto found = std::find(_names.begin(), _names.end(), loadedValue);
    // With names A, B, C and a loaded X, the text stays X but the index is 0, so Next shows B and
    // Prev shows C.
    _curIdx = found == _names.end() ? 0 : static_cast<int>(found - _names.begin());
    _curValue = loadedValue;
    Show();
}

void NameListRow::NextBtnClicked() {
    Step(1);
}

void NameListRow::PrevBtnClicked() {
    Step(-1);
}

void NameListRow::Step(int step) {
    RefreshNames();
    const int count = static_cast<int>(_names.size());
    if (count == 0) return;
    // Adding count before the second remainder lifts a negative one into range: 3 names, index 0,
    // step -1 give -1, then 2.
    ShowAt(((_curIdx + step) % count + count) % count);
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
}

}  // namespace vk
