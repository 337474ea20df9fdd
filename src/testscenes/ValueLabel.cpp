/*
 * Turns each number passed in into text on the referenced label, doing nothing while no label is
 * set.
 */
#include "testscenes/ValueLabel.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_TYPE(ValueLabel, Component, _label);
VK_METHODS(ValueLabel, Show);

void ValueLabel::SetLabel(UIText* label) {
    _label = label;
}

void ValueLabel::Show(float value) {
    // A value of 2 shows as "2.00".
    if (UIText* l = _label.Get()) l->text = fmt::format("{:.2f}", value);
}

}  // namespace vk
