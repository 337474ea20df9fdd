// The persistent and cache folders: the data-dir option, the XDG variables and their fallbacks.

#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TempDataDir.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using PathsTest = test::TempDataDirTest;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value means that the variable is to be unset. The old value is copied into a string,
    // since the text getenv points to may change once setenv runs.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again rather than left as an empty string.
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(PathsTest, DataDirHoldsThePersistentFolderWithTheCacheInsideAndBothAreMadeOnFirstUse) {
    // Has to come before the calls below, as asking for a folder is what creates it.
    EXPECT_FALSE(fs::exists(dataDir));
    EXPECT_EQ(Paths::PersistentFolder(), fs::absolute(dataDir));
    EXPECT_EQ(Paths::CacheFolder(), fs::absolute(dataDir) / "cache");
    EXPECT_TRUE(fs::is_directory(dataDir / "cache"));
}

TEST_F(PathsTest, WithoutDataDirTheXdgFoldersAreUsed) {
    // Ends the fixture's engine before another one is made, so that the plain engine's settings
    // apply.
    engine.reset();
    Engine plain;
    // Set after the engine was made and still honoured, so the variables are read when a folder is
    // asked for.
    ScopedEnv data("XDG_DATA_HOME", (dataDir / "data").c_str());
    ScopedEnv cache("XDG_CACHE_HOME", (dataDir / "cachehome").c_str());
    EXPECT_EQ(Paths::PersistentFolder(), dataDir / "data" / "varkona");
    EXPECT_EQ(Paths::CacheFolder(), dataDir / "cachehome" / "varkona");
    EXPECT_TRUE(fs::is_directory(dataDir / "data" / "varkona"));
}

TEST_F(PathsTest, UnsetOrRelativeXdgVariablesFallBackUnderHome) {
    engine.reset();
    Engine plain;
    ScopedEnv home("HOME", dataDir.c_str());
    // A relative path is passed over just like the unset variable below, so no folder depends on
    // the working directory.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(Paths::PersistentFolder(), dataDir / ".local/share/varkona");
    EXPECT_EQ(Paths::CacheFolder(), dataDir / ".cache/varkona");
}

}  // namespace
}  // namespace vk
