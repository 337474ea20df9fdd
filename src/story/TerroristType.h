#pragma once
// The two kinds of attacker the order tasks of the story are about.

namespace vk {

enum class TerroristType : int { None = -1, RedDead = 0, BlueKnife = 1 };

}  // namespace vk
