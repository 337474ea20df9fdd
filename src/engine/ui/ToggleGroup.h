#pragma once
// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = default;

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off (with notification) when `toggle` turned on.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Ref<Component>> _toggles;
};

}  // namespace vk
