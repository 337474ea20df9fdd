/*
 * Turns an enumeration name into a list of value names and keeps an index into it. A step or a
 * load moves the index, updates the label and calls OnValueChanged, which fires the event and
 * starts a routine that shows or hides the dependent groups. PrevValueNameType remembers which
 * kind of change ran last, so moving between two names of the same kind does not animate again.
 * Awake must record the group heights before anything collapses them.
 */
#include "editor/SelectRow.h"

#include <algorithm>
#include <cstdint>

#include "editor/RowValueNames.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SelectRow::SpecificValueName, SelectRow::SpecificValueName, ValueName, Obj);
VK_TYPE(SelectRow, Component, _enumName, _initValueName, _enumDisplayNamesDic, _illegalValueNames,
        _ignoreOnValueChangedWhenEnabled, OnValueChangEvent, _everyTimefirstDeactivateObjs,
        _everyTimefirstActivateObjs, _deactivatingValueNames, _deactivateObjs,
        _specificDeactivatingValueNames, _activatingValueNames, _activateObjs, _specificActivatingValueNames,
        _valueText);
VK_METHODS(SelectRow, NextValue, PrevValue);

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool MatchesAny(const std::vector<SelectRow::SpecificValueName>& entries, const std::string& name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const SelectRow::SpecificValueName& e) { return e.ValueName == name; });
}

// The registered name of each enumeration the rows offer that the game has as a type of its own.
const std::map<std::string, std::string>& RegisteredEnums() {
    // Two keys carry a prefix that the registered name lacks, so the registry has to be asked
    // through this map.
    static const std::map<std::string, std::string> names{
        {"EntrantCreator.InspectorAppearanceType", "InspectorAppearanceType"},
        {"EntrantAppearanceGroup", "EntrantAppearanceGroup"},
        {"Sex", "Sex"},
        {"CitizenType", "CitizenType"},
        {"RandomDiscrepancyType", "RandomDiscrepancyType"},
        {"DiscrepancyType", "DiscrepancyType"},
        {"EntrantListType", "EntrantListType"},
        {"WorkingTimeType", "WorkingTimeType"},
        {"YSChooseEntrantsRowsManager.Gender", "Gender"},
        {"BriefRuleType", "BriefRuleType"},
        {"ConversationType", "ConversationType"},
    };
    return names;
}

}  // namespace

std::vector<std::string> SelectRow::ValueNamesOf(const std::string& enumName) {
    // The three choices that exist only as rows.
    if (enumName == "MyNone") return {"None1", "None2", "None3", "None"};
    if (enumName == "YesNo") return {"No", "Yes"};
    if (enumName == "Countries.ForeignCountriesName")
        return {"Partakna", "Artaguana", "Bost", "Denber", "Ezireta"};
    auto registered = RegisteredEnums().find(enumName);
    // An enumeration missing from the map gives an empty list, even if the registry knows it.
    const EnumInfo* info =
        registered == RegisteredEnums().end() ? nullptr : EnumRegistry::Instance().Find(registered->second);
    if (!info) return {};
    std::vector<EnumEntry> entries = info->entries;
    // Sorts a copy, leaving the registry's order alone. Taken as unsigned, -1 becomes 4294967295
    // and lands behind 0, 1 and 2; entries with equal values keep their registered order.
    std::stable_sort(entries.begin(), entries.end(), [](const EnumEntry& a, const EnumEntry& b) {
        return static_cast<std::uint32_t>(a.value) < static_cast<std::uint32_t>(b.value);
    });
    std::vector<std::string> names;
    for (const EnumEntry& e : entries) names.push_back(e.name);
    return names;
}

void SelectRow::Awake() {
    _animIsPlaying = false;
    // Recorded before InitFirstValue, which can reach OnValueChanged and start an animation that
    // alters these heights.
    _everyTimefirstActivate = rows::Record(_everyTimefirstActivateObjs);
    _deactivate = rows::Record(_deactivateObjs);
    _activate = rows::Record(_activateObjs);
    _awake = true;
    InitFirstValue(_initValueName);
}

void SelectRow::OnEnable() {
    // Forgetting the last kind lets the current name collapse or expand its group again after the
    // row was disabled.
    PrevValueNameType = ValueNameType::None;
    if (!_ignoreOnValueChangedWhenEnabled) OnValueChanged(false);
}

void SelectRow::ShowValue(const std::string& name) {
    auto shown = _enumDisplayNamesDic.find(name);
    if (UIText* label = _valueText.Get())
        label->SetText(shown != _enumDisplayNamesDic.end() ? shown->second : name);
}

void SelectRow::InitFirstValue(const std::string& initValueName) {
    _valueNames = ValueNamesOf(_enumName);
    auto found = std::find(_valueNames.begin(), _valueNames.end(), initValueName);
    if (found != _valueNames.end()) {
        _valueIdx = static_cast<int>(found - _valueNames.begin());
        ShowValue(initValueName);
        return;
    }
    // A start name outside the list falls through to a normal step from the current index, which
    // also fires the event on an active row; the branch above only shows the name.
    NextValue();
}

void SelectRow::InitFirstValueOnDataLoadWithoutOnValueChang(const std::string& initValueName) {
    if (_valueNames.empty()) _valueNames = ValueNamesOf(_enumName);
    ShowValue(initValueName);
    auto found = std::find(_valueNames.begin(), _valueNames.end(), initValueName);
    // Only a name found in the list moves the index, and GetValueName reads the index rather than
    // the label.
    if (found != _valueNames.end()) _valueIdx = static_cast<int>(found - _valueNames.begin());
}

void SelectRow::InitFirstValueOnDataLoad(const std::string& initValueName) {
    InitFirstValueOnDataLoadWithoutOnValueChang(initValueName);
    OnValueChanged(false);
}

std::string SelectRow::GetValueName() const {
    // Until Awake has run, the configured start name is the answer, so a panel can read a row that
    // was never shown.
    if (!_awake || _valueNames.empty()) return _initValueName;
    return _valueNames[static_cast<std::size_t>(
        std::clamp(_valueIdx, 0, static_cast<int>(_valueNames.size()) - 1))];
}

void SelectRow::NextValue() {
    Step(+1);
}

void SelectRow::PrevValue() {
    Step(-1);
}

void SelectRow::Step(int step) {
    // Steps are ignored during an animation, as a second routine would drive the same heights.
    if (_animIsPlaying || _valueNames.empty()) return;
    const int idx = rows::StepToLegalName(_valueNames, _valueIdx, step, _illegalValueNames);
    // No name qualifies, for example when the list holds only "None"; the value stays and no event
    // fires.
    if (idx < 0) return;
    _valueIdx = idx;
    ShowValue(_valueNames[static_cast<std::size_t>(idx)]);
    OnValueChanged(false);
}

void SelectRow::OnValueChanged(bool isCalledAgain) {
    // An inactive row neither fires nor animates; OnEnable catches up later unless the row is set
    // to ignore it.
    if (!gameObject().activeInHierarchy()) return;
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
    StartRoutine(IEOnValueChanged(isCalledAgain));
}

Routine SelectRow::IEOnValueChanged(bool isCalledAgain) {
    // Copied once, so the whole run judges the same name even if the index moves while it waits.
    const std::string name = GetValueName();
    const bool specificDeactivate = MatchesAny(_specificDeactivatingValueNames, name);
    const bool specificActivate = MatchesAny(_specificActivatingValueNames, name);

    for (const Ref<GameObject>& obj : _everyTimefirstDeactivateObjs)
        if (GameObject* go = obj.Get()) go->SetActive(false);
    rows::SetActive(_everyTimefirstActivate, true);
    rows::SetHeights(_everyTimefirstActivate, 1);
    _animIsPlaying = false;
    if (!_everyTimefirstActivate.empty()) {
        // The wait lets the newly shown objects go through the frame's layout before the first of
        // them is rebuilt.
        co_await WaitEndOfFrame();
        rows::RebuildFirst(_everyTimefirstActivate);
    }

    bool expand = false;
    // Say "No" deactivates and "Yes" activates: on "No" with state None the group collapses and
    // the state becomes Deactivator, then "Yes" skips this branch and expands below. A specific
    // name collapses whatever the state.
    if ((PrevValueNameType != ValueNameType::Deactivator && Contains(_deactivatingValueNames, name)) ||
        specificDeactivate) {
        co_await rows::Collapse(_deactivate, isCalledAgain, _animIsPlaying);
        PrevValueNameType = ValueNameType::Deactivator;
        // A name in both lists expands straight after the collapse, with no check of the state,
        // which has just become Deactivator.
        expand = Contains(_activatingValueNames, name);
    } else {
        // A name in neither list changes nothing here and keeps the state, so going from an
        // activating name through it to another activating one does not expand twice.
        expand = PrevValueNameType != ValueNameType::Activator && Contains(_activatingValueNames, name);
    }
    if (expand || specificActivate) {
        co_await rows::Expand(_activate, _animIsPlaying);
        // Set only after the expansion has finished, so the state stays at its earlier value while
        // the rows grow.
        PrevValueNameType = ValueNameType::Activator;
    }
    co_await NextFrame();
}

}  // namespace vk
