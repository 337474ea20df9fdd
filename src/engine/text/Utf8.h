#pragma once
// UTF-8 <-> UTF-32 conversion for the text layout. Broken sequences decode to U+FFFD, one per bad byte.

#include <string>
#include <string_view>

namespace vk::utf8 {

std::u32string Decode(std::string_view text);
// The same into `out`, whose room is kept.
void DecodeInto(std::string_view text, std::u32string& out);
std::string Encode(std::u32string_view text);

}  // namespace vk::utf8
