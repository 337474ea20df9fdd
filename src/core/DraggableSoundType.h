#pragma once
// What a paper on the desk is made of, which decides the sounds it makes when handled.

namespace vk {

enum class DraggableSoundType { None = 0, Paper = 1, Metal = 2, Wood = 3 };

}  // namespace vk
