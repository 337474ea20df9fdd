#include "editor/SelectRow.h"

#include <algorithm>
#include <cstdint>

#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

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
    const EnumInfo* info =
        registered == RegisteredEnums().end() ? nullptr : EnumRegistry::Instance().Find(registered->second);
    if (!info) return {};
    std::vector<EnumEntry> entries = info->entries;
    std::stable_sort(entries.begin(), entries.end(), [](const EnumEntry& a, const EnumEntry& b) {
        return static_cast<std::uint32_t>(a.value) < static_cast<std::uint32_t>(b.value);
    });
    std::vector<std::string> names;
    for (const EnumEntry& e : entries) names.push_back(e.name);
    return names;
}

void SelectRow::Awake() {
    _animIsPlaying = false;
    _everyTimefirstActivate = Record(_everyTimefirstActivateObjs);
    _deactivate = Record(_deactivateObjs);
    _activate = Record(_activateObjs);
    _awake = true;
    InitFirstValue(_initValueName);
}

void SelectRow::OnEnable() {
    PrevValueNameType = ValueNameType::None;
    if (!_ignoreOnValueChangedWhenEnabled) OnValueChanged(false);
}

SelectRow::Group SelectRow::Record(const std::vector<Ref<GameObject>>& objects) const {
    Group group;
    for (const Ref<GameObject>& obj : objects) {
        GameObject* go = obj.Get();
        if (!go) continue;
        RectTransform& rect = EnsureRectTransform(*go);
        group.push_back({obj, Ref<RectTransform>(&rect), rect.rect().height});
    }
    return group;
}

void SelectRow::SetHeights(const Group& group, float factor) {
    for (const Member& m : group)
        if (RectTransform* rect = m.Rect.Get())
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m.Height * factor);
}

void SelectRow::SetActive(const Group& group, bool active) {
    for (const Member& m : group)
        if (GameObject* go = m.Obj.Get()) go->SetActive(active);
}

void SelectRow::RebuildFirst(const Group& group) {
    if (group.empty()) return;
    if (RectTransform* rect = group.front().Rect.Get()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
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
    NextValue();
}

void SelectRow::InitFirstValueOnDataLoadWithoutOnValueChang(const std::string& initValueName) {
    if (_valueNames.empty()) _valueNames = ValueNamesOf(_enumName);
    ShowValue(initValueName);
    auto found = std::find(_valueNames.begin(), _valueNames.end(), initValueName);
    if (found != _valueNames.end()) _valueIdx = static_cast<int>(found - _valueNames.begin());
}

void SelectRow::InitFirstValueOnDataLoad(const std::string& initValueName) {
    InitFirstValueOnDataLoadWithoutOnValueChang(initValueName);
    OnValueChanged(false);
}

std::string SelectRow::GetValueName() const {
    if (!_awake || _valueNames.empty()) return _initValueName;
    return _valueNames[static_cast<std::size_t>(
        std::clamp(_valueIdx, 0, static_cast<int>(_valueNames.size()) - 1))];
}

void SelectRow::NextValue() {
    if (_animIsPlaying || _valueNames.empty()) return;
    const int count = static_cast<int>(_valueNames.size());
    int idx = _valueIdx;
    for (int step = 0; step < count; ++step) {
        idx = (idx + 1) % count;
        const std::string& name = _valueNames[static_cast<std::size_t>(idx)];
        if (name == "None" || Contains(_illegalValueNames, name)) continue;
        _valueIdx = idx;
        ShowValue(name);
        OnValueChanged(false);
        return;
    }
}

void SelectRow::PrevValue() {
    if (_animIsPlaying || _valueNames.empty()) return;
    const int count = static_cast<int>(_valueNames.size());
    int idx = _valueIdx;
    for (int step = 0; step < count; ++step) {
        idx = (idx - 1 + count) % count;
        const std::string& name = _valueNames[static_cast<std::size_t>(idx)];
        if (name == "None") continue;
        _valueIdx = idx;
        ShowValue(name);
        OnValueChanged(false);
        return;
    }
}

void SelectRow::OnValueChanged(bool isCalledAgain) {
    if (!gameObject().activeInHierarchy()) return;
    if (!OnValueChangEvent.Empty()) OnValueChangEvent.Invoke();
    StartRoutine(IEOnValueChanged(isCalledAgain));
}

Routine SelectRow::IEOnValueChanged(bool isCalledAgain) {
    const std::string name = GetValueName();
    const bool specificDeactivate = MatchesAny(_specificDeactivatingValueNames, name);
    const bool specificActivate = MatchesAny(_specificActivatingValueNames, name);

    for (const Ref<GameObject>& obj : _everyTimefirstDeactivateObjs)
        if (GameObject* go = obj.Get()) go->SetActive(false);
    SetActive(_everyTimefirstActivate, true);
    SetHeights(_everyTimefirstActivate, 1);
    _animIsPlaying = false;
    if (!_everyTimefirstActivate.empty()) {
        co_await WaitEndOfFrame();
        RebuildFirst(_everyTimefirstActivate);
    }

    bool expand = false;
    if ((PrevValueNameType != ValueNameType::Deactivator && Contains(_deactivatingValueNames, name)) ||
        specificDeactivate) {
        co_await IECollapse(_deactivate, isCalledAgain);
        PrevValueNameType = ValueNameType::Deactivator;
        expand = Contains(_activatingValueNames, name);
    } else {
        expand = PrevValueNameType != ValueNameType::Activator && Contains(_activatingValueNames, name);
    }
    if (expand || specificActivate) {
        co_await IEExpand(_activate);
        PrevValueNameType = ValueNameType::Activator;
    }
    co_await NextFrame();
}

Routine SelectRow::IECollapse(Group group, bool isCalledAgain) {
    if (isCalledAgain) {
        SetActive(group, false);
        co_return;
    }
    _animIsPlaying = true;
    for (float t = 0; t < EXPANDINGANIMTIME; t += Time::DeltaTime()) {
        SetHeights(group, 1 - std::clamp(t / EXPANDINGANIMTIME, 0.0f, 1.0f));
        co_await NextFrame();
    }
    SetHeights(group, 0);
    _animIsPlaying = false;
    SetActive(group, false);
}

Routine SelectRow::IEExpand(Group group) {
    auto setWidthScale = [&](float x) {
        for (const Member& m : group)
            if (RectTransform* rect = m.Rect.Get()) {
                Vector3 scale = rect->transform().localScale();
                scale.x = x;
                rect->transform().SetLocalScale(scale);
            }
    };
    SetActive(group, true);
    setWidthScale(0);
    co_await NextFrame();
    SetHeights(group, 0);
    co_await NextFrame();
    for (const Member& m : group)
        if (GameObject* go = m.Obj.Get())
            if (SelectRow* nested = go->GetComponent<SelectRow>()) nested->OnValueChanged(true);
    setWidthScale(1);
    _animIsPlaying = true;
    for (float t = 0; t < EXPANDINGANIMTIME; t += Time::DeltaTime()) {
        SetHeights(group, std::clamp(t / EXPANDINGANIMTIME, 0.0f, 1.0f));
        co_await NextFrame();
    }
    SetHeights(group, 1);
    _animIsPlaying = false;
    if (!group.empty()) {
        co_await WaitEndOfFrame();
        RebuildFirst(group);
    }
}

}  // namespace vk
