/*
 * Builds random text by drawing characters from the alphabet that AlphabetOf selects for the type.
 * The grouped form calls the plain one for each group, and the three named forms only fix the
 * type.
 */
#include "core/RandomStringGenerator.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

VK_ENUM(CharacterType, None, Number, Alphabetic, AlphaNumeric);

namespace {

std::string_view AlphabetOf(CharacterType type) {
    switch (type) {
        case CharacterType::Number:
            return RandomStringGenerator::NumberChars;
        case CharacterType::Alphabetic:
            return RandomStringGenerator::AlphaChars;
        case CharacterType::AlphaNumeric:
            return RandomStringGenerator::AlphaNumericChars;
        // None, like a value outside the enum, ends at the empty view, which GenerateRandomString
        // takes as having no alphabet.
        case CharacterType::None:
            break;
    }
    return {};
}

}  // namespace

std::string RandomStringGenerator::GenerateRandomString(int charCount, CharacterType type) {
    // Tested before the alphabet, so a count of 0 with None returns without an error line.
    if (charCount <= 0) return {};
    std::string_view alphabet = AlphabetOf(type);
    if (alphabet.empty()) {
        Log::Error("A random text of {} characters was asked for with no alphabet (character type {})",
                   charCount, static_cast<int>(type));
        return {};
    }
    std::string text(static_cast<std::size_t>(charCount), ' ');
    for (char& c : text)
        c = alphabet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(alphabet.size())))];
    return text;
}

std::string RandomStringGenerator::GenerateRandomString(int charCount, int groupCount,
                                                        std::string_view separator, CharacterType type) {
    if (groupCount <= 0) return {};
    std::string text;
    // 10 characters in 3 groups with "-" give 3 + 3 + 3 characters and 2 separators, 11 in total.
    // With fewer characters than groups, each group is empty and only the separators remain.
    for (int g = 0; g < groupCount; ++g) {
        if (g > 0) text += separator;
        text += GenerateRandomString(charCount / groupCount, type);
    }
    return text;
}

std::string RandomStringGenerator::GenerateRandomNumberString(int charCount) {
    return GenerateRandomString(charCount, CharacterType::Number);
}
std::string RandomStringGenerator::GenerateRandomAlphabeticString(int charCount) {
    return GenerateRandomString(charCount, CharacterType::Alphabetic);
}
std::string RandomStringGenerator::GenerateRandomAlphaNumericString(int charCount) {
    return GenerateRandomString(charCount, CharacterType::AlphaNumeric);
}

}  // namespace vk
