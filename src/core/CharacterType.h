#pragma once
// The alphabet of a random code (document numbers and the like).

namespace vk {

enum class CharacterType : int { None = -1, Number = 0, Alphabetic = 1, AlphaNumeric = 2 };

}  // namespace vk
