#pragma once
// Whole-file access. Every write is atomic: the text goes to a temporary file in the same folder, which is
// synced and then renamed over the target, and the folder is synced, so a crash or a full disk leaves either
// the old file or the new one, never half of either. Failures are logged and reported to the caller.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // The whole content; nullopt when the file is missing or cannot be read (the latter is logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // Replaces the whole file atomically; false (logged) when anything failed, and the old file is untouched.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view content);
    // Makes an empty file when none exists; an existing file is left as it is.
    static bool CreateEmpty(const std::filesystem::path& path);
    // True when a file was removed; a missing file gives false without a log line.
    static bool Delete(const std::filesystem::path& path);
    static bool CreateFolder(const std::filesystem::path& folder);
    // The regular files directly inside the folder, sorted by name; a missing folder gives none.
    static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);
    // Removes the temporaries that writes cut short by a crash or a kill left in the folder: only files named
    // as WriteAllText names its own (".<file>.<process>.<n>.tmp"), and only those of processes that are no
    // longer running, so a write in flight in another running game is never touched. Returns how many went.
    static int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

    // Test seam: while set, the rename that publishes a write fails as a full or read-only disk would.
    static void SimulateRenameFailure(bool fail);
};

}  // namespace vk
