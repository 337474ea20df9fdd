#pragma once
// Random codes for document numbers: digits, capital letters or both, optionally in groups with a separator.
// Every character is one draw of the engine's random source.

#include <string>
#include <string_view>

#include "core/CharacterType.h"

namespace vk {

class RandomStringGenerator {
public:
    static constexpr std::string_view AlphaNumericChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr std::string_view NumberChars = "0123456789";
    static constexpr std::string_view AlphaChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // charCount characters of the type's alphabet; 0 or less gives "". None (or an unknown type) has no
    // alphabet: it gives "" with an error line.
    static std::string GenerateRandomString(int charCount, CharacterType type);
    // groupCount groups of charCount / groupCount characters (the remainder is dropped), joined by separator.
    // A groupCount of 0 or less gives "".
    static std::string GenerateRandomString(int charCount, int groupCount, std::string_view separator,
                                            CharacterType type);

    static std::string GenerateRandomNumberString(int charCount);
    static std::string GenerateRandomAlphabeticString(int charCount);
    static std::string GenerateRandomAlphaNumericString(int charCount);
};

}  // namespace vk
