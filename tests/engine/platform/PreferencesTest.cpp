// The preference store: typed values, a round trip through the file, broken files and failed saves.

#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <limits>

#include "TempDataDir.h"
#include "engine/platform/Files.h"

namespace vk {
namespace {

using PreferencesTest = test::TempDataDirTest;

// Values live in memory until Save or the quit writes them to one JSON file, and StartEngine
// stands for a new run: whatever is read after it must have come from that file. The file is read
// on first use, which is why tests of odd content write it before their first call to get or set a
// value. A save with no changes writes nothing, so several tests first set a key to force a write.
TEST_F(PreferencesTest, ValuesSurviveASaveAndANewRun) {
    Preferences::SetInt("CurLanguage", 100);
    Preferences::SetFloat("MusicVolume", 0.35f);
    Preferences::SetString("PlayerHasSeen_ChristmasPopup", "true");
    Preferences::SetString("Name", "Доброе утро");
    ASSERT_TRUE(Preferences::Save());

    StartEngine();
    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), 100);
    // Compared exactly, so the file must hold enough digits to give back the very same float.
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", 1.0f), 0.35f);
    EXPECT_EQ(Preferences::GetString("PlayerHasSeen_ChristmasPopup"), "true");
    EXPECT_EQ(Preferences::GetString("Name"), "Доброе утро");
}

TEST_F(PreferencesTest, UnsavedChangesAreSavedWhenTheGameQuitsAndLostWithoutIt) {
    Preferences::SetInt("QualityLevel", 2);
    engine->Quit();
    Preferences::SetInt("DateFormatEnumIdx", 1);  // after the quit save, never written
    // Starting again does not save what the old run still held in memory, so the change made after
    // the quit is lost.
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("QualityLevel"), 2);
    EXPECT_FALSE(Preferences::HasKey("DateFormatEnumIdx"));
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherTypeGiveTheDefault) {
    Preferences::SetString("SoundEffectVolume", "loud");
    EXPECT_FALSE(Preferences::HasKey("MusicVolume"));
    EXPECT_EQ(Preferences::GetFloat("MusicVolume", 1.0f), 1.0f);
    EXPECT_TRUE(Preferences::HasKey("SoundEffectVolume"));
    // The key exists but holds text, so reading it as a number gives the caller's default; nothing
    // is converted. HasKey alone therefore does not promise a usable value.
    EXPECT_EQ(Preferences::GetFloat("SoundEffectVolume", 1.0f), 1.0f);
    EXPECT_EQ(Preferences::GetInt("SoundEffectVolume", 7), 7);
    // A key holds one value of one type: setting an int replaces the string, which then reads as
    // its default.
    Preferences::SetInt("SoundEffectVolume", 3);
    EXPECT_EQ(Preferences::GetString("SoundEffectVolume", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("SoundEffectVolume"), 3);
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterSaving) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetInt("c", 3);
    Preferences::DeleteKey("b");
    ASSERT_TRUE(Preferences::Save());
    StartEngine();
    EXPECT_TRUE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    // Clearing the store counts as a change, so the save that follows rewrites the file without
    // the old keys.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    StartEngine();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, BrokenFileIsLoggedReadAsEmptyAndKeptUntilTheNextSave) {
    // The text stops after a comma with no closing brace, so even the complete entry before it is
    // not used.
    const std::string broken = "{\"CurLanguage\": 3, ";
    ASSERT_TRUE(Files::WriteAllText(Preferences::FilePath(), broken));

    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is broken"));
    // Asking for a key must not mark the store as changed, or the save below would replace the
    // broken file with an empty store.
    Preferences::HasKey("x");
    EXPECT_TRUE(Preferences::Save());  // nothing changed: nothing written
    EXPECT_EQ(Files::ReadAllText(Preferences::FilePath()), broken);

    // The first real change allows the save to write, and the broken text is replaced.
    Preferences::SetInt("CurLanguage", 6);
    ASSERT_TRUE(Preferences::Save());
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), 6);
}

TEST_F(PreferencesTest, ValuesOfUnknownKindsAreSkippedAndTheRestIsRead) {
    // Numbers that do not fit an int or a float are skipped, not read as -1 or as infinity.
    ASSERT_TRUE(Files::WriteAllText(Preferences::FilePath(),
                                    R"({"a": 1, "b": [1], "c": true, "d": 99999999999, "e": "x", "f": 0.5,
                                        "g": 18446744073709551615, "h": 1e300, "i": -2147483648,
                                        "j": 2147483647})"));
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("e"), "x");
    EXPECT_EQ(Preferences::GetFloat("f"), 0.5f);
    // Both ends of the int range still fit and must be kept; only values past them are skipped.
    EXPECT_EQ(Preferences::GetInt("i"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("j"), std::numeric_limits<int>::max());
    // Cut down to an int, "g", which is 2 to the power 64 minus 1, would read as -1, and "h" would
    // overflow a float to infinity. "d" is past the int range, and "b" and "c" are of kinds the
    // store does not hold.
    for (const char* skipped : {"b", "c", "d", "g", "h"})
        EXPECT_FALSE(Preferences::HasKey(skipped)) << skipped;
    // One warning for each of the five skipped keys.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

TEST_F(PreferencesTest, ANumberBeyondTheDoubleRangeIsRefusedAloneAndTheOtherKeysSurviveASave) {
    ASSERT_TRUE(
        Files::WriteAllText(Preferences::FilePath(),
                            R"({"CurLanguage": 3, "far": 1e400, "name": "1e400 \" -1e999", "low": -1E+999,
                                        "tiny": 1e-400})"));
    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), 3);
    EXPECT_EQ(Preferences::GetString("name"), "1e400 \" -1e999");  // text that looks like numbers stays text
    // A number too small for a double is not refused: it becomes 0, and the key exists, so the
    // default of 1 is not used.
    EXPECT_EQ(Preferences::GetFloat("tiny", 1.f), 0.f);
    EXPECT_FALSE(Preferences::HasKey("far"));
    EXPECT_FALSE(Preferences::HasKey("low"));
    // One error each for "far" and "low"; the same digits inside the text of "name" must not be
    // counted.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "beyond the range of a double"));

    // Without a change the save would write nothing and the lines below would only read the
    // hand-made file again.
    Preferences::SetInt("Other", 1);
    ASSERT_TRUE(Preferences::Save());
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("CurLanguage", -1), 3);
    EXPECT_EQ(Preferences::GetString("name"), "1e400 \" -1e999");
    EXPECT_EQ(Preferences::GetInt("Other"), 1);
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndTheChangesForTheNextTry) {
    Preferences::SetInt("MessageDelayType", 1);
    ASSERT_TRUE(Preferences::Save());
    // Takes the file's text as it stands, so the later comparison shows that the failed save did
    // not touch it.
    const auto saved = Files::ReadAllText(Preferences::FilePath());
    Preferences::SetInt("MessageDelayType", 2);
    Files::SimulateRenameFailure(true);
    test::ExpectLogError failed{"prefs.json (rename)"};
    EXPECT_FALSE(Preferences::Save());
    Files::SimulateRenameFailure(false);
    EXPECT_EQ(Files::ReadAllText(Preferences::FilePath()), saved);

    // The failed save must leave the store marked as changed. Otherwise this call would find
    // nothing to write, and the new run would read 1 instead of 2.
    ASSERT_TRUE(Preferences::Save());
    StartEngine();
    EXPECT_EQ(Preferences::GetInt("MessageDelayType"), 2);
}

}  // namespace
}  // namespace vk
