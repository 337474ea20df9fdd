#pragma once
// Clips the elements below it to its rectangle, for drawing and for pointer hits (a scroll view's viewport).

#include "engine/object/Component.h"

namespace vk {

class RectMask2D : public Component {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
};

}  // namespace vk
