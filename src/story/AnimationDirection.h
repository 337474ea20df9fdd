#pragma once
// Which way a bubble slides in or a figure walks.

namespace vk {

enum class AnimationDirection : int { None = -1, Right = 0, Left = 1, Up = 2, Down = 3 };

}  // namespace vk
