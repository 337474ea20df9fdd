// Letter case of label texts: title and sentence case, and full case mappings.

#include "core/StringExtensions.h"

#include <gtest/gtest.h>

namespace vk {
namespace {

// Fixes the results of the case conversions for Latin, Cyrillic and Persian text. Each test passes
// literals and compares whole strings, so the tests share no state. Title and sentence case also
// trim the outer whitespace, and title case spares words written wholly in capitals, such as NATO.
TEST(StringExtensionsTest, TitleCaseCapitalisesWordsButKeepsAbbreviations) {
    EXPECT_EQ(StringExtensions::ToTitleCase("  the NATO entry PERMIT of mr. smith "),
              "The NATO Entry PERMIT Of Mr. Smith");
    EXPECT_EQ(StringExtensions::ToTitleCase("hELLO wORLD"), "Hello World");
    // The apostrophe does not start a new word, so the "t" stays small.
    EXPECT_EQ(StringExtensions::ToTitleCase("don't stop"), "Don't Stop");
    EXPECT_EQ(StringExtensions::ToTitleCase("пропуск на въезд"), "Пропуск На Въезд");
    EXPECT_EQ(StringExtensions::ToTitleCase("   "), "");
}

TEST(StringExtensionsTest, SentenceCaseKeepsOnlyTheFirstCharacterInCapitals) {
    EXPECT_EQ(StringExtensions::ToSentenceCase("  dO YOU Want TO trade?  "), "Do you want to trade?");
    // "Ü" takes two bytes in UTF-8, so the first character cannot be treated as the first byte.
    EXPECT_EQ(StringExtensions::ToSentenceCase("ÜBER DIE GRENZE"), "Über die grenze");
    EXPECT_EQ(StringExtensions::ToSentenceCase("\t \n"), "");
}

TEST(StringExtensionsTest, UpperAndLowerCaseUseFullMappings) {
    // One letter becomes two here, so a mapping character by character would not do.
    EXPECT_EQ(StringExtensions::ToUpperCase("Straße"), "STRASSE");
    EXPECT_EQ(StringExtensions::ToUpperCase("Въезд запрещён"), "ВЪЕЗД ЗАПРЕЩЁН");
    EXPECT_EQ(StringExtensions::ToLowerCase("ВЪЕЗД РАЗРЕШЁН"), "въезд разрешён");
    EXPECT_EQ(StringExtensions::ToLowerCase("GRÜSSE"), "grüsse");
    EXPECT_EQ(StringExtensions::ToUpperCase("باشه 4"), "باشه 4");
}

}  // namespace
}  // namespace vk
