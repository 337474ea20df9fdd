#pragma once
// Native digits: every number shown to a Persian or Arabic player passes through here. Texts are UTF-8.

#include <string>
#include <string_view>

#include "core/LanguageType.h"

namespace vk {

class StringNumberConvertor {
public:
    // Persian digits for PerFa, Arabic digits for Arabic, the text unchanged otherwise.
    static std::string ConvertToNativeLanguage(std::string_view text);
    static std::string ConvertToNativeLanguage(std::string_view text, LanguageType language);

    // Latin digits and the Arabic-Indic 4, 5, 6 become Persian digits (U+06F0..U+06F9).
    static std::string ConvertToPerfaNumbers(std::string_view text);
    // Arabic uses the extended block for 0-3 and 7-9 (the shapes are the same) and the Arabic-Indic code
    // points only for 4, 5 and 6, whose Persian shapes differ: Latin digits and Persian 4, 5, 6 map there.
    static std::string ConvertToArabicNumbers(std::string_view text);
};

}  // namespace vk
