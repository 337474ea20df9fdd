#pragma once
// Shows a number on a label with two decimals ("0.75"): the UI test scene's slider reports to one.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class UIText;

class ValueLabel : public Component {
public:
    ValueLabel() = default;
    ValueLabel(const ValueLabel&) = default;

    void SetLabel(UIText* label);
    void Show(float value);

private:
    VK_REFLECTABLE;
    Ref<UIText> _label;
};

}  // namespace vk
