// Random codes: alphabets by type, grouping, and the empty cases.

#include "core/RandomStringGenerator.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/base/Random.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using RandomStringGeneratorTest = test::EngineTest;

// Checks the random text generator by the properties a draw must have, not by fixed texts: a regex
// pins length and alphabet, and a large sample shows that the whole alphabet is in use.
// Repeatability is shown by putting the shared Random state back to one seed before each of two
// calls. The last tests pin the grouped layout and the degenerate inputs, where only a missing
// alphabet counts as an error.
TEST_F(RandomStringGeneratorTest, EachTypeDrawsFromItsOwnAlphabet) {
    EXPECT_TRUE(
        std::regex_match(RandomStringGenerator::GenerateRandomNumberString(40), std::regex("[0-9]{40}")));
    EXPECT_TRUE(
        std::regex_match(RandomStringGenerator::GenerateRandomAlphabeticString(40), std::regex("[A-Z]{40}")));
    EXPECT_TRUE(std::regex_match(RandomStringGenerator::GenerateRandomString(40, CharacterType::AlphaNumeric),
                                 std::regex("[A-Z0-9]{40}")));
}

TEST_F(RandomStringGeneratorTest, AlphaNumericTextsUseAllThirtySixCharacters) {
    std::set<char> seen;
    // 3000 even draws over 36 characters give each about 83 hits, so a missing character points to
    // the alphabet and not to bad luck. Comparing whole sets also catches a character from outside
    // it.
    for (char c : RandomStringGenerator::GenerateRandomAlphaNumericString(3000)) seen.insert(c);
    EXPECT_EQ(seen, std::set<char>(RandomStringGenerator::AlphaNumericChars.begin(),
                                   RandomStringGenerator::AlphaNumericChars.end()));
}

TEST_F(RandomStringGeneratorTest, TheSameSeedGivesTheSameCode) {
    Random::InitState(77);
    std::string first = RandomStringGenerator::GenerateRandomString(12, 3, "-", CharacterType::AlphaNumeric);
    Random::InitState(77);
    EXPECT_EQ(RandomStringGenerator::GenerateRandomString(12, 3, "-", CharacterType::AlphaNumeric), first);
}

struct GroupCase {
    int chars;
    int groups;
    const char* separator;
    CharacterType type;
    const char* pattern;
};

TEST_F(RandomStringGeneratorTest, GroupsShareTheCharactersAndDropTheRemainder) {
    // Each group gets chars / groups characters by integer division: 10 in 3 gives 3 each and
    // drops one. 2 in 4 gives four empty groups, leaving just the three separators.
    const GroupCase cases[] = {
        {12, 3, "-", CharacterType::Alphabetic, "[A-Z]{4}-[A-Z]{4}-[A-Z]{4}"},
        {10, 3, "-", CharacterType::Number, "[0-9]{3}-[0-9]{3}-[0-9]{3}"},
        {8, 1, " ", CharacterType::Number, "[0-9]{8}"},
        {6, 2, "", CharacterType::Number, "[0-9]{6}"},
        {2, 4, "/", CharacterType::Number, "///"},
        {12, 0, "-", CharacterType::Number, ""},
        {0, 2, "-", CharacterType::Number, "-"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(std::regex_match(
            RandomStringGenerator::GenerateRandomString(c.chars, c.groups, c.separator, c.type),
            std::regex(c.pattern)))
            << c.chars << " in " << c.groups;
}

TEST_F(RandomStringGeneratorTest, NoAlphabetGivesAnEmptyTextAndAnErrorLine) {
    EXPECT_EQ(RandomStringGenerator::GenerateRandomString(5, CharacterType::None), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no alphabet"));
    log.Clear();
    // With no characters wanted, even the missing alphabet raises no error.
    EXPECT_EQ(RandomStringGenerator::GenerateRandomString(0, CharacterType::None), "");
    EXPECT_EQ(RandomStringGenerator::GenerateRandomString(-3, CharacterType::Number), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace vk
