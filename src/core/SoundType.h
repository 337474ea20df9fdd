#pragma once
// What kind of sound a sound data asset describes. Only a label for designers: no code reads it.

namespace vk {

enum class SoundType { None = -1, Effect = 0, Music = 1 };

}  // namespace vk
