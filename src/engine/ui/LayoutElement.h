#pragma once
// Sizes given by hand for one element of a layout; -1 leaves a size to the other elements on the object.

#include "engine/object/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace vk {

class LayoutElement : public Component, public ILayoutElement, public ILayoutInputs {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float GetMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float GetPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float GetFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return 1; }
    std::uint64_t LayoutInputsHash() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
