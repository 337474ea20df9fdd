/*
 * Holds one float, sets it from the configured start, a load or a button, and writes it to the
 * label after each. The bounds are applied only in the button handlers; a loaded or initial value
 * is taken as it comes.
 */
#include "editor/NumberSelectRow.h"

#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

namespace vk {

VK_TYPE(NumberSelectRow, Component, _minValue, _maxValue, _plusValue, _initValue, _valueText,
        OnValueChangEvent);
VK_METHODS(NumberSelectRow, PlusBtnClicked, MinusBtnClicked);

std::string NumberSelectRow::FormatValue(float value) {
    return fmt::format("{}", value);
}

void NumberSelectRow::Show() {
    if (UIText* label = _valueText.Get()) label->SetText(FormatValue(_curValue));
}

void NumberSelectRow::Fire() {
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
}

void NumberSelectRow::InitFirstValue() {
    _curValue = _initValue;
    Show();
}

void NumberSelectRow::InitFirstValueOnDataLoad(float loadedValue) {
    InitFirstValueOnDataLoadWithoutOnValueChang(loadedValue);
    Fire();
}

void NumberSelectRow::InitFirstValueOnDataLoadWithoutOnValueChang(float loadedValue) {
    _curValue = loadedValue;
    Show();
}

void NumberSelectRow::PlusBtnClicked() {
    // The candidate is refused, not clamped: with maximum 10, step 4 and value 8, the candidate 12
    // leaves 8 in place.
    if (const float candidate = _curValue + _plusValue; candidate <= _maxValue) _curValue = candidate;
    Show();
    Fire();
}

void NumberSelectRow::MinusBtnClicked() {
    if (const float candidate = _curValue - _plusValue; candidate >= _minValue) _curValue = candidate;
    Show();
    Fire();
}

}  // namespace vk
