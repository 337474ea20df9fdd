#pragma once
// Letter case of UTF-8 texts through ICU's full case mappings (German ß upper-cases to "SS").

#include <string>
#include <string_view>

namespace vk {

class StringExtensions {
public:
    // Trimmed; the first letter of every word upper case and its others lower case, but a word written wholly
    // in capitals (an abbreviation) is kept as it is. Word boundaries follow ICU's "en-US" rules.
    static std::string ToTitleCase(std::string_view str);
    // Trimmed; the first character upper case, the rest lower case. A blank text gives the empty text.
    static std::string ToSentenceCase(std::string_view str);
    static std::string ToUpperCase(std::string_view str);
    static std::string ToLowerCase(std::string_view str);
};

}  // namespace vk
