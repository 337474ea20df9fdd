/*
 * Tests a table from text keys to positions in a list that the caller keeps. The table is handed a
 * callback with each insert, replace and find, which turns a position back into its text.
 * Inserting a key that is already there returns the position it holds, while replacing points it
 * at the new one.
 */
#include "engine/base/TextKeyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

// Keys that grow the table many times over from empty (no Reserve), so every rehash keeps what it held.
TEST(TextKeyTableTest, FindsEveryKeyAfterGrowingAndKeepsTheFirstPositionOfAKey) {
    std::vector<std::string> keys;
    // 7919 shares no factor with 5000, so the remainders run through 0 to 4999 in a scattered
    // order without a repeat.
    for (int i = 0; i < 5000; ++i) keys.push_back("sprites/sheet_" + std::to_string(i * 7919 % 5000));
    TextKeyTable table;
    const auto keyOf = [&](std::uint32_t i) { return std::string_view(keys[i]); };
    for (std::uint32_t i = 0; i < keys.size(); ++i) ASSERT_EQ(table.Insert(keys[i], i, keyOf), i);
    for (std::uint32_t i = 0; i < keys.size(); ++i) ASSERT_EQ(table.Find(keys[i], keyOf), i) << keys[i];

    keys.push_back(keys[42]);
    // Position 5000 holds the same text as position 42, so the insert gives back 42 and changes
    // nothing; only the replace moves the key to 5000.
    EXPECT_EQ(table.Insert(keys.back(), 5000, keyOf), 42u);
    table.Replace(keys.back(), 5000, keyOf);
    EXPECT_EQ(table.Find(keys[42], keyOf), 5000u);

    // Near misses: no text, a bare prefix, one number past the last, and a stored key with a space
    // after it.
    for (std::string_view missing : {"", "sprites/sheet_", "sprites/sheet_5000", "sprites/sheet_42 "})
        EXPECT_EQ(table.Find(missing, keyOf), TextKeyTable::kNone) << missing;
}

TEST(TextKeyTableTest, AnEmptyTableFindsNothingAndAnEmptyKeyIsAKey) {
    TextKeyTable table;
    std::vector<std::string> keys{"", "a"};
    const auto keyOf = [&](std::uint32_t i) { return std::string_view(keys[i]); };
    EXPECT_EQ(table.Find("a", keyOf), TextKeyTable::kNone);
    table.Replace("a", 1, keyOf);  // nothing stored: nothing to point elsewhere
    EXPECT_EQ(table.Find("a", keyOf), TextKeyTable::kNone);
    table.Reserve(2);
    EXPECT_EQ(table.Find("", keyOf), TextKeyTable::kNone);
    table.Insert(keys[0], 0, keyOf);
    table.Insert(keys[1], 1, keyOf);
    EXPECT_EQ(table.Find("", keyOf), 0u);
    EXPECT_EQ(table.Find("a", keyOf), 1u);
}

}  // namespace
}  // namespace vk
