// Native digits for Persian and Arabic players.

#include "core/StringNumberConvertor.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/LanguageChoice.h"

namespace vk {
namespace {

// Pins down how digits are replaced for Persian and Arabic, both by the direct conversions and by
// the call that picks one from a language. The plain tests need no engine, as they name the
// conversion or the language themselves. The engine test covers the call without a language, which
// depends on the current choice.
TEST(StringNumberConvertorTest, PersianGetsTheExtendedBlockForEveryDigit) {
    EXPECT_EQ(StringNumberConvertor::ConvertToPerfaNumbers("0123456789"), "۰۱۲۳۴۵۶۷۸۹");
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage("Day 12/3", LanguageType::PerFa), "Day ۱۲/۳");
}

TEST(StringNumberConvertorTest, ArabicUsesArabicIndicCodePointsOnlyForFourFiveAndSix) {
    // The other seven digits share the code points of the Persian result, so the two columns
    // differ only at 4, 5 and 6.
    EXPECT_EQ(StringNumberConvertor::ConvertToArabicNumbers("0123456789"),
              "\u06F0\u06F1\u06F2\u06F3\u0664\u0665\u0666\u06F7\u06F8\u06F9");
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage("456", LanguageType::Arabic),
              "\u0664\u0665\u0666");
}

TEST(StringNumberConvertorTest, ConvertingBetweenTheTwoGivesTheOtherColumn) {
    const std::string arabic = StringNumberConvertor::ConvertToArabicNumbers("0123456789");
    const std::string persian = StringNumberConvertor::ConvertToPerfaNumbers("0123456789");
    // Input that is already native is converted too: the Arabic four U+0664 becomes the Persian
    // four U+06F4, and back in the next check.
    EXPECT_EQ(StringNumberConvertor::ConvertToPerfaNumbers(arabic), persian);
    EXPECT_EQ(StringNumberConvertor::ConvertToArabicNumbers(persian), arabic);
}

TEST(StringNumberConvertorTest, OtherLanguagesAndOtherCharactersAreLeftAlone) {
    for (LanguageType language : {LanguageType::English, LanguageType::German, LanguageType::Japanese})
        EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage("4 5 6", language), "4 5 6");
    // Arabic letters (lead byte D9 like the Arabic-Indic digits) and Persian 7 stay as they are.
    const std::string mixed = "\u0645\u062D\u0631\u0645 \u06F7 \u0667 Ж";
    // U+0667 is the Arabic-Indic seven. It stays, because only four, five and six have an
    // Arabic-Indic form in this mapping.
    EXPECT_EQ(StringNumberConvertor::ConvertToPerfaNumbers(mixed), mixed);
    EXPECT_EQ(StringNumberConvertor::ConvertToArabicNumbers(mixed), mixed);
}

using StringNumberConvertorEngineTest = test::EngineTest;

TEST_F(StringNumberConvertorEngineTest, TheCurrentLanguageDecidesWhenNoneIsGiven) {
    test::ChooseLanguage(LanguageType::PerFa);
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage("19"), "۱۹");
    // Switching back shows that the language is looked up for each call and not kept from the
    // first one.
    test::ChooseLanguage(LanguageType::English);
    EXPECT_EQ(StringNumberConvertor::ConvertToNativeLanguage("19"), "19");
}

}  // namespace
}  // namespace vk
