// Whole-file access: atomic replacement, and the folder operations the save store builds on.

#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempDataDir.h"
#include "engine/platform/Paths.h"

namespace vk {
namespace {

using FilesTest = test::TempDataDirTest;
namespace fs = std::filesystem;

// The tests work on real files under the fixture's data folder and watch the log for the errors
// that a failed write must leave. A write goes first to a temporary beside the target and is then
// renamed onto it, so a failure at the rename leaves the target as it was; SimulateRenameFailure
// forces that case. The last test covers temporaries left by ended processes, which the next
// engine start removes.
TEST_F(FilesTest, WrittenTextIsReadBackWholeAndReplacesTheOldText) {
    fs::path file = Paths::PersistentFolder() / "day1_sl99.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "a much longer first text\nwith two lines"));
    // The length is passed because a bare literal would end at the zero byte: 5 + 1 + 3 = 9 bytes.
    // Being shorter than the first text, it also shows that no old tail remains.
    ASSERT_TRUE(Files::WriteAllText(file, std::string("short\0bin", 9)));
    EXPECT_EQ(Files::ReadAllText(file), std::string("short\0bin", 9));
    // Only the file itself is left: the temporary was renamed onto it.
    EXPECT_EQ(Files::ListFolder(file.parent_path()), std::vector<fs::path>{file});
}

TEST_F(FilesTest, FailedRenameLeavesThePreviousFileIntactAndNoTemporaryBehind) {
    fs::path file = Paths::PersistentFolder() / "Ristova_day2_sl0.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "previous"));
    Files::SimulateRenameFailure(true);
    EXPECT_FALSE(Files::WriteAllText(file, "next"));
    Files::SimulateRenameFailure(false);

    EXPECT_EQ(Files::ReadAllText(file), "previous");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Ristova_day2_sl0.txt"));
    // Counts with the raw directory iterator, because ListFolder leaves temporaries out and would
    // hide one left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, FailedFirstWriteCreatesNoFile) {
    fs::path file = Paths::PersistentFolder() / "new.txt";
    Files::SimulateRenameFailure(true);
    test::ExpectLogError failed{"new.txt (rename)"};
    EXPECT_FALSE(Files::WriteAllText(file, "x"));
    // With no previous file to keep, a failed write must leave nothing at all, not even an empty
    // file.
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsWithALogLine) {
    // A write does not make missing folders: the caller has to create the folder first, after
    // which the same write succeeds.
    EXPECT_FALSE(Files::WriteAllText(dataDir / "YourStory" / "story_0.txt", "{}"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "story_0.txt"));
    ASSERT_TRUE(Files::CreateFolder(dataDir / "YourStory"));
    EXPECT_TRUE(Files::WriteAllText(dataDir / "YourStory" / "story_0.txt", "{}"));
}

TEST_F(FilesTest, CreateEmptyMakesAMissingFileAndNeverTruncatesAnExistingOne) {
    fs::path file = Paths::PersistentFolder() / "day3_sl99.txt";
    ASSERT_TRUE(Files::CreateEmpty(file));
    // An empty file reads as an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(Files::ReadAllText(file), "");
    ASSERT_TRUE(Files::WriteAllText(file, "kept"));
    // Returns true for an existing file too, so the result says that the file is there, not that
    // it was just made.
    ASSERT_TRUE(Files::CreateEmpty(file));
    EXPECT_EQ(Files::ReadAllText(file), "kept");
}

TEST_F(FilesTest, MissingFileReadsAsNothingAndDeletesAsNothing) {
    fs::path file = Paths::PersistentFolder() / "missing.txt";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), std::nullopt);
    EXPECT_FALSE(Files::Delete(file));
    // A missing file is an ordinary answer, not an error, so callers may read or delete without
    // asking Exists first.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(FilesTest, ListFolderGivesTheFilesSortedWithoutSubfoldersOrLeftoverTemporaries) {
    fs::path folder = Paths::PersistentFolder();
    ASSERT_TRUE(Files::WriteAllText(folder / "b.txt", "b"));
    ASSERT_TRUE(Files::WriteAllText(folder / "a.txt", "a"));
    ASSERT_TRUE(Files::CreateFolder(folder / "ApiData"));
    // What a write cut short by a crash leaves behind.
    std::ofstream(folder / ".a.txt.99.0.tmp") << "half";

    EXPECT_EQ(Files::ListFolder(folder), (std::vector<fs::path>{folder / "a.txt", folder / "b.txt"}));
    // A missing folder gives an empty list, the same answer as a folder without files.
    EXPECT_TRUE(Files::ListFolder(folder / "none").empty());
}

// The id of a process that has ended (and been reaped), as a write killed mid-way leaves in its temporary.
pid_t EndedProcess() {
    pid_t child = ::fork();
    // The child leaves through _exit, so it does not run the exit handlers or flush the buffers it
    // inherited from the test process.
    if (child == 0) ::_exit(0);
    // Without the wait the child would remain a zombie, whose id still counts as an existing
    // process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(FilesTest, TheNextStartRemovesOnlyTheTemporariesOfWritesWhoseProcessEnded) {
    fs::path folder = Paths::PersistentFolder();
    const std::string ended = std::to_string(EndedProcess());
    // The parent of the test process stands in for another program that is still running.
    const std::string running = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    };
    // A temporary of a write is named by a dot, the target's name, a process id, a counter and
    // ".tmp". The last five rows do not fit: no id, a letter before the id, no counter, no leading
    // dot, and a plain file. They stay even where the id belongs to an ended process.
    const std::vector<Case> cases = {
        {".day1_sl99.txt." + ended + ".0.tmp", true},
        {".prefs.json." + ended + ".17.tmp", true},
        {".Ristova_day2_sl0.txt." + ended + ".3.tmp", true},
        {".day1_sl99.txt." + running + ".0.tmp", false},  // a write in flight in another game
        {".day1_sl99.txt." + std::to_string(::getpid()) + ".0.tmp", false},  // one of this run's own
        {".notes.tmp", false},
        {".day1_sl99.txt.x" + ended + ".0.tmp", false},
        {".day1_sl99.txt." + ended + ".tmp", false},
        {"day1_sl99.txt." + ended + ".0.tmp", false},
        {"day1_sl99.txt", false},
    };
    for (const Case& c : cases) std::ofstream(folder / c.name) << "half";

    // The clean-up belongs to the start of the engine, so the files have to be in place before
    // this call.
    StartEngine();
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed 3 temporary files"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace vk
