#pragma once
// Where the game keeps what it saves (the persistent folder) and what it may lose (the cache folder).
// Both are made on first use. EngineConfig::dataDir (the --data-dir option) moves the persistent folder, and
// the cache then lives inside it, so one option keeps a whole run's files in one place.

#include <filesystem>

namespace vk {

class Paths {
public:
    // dataDir of the running engine, else $XDG_DATA_HOME/varkona, else ~/.local/share/varkona.
    static std::filesystem::path PersistentFolder();
    // The same folder without making it (for start-up work that has nothing to do when it is missing).
    static std::filesystem::path PersistentFolderIfAny();
    // <dataDir>/cache when dataDir is set, else $XDG_CACHE_HOME/varkona, else ~/.cache/varkona.
    static std::filesystem::path CacheFolder();
};

}  // namespace vk
