/*
 * Exercises the text, description, count and random helpers for enums against three small enums
 * declared here. The macros below register names and optional descriptions, and the flag
 * registration also lets EnumTestPapers be parsed as a combination, so running one parser on a
 * plain and a flag enum shows where the rules part. Expected results mostly sit in tables, where
 * an empty optional means the text is refused. The random tests use the process-wide state of
 * Random, so both of its sources are seeded before the reproducible draws.
 */
#include "core/EnumHelper.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Enum.h"
#include "core/EnumExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vk {

// None is negative here, so parsing has to cope with a sign and Count has a value to leave out.
enum class EnumTestLook { None = -1, Young = 0, Old = 1, Tall = 2, Short = 3, Thin = 4 };
// 1, 2 and 4 are single bits that can be combined. 1001 is 512+256+128+64+32+8+1, so Bill is a
// member but not a usable flag.
enum class EnumTestPapers { None = 0, Passport = 1, IdCard = 2, Ticket = 4, Bill = 1001 };
// Two names share the value 0, which separates counting names from counting distinct values.
enum class EnumTestAlias { First = 0, Same = 0, Other = 1 };

VK_ENUM(EnumTestLook, None, (Young, "Young person"), Old, Tall, Short, Thin);
VK_ENUM(EnumTestPapers, None, Passport, IdCard, Ticket, (Bill, "Shipping bill"));
VK_ENUM_FLAGS(EnumTestPapers);
VK_ENUM(EnumTestAlias, First, Same, Other);

namespace {

// Converts the result to an optional int so that one table type serves either enum. A refusal
// stays empty and cannot be confused with None, which is -1 in one enum and 0 in the other.
template <typename T>
std::optional<int> Parsed(std::string_view text, bool ignoreCase = true) {
    auto v = EnumHelper::TryParse<T>(text, ignoreCase);
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

TEST(EnumHelperTest, ParsesNamesAndNumbersThatAreMembersAndNothingElse) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<int> expected;
    };
    // Numbers pass only when a member has that value: 5 is one above Thin and -2 is one below
    // None, so both are refused.
    const Case cases[] = {
        {"Old", true, 1},
        {"  old ", true, 1},
        {"OLD", false, std::nullopt},
        {"Old", false, 1},
        {"None", true, -1},
        {"-1", true, -1},
        {"3", true, 3},
        {"5", true, std::nullopt},
        {"-2", true, std::nullopt},
        {"", true, std::nullopt},
        {"  ", true, std::nullopt},
        {"Dog", true, std::nullopt},
        {"Old, Tall", true, std::nullopt},  // not a flag set: no lists
        {"1x", true, std::nullopt},
        {"Old,", true, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed<EnumTestLook>(c.text, c.ignoreCase), c.expected) << c.text;
}

TEST(EnumHelperTest, FlagSetsTakeListsAndCombinationsOfTheirSingleBitMembers) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Names and numbers are joined by bitwise or: "Ticket,Passport" is 4|1 = 5. 7 is 1|2|4 and
    // passes although no member has that value, while 8 and 9 need bit 8, which no single-bit
    // member has. 1001 passes as an exact member, but Bill cannot join a list. One bad or empty
    // element refuses the whole text.
    const Case cases[] = {
        {"Passport, idcard", 3},
        {"Ticket,Passport", 5},
        {"3", 3},
        {"7", 7},
        {"1001", 1001},
        {"None", 0},
        {"0", 0},
        {"8", std::nullopt},
        {"1002", std::nullopt},
        {"9", std::nullopt},
        {"Passport, Bill", std::nullopt},
        {"Passport, Dog", std::nullopt},
        {"1, 2", 3},
        {"Passport, , IdCard", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed<EnumTestPapers>(c.text), c.expected) << c.text;
}

TEST(EnumHelperTest, ToEnumRefusesBlankAndUnknownTextsWithTheirMessages) {
    EXPECT_EQ(EnumHelper::ToEnum<EnumTestLook>("tall"), EnumTestLook::Tall);
    // 5 is 1|4 and has no name of its own, hence the cast.
    EXPECT_EQ(EnumHelper::ToEnum<EnumTestPapers>("Passport, Ticket"), static_cast<EnumTestPapers>(5));
    struct Case {
        const char* text;
        bool ignoreCase;
        const char* message;
    };
    // Blank texts get their own message; the others are quoted as they were given.
    const Case cases[] = {
        {" ", true, "Value cannot be null or empty."},
        {"", true, "Value cannot be null or empty."},
        {"Dog", true, "'Dog' is not a valid value for enum EnumTestLook"},
        {"tall", false, "'tall' is not a valid value for enum EnumTestLook"},
        {"42", true, "'42' is not a valid value for enum EnumTestLook"},
    };
    for (const auto& c : cases) {
        try {
            EnumHelper::ToEnum<EnumTestLook>(c.text, c.ignoreCase);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler below and fails the test too.
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(EnumHelperTest, ExtensionsToEnumFallsBackToTheDefault) {
    // The default differs from the expected result here, so a silent fallback could not pass. In
    // the calls below the default is the expected result.
    EXPECT_EQ(EnumExtensions::ToEnum("short", EnumTestLook::None), EnumTestLook::Short);
    EXPECT_EQ(EnumExtensions::ToEnum("", EnumTestLook::Old), EnumTestLook::Old);
    EXPECT_EQ(EnumExtensions::ToEnum("Dwarf", EnumTestLook::Old), EnumTestLook::Old);
    EXPECT_EQ(EnumExtensions::ToEnum("17", EnumTestLook::Old), EnumTestLook::Old);
}

TEST(EnumHelperTest, DescriptionsComeFromTheDeclarationOrTheName) {
    EXPECT_EQ(EnumExtensions::GetDescription(EnumTestLook::Young), "Young person");
    EXPECT_EQ(EnumExtensions::GetDescription(EnumTestLook::Old), "Old");
    EXPECT_EQ(EnumExtensions::GetDescription(EnumTestPapers::Bill), "Shipping bill");

    LogCapture log;
    EXPECT_EQ(EnumHelper::GetDescriptionFromString<EnumTestLook>("young"), "Young person");
    // Old has no declared description, so this lookup gives nothing instead of the name, and logs
    // no error. The error count is checked before "Dog", which does log one.
    EXPECT_EQ(EnumHelper::GetDescriptionFromString<EnumTestLook>("Old"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(EnumHelper::GetDescriptionFromString<EnumTestLook>("Dog"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "value Dog is not in enum values"));
}

TEST(EnumHelperTest, CountLeavesOutNegativeValuesAndCountsEveryName) {
    // Six members less None = -1 give 5. The alias enum has only two values but three names, and
    // gives 3.
    EXPECT_EQ(Enum<EnumTestLook>::Count(), 5);
    EXPECT_EQ(Enum<EnumTestAlias>::Count(), 3);
}

TEST(EnumHelperTest, RandomValuesSkipTheExcludedAndComeFromTheEnumSource) {
    Random::SeedEnumSource(7);
    Random::InitState(99);
    std::set<EnumTestLook> seen;
    std::vector<EnumTestLook> first;
    // Four values remain, so 200 draws make missing one practically impossible. The first 20 are
    // kept for the replay below.
    for (int i = 0; i < 200; ++i) {
        auto v = EnumHelper::GetRandomEnumValue<EnumTestLook>(EnumTestLook::None, EnumTestLook::Thin);
        seen.insert(v);
        if (i < 20) first.push_back(v);
    }
    EXPECT_EQ(seen, (std::set<EnumTestLook>{EnumTestLook::Young, EnumTestLook::Old, EnumTestLook::Tall,
                                            EnumTestLook::Short}));
    // The engine's shared source was not drawn from.
    int shared = Random::Range(0, 1000000);
    // Had the enum draws advanced this source, the value above would be a later one in its
    // sequence and would hardly match the first draw after reseeding.
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), shared);
    // The same seed gives the same draws.
    Random::SeedEnumSource(7);
    for (auto expected : first)
        EXPECT_EQ(EnumHelper::GetRandomEnumValue<EnumTestLook>(EnumTestLook::None, EnumTestLook::Thin),
                  expected);

    // Only None is left, so a negative value can be drawn although Count leaves it out.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(EnumHelper::GetRandomEnumValue<EnumTestLook>(EnumTestLook::Young, EnumTestLook::Old,
                                                               EnumTestLook::Tall, EnumTestLook::Short,
                                                               EnumTestLook::Thin),
                  EnumTestLook::None);
}

TEST(EnumHelperTest, NoValueLeftIsAnError) {
    LogCapture log;
    try {
        // Excluding First also rules out Same, because both are 0; with Other gone too, nothing
        // remains.
        EnumHelper::GetRandomEnumValue<EnumTestAlias>(EnumTestAlias::First, EnumTestAlias::Other);
        ADD_FAILURE() << "drew a value";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No values left to select.");
    }
}

}  // namespace
}  // namespace vk
