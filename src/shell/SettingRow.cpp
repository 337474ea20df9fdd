/*
 * Steps an index through the value names of one enumeration and shows the matching display text.
 * Waking loads the names and picks the first value; later changes set the index first and then
 * call OnValueChanged, which fires the event and starts the routine that collapses or expands
 * dependent objects. The index, the type of the last group animation and the animation flag are
 * shared by these steps, and the flag blocks further stepping while it is set.
 */
#include "shell/SettingRow.h"

#include <algorithm>

#include "core/TextView.h"
#include "editor/RowValueNames.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SettingRow, Component, _enumName, _initValueName, _enumDisplayNamesDic, _illegalValueNames,
        _valueText, _hasEvent, OnValueChangEvent, _deactivatingValueNames, _deactivateObjs,
        _activatingValueNames, _activateObjs);
VK_METHODS(SettingRow, NextValue, PrevValue, InitDic);

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> SettingRow::GetValueNames() const {
    // A type outside the allowed list gives no names even if the registry knows it.
    if (!Contains(_settingEnumTypes, _enumName)) return {};
    const EnumInfo* info = EnumRegistry::Instance().Find(_enumName);
    std::vector<std::string> names;
    if (info)
        for (const EnumEntry& e : info->entries) names.push_back(e.name);
    return names;
}

const std::vector<std::string>& SettingRow::GetEnumNames() {
    _enumNames = _settingEnumTypes;
    return _enumNames;
}

void SettingRow::LoadNames() {
    _valueNames = GetValueNames();
    if (_valueNames.empty())
        Log::Error("[Settings] row '{}' names no enumeration it may use ('{}')", gameObject().name(),
                   _enumName);
}

void SettingRow::InitDic() {
    LoadNames();
    // Existing entries keep their display text, so running this again is harmless to edited texts.
    for (const std::string& name : _valueNames) _enumDisplayNamesDic.try_emplace(name, name);
}

void SettingRow::Awake() {
    _animIsPlaying = false;
    // Both groups are recorded before the first value is picked, because picking it can already
    // start a collapse or an expansion that uses them.
    _deactivate = rows::Record(_deactivateObjs);
    _activate = rows::Record(_activateObjs);
    InitFirstValue(_initValueName);
}

void SettingRow::OnEnable() {
    // A routine cut off by the last disable left no animation running.
    _animIsPlaying = false;
    // Forgetting the last group type lets the routine apply the current value's group again after
    // each enable. The value-changed event fires then too.
    PrevValueNameType = ValueNameType::None;
    OnValueChanged(false);
}

void SettingRow::ShowValue(const std::string& name) {
    auto entry = _enumDisplayNamesDic.find(name);
    const std::string& shown = entry != _enumDisplayNamesDic.end() ? entry->second : name;
    UIText* label = _valueText.Get();
    if (!label) return;
    // A label with a TextView gets the text as a localization key; a plain label gets it as it is.
    if (TextView* view = label->gameObject().GetComponent<TextView>())
        view->SetKey(shown, MainStoryName::Casual);
    else
        label->SetText(shown);
}

void SettingRow::InitFirstValue(const std::string& name) {
    LoadNames();
    auto found = std::find(_valueNames.begin(), _valueNames.end(), name);
    if (found != _valueNames.end()) {
        _valueIdx = static_cast<int>(found - _valueNames.begin());
        ShowValue(name);
        return;
    }
    // An unknown name falls back to a step forward, which skips illegal names and, unlike the
    // match above, raises the event.
    NextValue();
}

void SettingRow::ShowValueName(const std::string& name) {
    _initValueName = name;
    // Before the row wakes the name list is empty, so only the initial name is kept and Awake
    // shows it.
    auto found = std::find(_valueNames.begin(), _valueNames.end(), name);
    if (found == _valueNames.end()) return;
    _valueIdx = static_cast<int>(found - _valueNames.begin());
    ShowValue(name);
}

void SettingRow::InitFirstValueOnDataLoad(const std::string& name) {
    if (_valueNames.empty()) LoadNames();
    // Shown before the lookup, so a name missing from the list still appears while the index stays
    // where it was.
    ShowValue(name);
    auto found = std::find(_valueNames.begin(), _valueNames.end(), name);
    if (found != _valueNames.end()) _valueIdx = static_cast<int>(found - _valueNames.begin());
    OnValueChanged(false);
}

std::string SettingRow::GetValueName() const {
    if (_valueNames.empty()) return _initValueName;
    // The index is clamped to the list: with three names, an index of 5 gives the last one, at 2.
    return _valueNames[static_cast<std::size_t>(
        std::clamp(_valueIdx.Get(), 0, static_cast<int>(_valueNames.size()) - 1))];
}

void SettingRow::NextValue() {
    Step(+1);
}

void SettingRow::PrevValue() {
    Step(-1);
}

void SettingRow::Step(int step) {
    if (_animIsPlaying || _valueNames.empty()) return;
    const int idx = rows::StepToLegalName(_valueNames, _valueIdx, step, _illegalValueNames);
    if (idx < 0) return;
    _valueIdx = idx;
    ShowValue(_valueNames[static_cast<std::size_t>(idx)]);
    OnValueChanged(false);
}

void SettingRow::OnValueChanged(bool isCalledAgain) {
    // An inactive row raises no event and starts no routine; OnEnable catches up later.
    if (!gameObject().activeInHierarchy()) return;
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
    StartRoutine(IEOnValueChanged(isCalledAgain));
}

// Say "No" deactivates and "Yes" activates. Choosing "No" collapses and records Deactivator, "Yes"
// then expands and records Activator, and a repeated "Yes" does nothing. A name in neither list
// leaves the record alone. The type is recorded after the animation, so a routine cut off midway
// does not count as done.
Routine SettingRow::IEOnValueChanged(bool isCalledAgain) {
    const std::string name = GetValueName();
    if (PrevValueNameType != ValueNameType::Deactivator && Contains(_deactivatingValueNames, name)) {
        co_await rows::Collapse(_deactivate, isCalledAgain, _animIsPlaying);
        PrevValueNameType = ValueNameType::Deactivator;
        co_return;
    }
    if (PrevValueNameType == ValueNameType::Activator) co_return;
    if (Contains(_activatingValueNames, name)) {
        co_await rows::Expand(_activate, _animIsPlaying);
        PrevValueNameType = ValueNameType::Activator;
    }
}

}  // namespace vk
