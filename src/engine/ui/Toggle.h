#pragma once
// An on/off widget (a check box); a click flips it. In a group, turning one on turns the others off, and the
// one that is on stays on when the group does not allow switching all off.

#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class Toggle : public Selectable, public IPointerClickHandler {
    VK_REFLECTABLE;

public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    Ref<Graphic> graphic;  // the check mark: shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace vk
