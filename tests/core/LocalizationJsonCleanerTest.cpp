// The authoring cleaner writes valid files: escaped quotes inside texts survive, and so do the keys.

#include "core/LocalizationJsonCleaner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

using LocalizationJsonCleanerTest = test::EngineTest;

// In a raw string the \n inside the second text stays a backslash and a letter. The blank line
// between the entries is therefore the only place where two real line breaks meet.
constexpr const char* kFile = R"({
    "LocalizationTexts": [
        {"Key": "chat/quote", "Text": "He said \"stop\" twice", "LineCount": 1},

        {"Key": "chat/two", "Text": "Two\nlines", "LineCount": 2}
    ]
})";

// A match that ended at the first escaped quote would leave the rest of the sentence behind and
// break the JSON. The parse below throws in that case, so it checks validity as well as content.
TEST_F(LocalizationJsonCleanerTest, EmptyingTextsKeepsKeysAndEscapedQuotesDoNotCutTheMatch) {
    const auto cleaned = LocalizationJsonCleaner::CleanAllValue(kFile);
    ASSERT_TRUE(cleaned);
    const auto json = nlohmann::json::parse(*cleaned);
    ASSERT_EQ(json["LocalizationTexts"].size(), 2u);
    EXPECT_EQ(json["LocalizationTexts"][0]["Key"], "chat/quote");
    EXPECT_EQ(json["LocalizationTexts"][0]["Text"], "");
    EXPECT_EQ(json["LocalizationTexts"][0]["LineCount"], 1);
    EXPECT_EQ(json["LocalizationTexts"][1]["Text"], "");
}

// Only a LineCount of 1 is dropped; the second entry's 2 has to stay.
TEST_F(LocalizationJsonCleanerTest, LineCountOfOneAndBlankLinesAreRemovedAndTextsKept) {
    const auto cleaned = LocalizationJsonCleaner::CleanAllEmptyLine(kFile);
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(cleaned->find("\n\n"), std::string::npos);
    const auto json = nlohmann::json::parse(*cleaned);
    EXPECT_FALSE(json["LocalizationTexts"][0].contains("LineCount"));
    EXPECT_EQ(json["LocalizationTexts"][0]["Text"], "He said \"stop\" twice");
    EXPECT_EQ(json["LocalizationTexts"][1]["LineCount"], 2);
    // Input that is cut off gives no result and an error in the log, not a half-cleaned text.
    EXPECT_FALSE(LocalizationJsonCleaner::CleanAllEmptyLine("{\"LocalizationTexts\": ["));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
}

TEST_F(LocalizationJsonCleanerTest, CopiesAreWrittenUnderTheFilesNameAndReplaceOlderOnes) {
    ::vk::test::ExpectLogError provoked0{"none.json cannot be read"};
    std::filesystem::create_directories(dataDir);
    const auto source = dataDir / "General_en.json";
    ASSERT_TRUE(Files::WriteAllText(source, kFile));
    // An older copy is put in place first, so the later comparison with "old" shows that it was
    // overwritten.
    ASSERT_TRUE(Files::WriteAllText(dataDir / "General_en_cleanedAllValue.json", "old"));
    EXPECT_TRUE(LocalizationJsonCleaner::CleanAllValueClicked(source, dataDir));
    // Both outputs go into the source's own folder. The different endings added before ".json"
    // keep them apart from each other and from the source.
    EXPECT_TRUE(LocalizationJsonCleaner::CleanAllEmptyLineClicked(source, dataDir));
    EXPECT_NE(Files::ReadAllText(dataDir / "General_en_cleanedAllValue.json"), "old");
    EXPECT_TRUE(Files::Exists(dataDir / "General_en_cleanedAllEmptyLine.json"));
    // A source that cannot be read gives false; this is the call that provokes the error announced
    // at the top of the test.
    EXPECT_FALSE(LocalizationJsonCleaner::CleanAllValueClicked(dataDir / "none.json", dataDir));
}

TEST_F(LocalizationJsonCleanerTest, TextUtilitiesFindEveryOccurrenceAndReplaceTheFirst) {
    // Matches do not overlap: after the hit at 0 the search goes on at 2, so index 1 is not
    // reported. The outer parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(LocalizationJsonCleaner::AllIndexesOf("aaaa", "aa"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(LocalizationJsonCleaner::AllIndexesOf("abc", "x"), std::vector<std::size_t>{});
    // An empty pattern would match at every position without moving the search on, so it is
    // refused.
    EXPECT_THROW(LocalizationJsonCleaner::AllIndexesOf("abc", ""), std::invalid_argument);
    EXPECT_EQ(LocalizationJsonCleaner::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(LocalizationJsonCleaner::ReplaceFirst("abc", "x", "+"), "abc");
}

}  // namespace
}  // namespace vk
