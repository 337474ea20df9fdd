/*
 * Holds an on/off state, shows it through a mark graphic, and lets a group keep its toggles
 * exclusive. Toggle::Set and ToggleGroup::NotifyToggleOn call each other: a toggle going on makes
 * the group switch the others off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Toggle, Selectable, graphic, onValueChanged, _isOn, _group);
VK_METHODS(Toggle, SetIsOn);
VK_TYPE(ToggleGroup, Component, allowSwitchOff);

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = _group.Get();
    // The last one on in a group that needs one stays on.
    if (!on && _isOn && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (_isOn == on) return;
    // This must be stored before the group is told: the others may switch off only because they
    // find this toggle already on. Their off events come before this one's on event, and are
    // raised even when this change is silent.
    _isOn = on;
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(on);
    if (on && g) g->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group;
    if (group) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(*this);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : _toggles)
        if (t.Get() == &toggle) return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Empty references are dropped in the same pass.
    std::erase_if(_toggles, [&](const Ref<Component>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // ActiveToggles returns a separate list, so a listener that changes the group's membership
    // does not disturb this loop.
    for (Toggle* t : ActiveToggles())
        if (t != &toggle) t->SetIsOn(false);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : _toggles)
        if (auto* t = dynamic_cast<Toggle*>(ref.Get()); t && t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = allowSwitchOff;
    // Without this the last active toggle would refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = old;
}

}  // namespace vk
