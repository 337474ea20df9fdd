#pragma once
// Which font families the text layout uses. The data layer fills this from a data asset; the defaults below
// are the Noto families the Debian font packages install, so a build without that asset still shows every
// script we ship.

#include <string>
#include <vector>

namespace vk {

struct FontSettings {
    // Used when a request names no family, and in place of a family that is not installed.
    std::string DefaultFamily = "Noto Sans";
    // Tried in order, after the default family, for a character the requested font has no glyph for (Arabic
    // and Persian, then Japanese).
    std::vector<std::string> FallbackFamilies = {"Noto Naskh Arabic", "Noto Sans Arabic", "Noto Sans CJK JP"};
};

}  // namespace vk
