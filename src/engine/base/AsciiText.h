#pragma once
// Letter case of plain ASCII text (names, keys, tokens); texts shown to the player go through ICU instead.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace vk {

inline std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace vk
