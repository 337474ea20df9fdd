/*
 * Runs the save store against real files in a temporary data folder: file names, keyed and
 * whole-file access, searches for the last day played, damaged files, and writes that fail or are
 * killed midway. Tests create days through Write, or put raw text in a day file, and then compare
 * what Read, HasKey and the searches answer. A path asked for without mode and story takes them
 * from the scene data on a PersistentData component, so both fixtures create one first. The kill
 * test forks a writer and examines the file it leaves behind.
 */
#include "core/TextFileDatabaseSystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>

#include <filesystem>
#include <random>

#include "core/PersistentData.h"
#include "core/PlayerPrefsDatabaseSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDataDir.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

// Tests that skip Choose rely on the state of a fresh PersistentData: main stories, with Ristova
// chosen. Their files are therefore named like "Ristova_day1_sl0.txt", and a write that names
// Ristova explicitly can be read back without naming it.
class SaveStoreTest : public test::EngineTest {
protected:
    SaveStoreTest() {
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        // The root has to be set before the Load below, which finds the store asset by its path
        // under that root.
        AssetDatabase::Current().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        store = AssetDatabase::Current().Load<TextFileDatabaseSystem>("data/core/TextFileDatabaseSystem");
    }
    // The switch is static and outlives a test, so a test that stops early at a failed assertion
    // would otherwise leave renames failing for the next one.
    ~SaveStoreTest() override { Files::SimulateRenameFailure(false); }

    void Choose(bool casual, MainStoryName story) {
        holder->FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                            : FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
    }
    std::string FileText(int day, int line) {
        return Files::ReadAllText(store->GetDayPath(day, line)).value_or("<none>");
    }
    // The days hold an ItemList but no DayPartFinished, so they exist without counting as
    // complete. A failed ASSERT_TRUE leaves only this helper, not the calling test.
    void MakeDays(int line, std::initializer_list<int> days) {
        for (int d : days) ASSERT_TRUE(store->Write("ItemList", "[]", d, line));
    }

    // Belongs to its game object; once that object is destroyed, the pointer must not be used.
    PersistentData* holder = nullptr;
    TextFileDatabaseSystem* store = nullptr;
};

TEST_F(SaveStoreTest, TheStoreAssetLoadsWithFiveStoryLines) {
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->StoryBranchCount, 5);
}

TEST_F(SaveStoreTest, DayFilesAreNamedAfterTheModeStoryDayAndLine) {
    // In casual mode the chosen story has no effect, and the file name carries no story prefix.
    Choose(true, MainStoryName::Ristova);
    EXPECT_EQ(std::filesystem::path(store->GetDayPath(3, 99)), dataDir / "day3_sl99.txt");
    Choose(false, MainStoryName::Ristova);
    EXPECT_EQ(std::filesystem::path(store->GetDayPath(3, 0)), dataDir / "Ristova_day3_sl0.txt");
    // Mode and story given as arguments win over the holder, which still says Ristova here. The
    // casual call below also ignores the story it is given.
    EXPECT_EQ(std::filesystem::path(store->GetDayPath(1, 500, false, MainStoryName::StraitofKelvora)),
              dataDir / "StraitofKelvora_day1_sl500.txt");
    EXPECT_EQ(std::filesystem::path(store->GetDayPath(2, 99, true, MainStoryName::TessuqeVirus)),
              dataDir / "day2_sl99.txt");
}

TEST_F(SaveStoreTest, AKeyedWriteKeepsTheOtherKeysAndReplacesItsOwnInPlace) {
    ASSERT_TRUE(store->Write("ItemList", R"({"items": ["pen"]})", 1, 0));
    ASSERT_TRUE(store->Write("Tasks", "{\n  \"$type\": \"x\"\n}", 1, 0));
    // Values are opaque text to the store: JSON inside them comes back character for character,
    // line breaks included.
    EXPECT_EQ(store->Read("ItemList", 1, 0), R"({"items": ["pen"]})");
    ASSERT_TRUE(store->Write("ItemList", "[]", 1, 0));
    EXPECT_EQ(store->Read("ItemList", 1, 0), "[]");
    EXPECT_EQ(store->Read("Tasks", 1, 0), "{\n  \"$type\": \"x\"\n}");
    EXPECT_TRUE(store->HasKey("Tasks", 1, 0));
    EXPECT_FALSE(store->HasKey("Room2", 1, 0));
    EXPECT_EQ(store->Read("Room2", 1, 0), "");

    // The file is the string table: its type first, then one string per key.
    auto file = nlohmann::ordered_json::parse(FileText(1, 0));
    // The ordered parser is needed for this check, since the default nlohmann::json would sort the
    // keys and hide the order in the file.
    EXPECT_EQ(file.begin().key(), "$type");
    EXPECT_EQ(file["$type"], JsonConverter::StringTableTypeName());
    // The type plus ItemList and Tasks make three, so the second ItemList write replaced the entry
    // and added none.
    EXPECT_EQ(file.size(), 3u);
    EXPECT_TRUE(file["Tasks"].is_string());
}

TEST_F(SaveStoreTest, AValueThatIsNotTextIsDroppedAloneAndTheOtherKeysSurviveAWrite) {
    const std::string type = JsonConverter::StringTableTypeName();
    const struct {
        const char* name;
        const char* value;
        const char* error;
    } cases[] = {
        {"beyond a double", "1e400", "beyond the range of a double"},
        {"a number", "12", "the entry \"Money\" holds no text"},
        {"a list", "[1, 2]", "the entry \"Money\" holds no text"},
    };
    // The largest double is about 1.8e308, so 1e400 fails as a number, while 12 and the list are
    // readable values of the wrong kind. That is why the expected messages differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::vk::test::ExpectLogError provoked{c.error};
        // The bad entry stands between two good ones, so the test shows that reading goes on after
        // it as well as before it.
        ASSERT_TRUE(Files::WriteAllText(
            store->GetDayPath(1, 0),
            R"({"$type": ")" + type + R"(", "ItemList": "[]", "Money": )" + c.value + R"(, "Tasks": "{}"})"));
        EXPECT_EQ(store->Read("ItemList", 1, 0), "[]");
        EXPECT_FALSE(store->HasKey("Money", 1, 0));
        // A write of one key has to carry the readable entries over into the new file, or ItemList
        // and Tasks would be lost.
        ASSERT_TRUE(store->Write("Room2", "x", 1, 0));
        EXPECT_EQ(store->Read("ItemList", 1, 0), "[]");
        EXPECT_EQ(store->Read("Tasks", 1, 0), "{}");
        EXPECT_EQ(store->Read("Room2", 1, 0), "x");
    }
}

TEST_F(SaveStoreTest, EndlessLineFiveHundredIsAnOrdinaryLine) {
    ASSERT_TRUE(store->Write("PlayerAssetKey", "{}", 1, 500));
    EXPECT_EQ(store->Read("PlayerAssetKey", 1, 500), "{}");
    EXPECT_EQ(store->FindLastDayPlayedPart1(500), 1);
}

TEST_F(SaveStoreTest, MissingFilesReadEmptyAndCheckFalse) {
    EXPECT_EQ(store->Read("ItemList", 4, 1), "");
    // Without a key, Read returns the text of the whole file.
    EXPECT_EQ(store->Read(4, 1), "");
    EXPECT_FALSE(store->HasKey("ItemList", 4, 1));
    EXPECT_FALSE(store->DayPart1IsFinished(4, 1));
    // Days start at 1, so 0 stands for no day found.
    EXPECT_EQ(store->FindLastDayPlayedPart1(1), 0);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(1), 0);
    EXPECT_EQ(store->FindLastDayPlayedPart1(), 0);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(), 0);
}

TEST_F(SaveStoreTest, SearchesStopAtTheFirstGapAndDeletionsToo) {
    MakeDays(0, {1, 2, 4});
    // Day 3 is missing, so the search ends at 2 and does not see day 4. Deletion walks the same
    // way, which is why day 4 survives it below.
    EXPECT_EQ(store->FindLastDayPlayedPart1(0), 2);
    store->DeleteBranchById(0);
    EXPECT_FALSE(Files::Exists(store->GetDayPath(1, 0)));
    EXPECT_FALSE(Files::Exists(store->GetDayPath(2, 0)));
    EXPECT_TRUE(Files::Exists(store->GetDayPath(4, 0)));

    MakeDays(1, {1, 2, 3, 5});
    // Deletes from day 2 onwards and keeps day 1. The walk ends at the missing day 4, so day 5
    // stays.
    store->DeleteDaysOnBranchById(1, 2);
    EXPECT_EQ(store->FindLastDayPlayedPart1(1), 1);
    EXPECT_TRUE(Files::Exists(store->GetDayPath(5, 1)));
}

TEST_F(SaveStoreTest, WithoutDayOneNothingCountsAsPlayed) {
    MakeDays(0, {2, 3});
    // Even a day with its second part recorded does not count when day 1 is absent.
    ASSERT_TRUE(store->Write("DayPartFinished", "2", 3, 0));
    EXPECT_EQ(store->FindLastDayPlayedPart1(0), 0);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(0), 0);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(), 0);
}

TEST_F(SaveStoreTest, TheLastDayCountsAsCompleteOnlyAfterItsSecondPart) {
    struct Case {
        const char* dayPartFinished;
        int completely;
        bool part1Finished;
    };
    // With three days on the line, only "2" on day 3 makes the answer 3; otherwise the day before
    // it, 2, is the last complete one. Part one counts as finished for both "1" and "2", and the
    // empty string stands for a key that is not written.
    for (const Case& c : {Case{"1", 2, true}, Case{"2", 3, true}, Case{"0", 2, false}, Case{"", 2, false}}) {
        // Day 3 may still hold DayPartFinished from the previous case, and MakeDays would keep
        // that key, so the line is emptied first.
        store->DeleteBranchById(0);
        MakeDays(0, {1, 2, 3});
        if (*c.dayPartFinished) {
            ASSERT_TRUE(store->Write("DayPartFinished", c.dayPartFinished, 3, 0));
        }
        EXPECT_EQ(store->FindLastDayPlayedCompletely(0), c.completely) << c.dayPartFinished;
        EXPECT_EQ(store->FindLastDayPlayedCompletely(), c.completely) << c.dayPartFinished;
        EXPECT_EQ(store->DayPart1IsFinished(3, 0), c.part1Finished) << c.dayPartFinished;
    }
}

TEST_F(SaveStoreTest, SearchesOverAllLinesTakeTheLongestLineAndTheLowestOnATie) {
    MakeDays(1, {1, 2});
    MakeDays(3, {1, 2});
    ASSERT_TRUE(store->Write("DayPartFinished", "2", 2, 3));
    EXPECT_EQ(store->FindLastDayPlayedPart1(), 2);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(), 1);  // line 1 wins the tie; its day 2 has no second part
    MakeDays(3, {3});
    EXPECT_EQ(store->FindLastDayPlayedCompletely(), 2);
    MakeDays(7, {1, 2, 3, 4});  // beyond StoryBranchCount
    EXPECT_EQ(store->FindLastDayPlayedPart1(), 3);
    store->StoryBranchCount = 0;
    EXPECT_EQ(store->FindLastDayPlayedPart1(), 0);
    EXPECT_EQ(store->FindLastDayPlayedCompletely(), 0);
}

TEST_F(SaveStoreTest, AWholeFileWriteIsKeptAsItIsAndAKeyedWriteReplacesANonTable) {
    ::vk::test::ExpectLogError provoked0{"Save store: the day file"};
    const std::string restored = R"({"$type": "Dictionary<string,string>", "ItemList": "[1]"})";
    ASSERT_TRUE(store->Write(restored, 2, 0, false, MainStoryName::Ristova));
    // A whole-file write does not reformat the text, yet keyed reads can still decode it.
    EXPECT_EQ(store->Read(2, 0), restored);
    EXPECT_EQ(store->Read("ItemList", 2, 0), "[1]");

    // The whole-file form does not check that the text is a table, so this succeeds. Keyed reads
    // then find nothing, and the keyed write below starts a new table.
    ASSERT_TRUE(store->Write("[1, 2, 3]", 3, 0, false, MainStoryName::Ristova));
    EXPECT_EQ(store->Read("ItemList", 3, 0), "");
    EXPECT_FALSE(store->HasKey("ItemList", 3, 0));
    ASSERT_TRUE(store->Write("Tasks", "{}", 3, 0));
    EXPECT_EQ(store->Read("Tasks", 3, 0), "{}");
}

TEST_F(SaveStoreTest, ATruncatedDayFileReadsEmptyAndTheNextWriteMendsItWithoutTouchingOthers) {
    ::vk::test::ExpectLogError provoked0{"Save store: the day file cannot be read and counts as empty:"};
    MakeDays(0, {1, 2});
    ASSERT_TRUE(store->Write("PlayerAssetKey", "{\"money\": 5}", 2, 0));
    std::string day1 = FileText(1, 0);
    std::string day2 = FileText(2, 0);
    // The closing brace is the last part of the table, so half of the text cannot be a complete
    // document.
    ASSERT_TRUE(Files::WriteAllText(store->GetDayPath(2, 0), day2.substr(0, day2.size() / 2)));

    // Drops earlier messages, so the error checked below must come from these reads.
    log.Clear();
    EXPECT_EQ(store->Read("PlayerAssetKey", 2, 0), "");
    EXPECT_FALSE(store->HasKey("PlayerAssetKey", 2, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    // This search goes by the day file being there, not by its content, so the damaged day 2 still
    // counts as played.
    EXPECT_EQ(store->FindLastDayPlayedPart1(0), 2);

    ASSERT_TRUE(store->Write("PlayerAssetKey", "{\"money\": 6}", 2, 0));
    EXPECT_EQ(store->Read("PlayerAssetKey", 2, 0), "{\"money\": 6}");
    EXPECT_EQ(FileText(1, 0), day1);
}

TEST_F(SaveStoreTest, HostileDayFilesAreLoggedWithoutTheirBytesReadEmptyAndMendedByTheNextWrite) {
    ::vk::test::ExpectLogError provoked0{"Save store: the day file cannot be read and counts as empty:"};
    ::vk::test::ExpectLogError provoked1{"Save store: the day file"};
    // The first text breaks off inside a string; the other two are valid JSON but not objects,
    // hence the second message.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{\"ItemList\": \"\x01secret-bytes", "not valid JSON"},
        {"[1, 2, 3]", "holds no table"},
        {"42", "holds no table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        ASSERT_TRUE(Files::WriteAllText(store->GetDayPath(2, 0), c.text));
        EXPECT_EQ(store->Read("ItemList", 2, 0), "");
        EXPECT_FALSE(store->HasKey("ItemList", 2, 0));
        EXPECT_FALSE(store->DayPart1IsFinished(2, 0));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(LogLevel::Error, store->GetDayPath(2, 0))) << "the error names the file";
        // JSON parser messages often quote the text where they stopped, so passing one on
        // unchanged could put save data in the log.
        EXPECT_FALSE(log.Contains("secret-bytes")) << "the log shows none of the file's bytes";
        ASSERT_TRUE(store->Write("DayPartFinished", "1", 2, 0));
        EXPECT_EQ(store->Read("DayPartFinished", 2, 0), "1");
        EXPECT_TRUE(store->DayPart1IsFinished(2, 0));
    }
}

TEST_F(SaveStoreTest, AnInterruptedWriteLeavesThePreviousFileWhole) {
    ::vk::test::ExpectLogError provoked0{"Ristova_day1_sl0.txt (rename): Input/output error"};
    ASSERT_TRUE(store->Write("ItemList", "[\"pen\"]", 1, 0));
    std::string before = FileText(1, 0);
    Files::SimulateRenameFailure(true);
    // Both a replaced key and a new key must report the failure, because either one swaps in a
    // whole new file by rename.
    EXPECT_FALSE(store->Write("ItemList", "[\"stamp\"]", 1, 0));
    EXPECT_FALSE(store->Write("Tasks", "{}", 1, 0));
    Files::SimulateRenameFailure(false);
    EXPECT_EQ(FileText(1, 0), before);
    EXPECT_EQ(store->Read("ItemList", 1, 0), "[\"pen\"]");
    EXPECT_FALSE(store->HasKey("Tasks", 1, 0));
    // The single entry is the day file itself, so the failed writes also removed the temporary
    // files they had made.
    EXPECT_EQ(Files::ListFolder(dataDir).size(), 1u);  // no temporary left behind
}

TEST_F(SaveStoreTest, WithoutTheSceneDataHolderTheDefaultStoryIsUsedAndLogged) {
    // From here on `holder` points to a destroyed component, so Choose must not be called.
    Object::DestroyImmediate(&holder->gameObject());
    log.Clear();
    EXPECT_EQ(std::filesystem::path(store->GetDayPath(1, 0)), dataDir / "Ristova_day1_sl0.txt");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene-data holder"));
}

TEST_F(SaveStoreTest, TheInertStoreKeepsNothing) {
    PlayerPrefsDatabaseSystem inert;
    // Calling through the base reference tests the interface that game code shares between stores.
    const DatabaseSystem& db = inert;
    EXPECT_FALSE(db.Write("ItemList", "[]", 1, 0));
    EXPECT_FALSE(db.Write("text", 1, 0, true, MainStoryName::Casual));
    EXPECT_EQ(db.Read("ItemList", 1, 0), "");
    EXPECT_EQ(db.GetDayPath(1, 0), "");
    EXPECT_EQ(db.FindLastDayPlayedPart1(), 0);
    EXPECT_TRUE(Files::ListFolder(dataDir).empty());
}

// A game killed at any moment of a day end: the day file must be the old whole or the new whole.
class SaveStoreKillTest : public test::TempDataDirTest {
protected:
    SaveStoreKillTest() { GameObject::Create("PersistentData")->AddComponent<PersistentData>(); }
    // A member of the fixture and not a loaded asset, so it stays usable after the test calls
    // StartEngine again.
    TextFileDatabaseSystem store;
};

// The record of round n, large enough that a kill often lands inside the write.
std::string Payload(int round) {
    // The letter repeats every 26 rounds, so rounds 1 and 27 are both filled with 'b'; the number
    // at the end tells them apart.
    return std::string(60000, static_cast<char>('a' + round % 26)) + std::to_string(round);
}

TEST_F(SaveStoreKillTest, ADayFileKilledMidWriteIsOldOrNewAndTheNextStartLeavesNoTemporary) {
    const std::filesystem::path path = store.GetDayPath(1, 99);
    std::mt19937 random(7);
    // Means that no finished write has been seen yet, which makes the first child start at round
    // 0.
    int lastRound = -1;
    int roundsSeen = 0;
    // The kill lands between a quarter of one write and a few writes later, measured on this disk: a fixed
    // delay let a slow disk (a loaded machine's fsync) finish hardly any write, and a fast one finish them
    // all.
    const auto started = std::chrono::steady_clock::now();
    // The timing writes go to day 2, so day 1 does not exist when the first child starts.
    for (int round = 0; round < 3; ++round) store.Write({{"Round", "0"}, {"Payload", Payload(0)}}, 2, 99);
    // Average time of one write in microseconds, at least 1000. If the three writes take 30000
    // together, this is 10000, and the delay before a kill falls between 2500 and 42499.
    const auto oneWrite = std::max<long>(1000, std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::steady_clock::now() - started)
                                                       .count() /
                                                   3);
    // The check of the folder at the end expects the day 1 file alone.
    std::filesystem::remove(store.GetDayPath(2, 99));
    for (int kill = 0; kill < 25; ++kill) {
        // The child works on its own copy of the store and of lastRound. Its loop has no exit, so
        // it cannot run on into the rest of the test and ends only by the kill.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = lastRound + 1;; ++round)
                store.Write({{"Round", std::to_string(round)}, {"Payload", Payload(round)}}, 1, 99);
        }
        ::usleep(static_cast<useconds_t>(oneWrite / 4 + random() % (4 * oneWrite)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child makes sure that nothing is still writing when the file is read,
        // and leaves no zombie process.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Confirms that a signal ended the child; a normal exit would mean the writer stopped by
        // itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        // A missing file is fine only until the first finished write has been seen, as a kill may
        // come before it.
        if (!Files::Exists(path)) {
            ASSERT_EQ(lastRound, -1) << "a written day file disappeared";
            continue;
        }
        // A torn file fails to decode (and the test with it).
        DecodedValue decoded = JsonConverter::Deserialize(Files::ReadAllText(path).value(), path.string());
        ASSERT_NE(decoded.table(), nullptr);
        const StringTable& table = *decoded.table();
        ASSERT_EQ(table.size(), 2u);
        int round = std::stoi(table.at("Round"));
        // The payload is computed again from the stored round, so a file that mixes two rounds
        // fails even if it decodes.
        ASSERT_EQ(table.at("Payload"), Payload(round)) << "a torn file after kill " << kill;
        // Each child starts one round after the last one seen. An equal round means that the kill
        // came before the child finished a write.
        ASSERT_GE(round, lastRound);
        // Counts the kills that left a newer round in the file, not the rounds written.
        if (round > lastRound) ++roundsSeen;
        lastRound = round;
    }
    EXPECT_GE(roundsSeen, 3) << "the writer hardly ever finished a write; the loop proves little";

    // Killed writers may leave temporary files, and the loop does not remove them. After this new
    // start the folder must hold the day file alone.
    StartEngine();
    GameObject::Create("PersistentData")->AddComponent<PersistentData>();
    EXPECT_EQ(Files::ListFolder(dataDir), std::vector<std::filesystem::path>{path});
    // Reads the folder directly, so the check for temporaries does not depend on what
    // Files::ListFolder returns.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    EXPECT_EQ(std::stoi(store.Read("Round", 1, 99)), lastRound);
}

}  // namespace
}  // namespace vk
