/*
 * Picks each folder from a fixed order of sources: the running engine's dataDir, then an absolute
 * XDG variable, then the home folder. The choice is worked out again on each call, so the answer
 * can change once an engine with a dataDir is current.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

const char* kAppFolder = "varkona";

// Empty stands both for no running engine and for an unset dataDir, so the folders can be asked
// for before an engine exists.
std::string DataDirOverride() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Config().dataDir : std::string{};
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    Log::Warning("No home folder is known; saving under the working folder");
    return fs::current_path();
}

// The XDG rules ignore a relative value: it would move with the working folder.
fs::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute())
        return fs::path(value) / kAppFolder;
    return HomeFolder() / fallbackUnderHome / kAppFolder;
}

// A failure is only logged and the path is returned all the same, so callers notice it when their
// own file access fails.
fs::path Ensure(fs::path folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the folder {}: {}", folder.string(), ec.message());
    return folder;
}

}  // namespace

fs::path Paths::PersistentFolder() {
    return Ensure(PersistentFolderIfAny());
}

fs::path Paths::PersistentFolderIfAny() {
    std::string dataDir = DataDirOverride();
    if (!dataDir.empty()) return fs::absolute(dataDir);
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Paths::CacheFolder() {
    std::string dataDir = DataDirOverride();
    if (!dataDir.empty()) return Ensure(fs::absolute(dataDir) / "cache");
    return Ensure(XdgFolder("XDG_CACHE_HOME", ".cache"));
}

}  // namespace vk
