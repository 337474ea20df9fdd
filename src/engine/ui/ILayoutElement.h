#pragma once
// What a layout asks of an element: its minimum, preferred and flexible sizes per axis (-1 when the element
// has no say), and what layout controllers (groups, fitters) do when the rebuild reaches them.

#include <cstdint>

namespace vk {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // Axis 0 is the width, 1 the height.
    virtual float GetMinSize(int /*axis*/) const { return -1; }
    virtual float GetPreferredSize(int /*axis*/) const { return -1; }
    virtual float GetFlexibleSize(int /*axis*/) const { return -1; }
    // Higher wins when several elements on one object give a size (LayoutElement overrides the others).
    virtual int layoutPriority() const { return 0; }
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    // Called parents first, after the inputs of that axis were calculated.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// What a layout element or controller reads from its own fields (and, for a group, which children it
// places), folded into one number: a layout runs again when the number changes.
struct ILayoutInputs {
    virtual ~ILayoutInputs() = default;
    virtual std::uint64_t LayoutInputsHash() const = 0;
};

}  // namespace vk
