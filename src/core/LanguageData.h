#pragma once
// One language the game offers: its direction, file suffix, fonts and whether it has letter case.

#include <string>

#include "core/LanguageType.h"

namespace vk {

struct LanguageData {
    vk::LanguageType LanguageType = vk::LanguageType::English;
    bool IsRtlLanguage = false;
    std::string FileNamePostfix;  // "en" is used when empty
    // Font families (fontconfig names) of the world text, the interface text, and the plain texts and meshes.
    std::string WorldTextFont;
    std::string InterfaceTextFont;
    std::string Font;
    bool CaseSensitive = true;
};

}  // namespace vk
