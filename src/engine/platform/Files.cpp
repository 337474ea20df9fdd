/*
 * Reads, writes, lists and deletes whole files, reporting failure through return values and the
 * log. A write goes to a hidden temporary beside the target, is flushed, and is then renamed over
 * it, so the target holds either its old content or the complete new one. The temporary's name
 * carries the process id and a counter; listing hides such files, and the cleanup uses the id to
 * spare those whose writer still runs.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// When set, WriteAllText fails just before its rename, as if the disk had refused it.
std::atomic<bool> g_failRename{false};
// Keeps names apart when several threads of this process write the same file; the process id does
// so between processes.
std::atomic<unsigned> g_tempCounter{0};

// Call this before anything else can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Closes the descriptor on every path out of the write.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    bool Close() {
        if (_fd < 0) return true;
        int rc = ::close(_fd);
        // Cleared even when close fails: the number may soon belong to another file, and the
        // destructor must not close that one.
        _fd = -1;
        return rc == 0;
    }

private:
    int _fd;
};

// write may take only part of the data: if 6 of 10 bytes go out, the next round sends the
// remaining 4. An interrupted call is repeated, and empty content succeeds without a write.
bool WriteFully(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a warning, because the rename has already happened and the new content is in place.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0)
        Log::Warning("Cannot sync the folder {}: {}", folder.string(), ErrnoText());
}

// A write cut short by a crash can leave its temporary behind; it is never one of the caller's files.
bool IsLeftoverTemporary(const fs::path& path) {
    std::string name = path.filename().string();
    // Five characters are the leading dot plus ".tmp", so at least one more must stand between
    // them.
    return name.size() > 5 && name.front() == '.' && name.ends_with(".tmp");
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of one of our temporaries (".<file>.<pid>.<n>.tmp"), or 0 for any other name.
pid_t TemporaryWriter(const fs::path& path) {
    std::string name = path.filename().string();
    if (!IsLeftoverTemporary(path)) return 0;
    // Parsed from the right, because the file name may contain dots itself:
    // ".save.json.4120.7.tmp" gives the stem "save.json.4120.7", counter 7 and process 4120.
    std::string_view stem = std::string_view(name).substr(1, name.size() - 5);  // "<file>.<pid>.<n>"
    std::size_t counterDot = stem.rfind('.');
    if (counterDot == std::string_view::npos || !AllDigits(stem.substr(counterDot + 1))) return 0;
    std::size_t pidDot = stem.rfind('.', counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0 || counterDot == 0) return 0;
    std::string_view pid = stem.substr(pidDot + 1, counterDot - pidDot - 1);
    // At most nine digits, so the value fits a 32-bit pid and stol cannot overflow.
    if (!AllDigits(pid) || pid.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 only probes for existence, and EPERM means the process exists but belongs to someone
// else. Pass a positive pid: kill gives zero and negative values a group meaning.
bool ProcessIsRunning(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

// A bare name such as "a.txt" has an empty parent, which open could not use as a folder.
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

void Files::SimulateRenameFailure(bool fail) {
    g_failRename = fail;
}

// True for regular files only; a folder, or a path that cannot be examined, gives false without an
// exception.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A missing file gives nullopt without a log entry, while an empty file gives an empty string.
std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    if (!Exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open {} for reading: {}", path.string(), ErrnoText());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Cannot read {}", path.string());
        return std::nullopt;
    }
    return content;
}

bool Files::WriteAllText(const fs::path& path, std::string_view content) {
    const fs::path folder = FolderOf(path);
    // Same folder as the target, so the rename never crosses file systems.
    fs::path temp =
        folder / fmt::format(".{}.{}.{}.tmp", path.filename().string(), ::getpid(), g_tempCounter++);
    auto fail = [&](std::string_view step) {
        // The error text is taken before unlink, which may overwrite errno.
        Log::Error("Cannot write {} ({}): {}", path.string(), step, ErrnoText());
        ::unlink(temp.c_str());
        return false;
    };

    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return fail("create temporary file");
    if (!WriteFully(fd.Get(), content)) return fail("write");
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (::fsync(fd.Get()) != 0) return fail("sync");
    // Closed by hand because a late write error may show up here, and the destructor would drop
    // it.
    if (!fd.Close()) return fail("close");
    if (g_failRename) {
        // Gives the simulated failure an error text of its own.
        errno = EIO;
        return fail("rename");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    SyncFolder(folder);
    return true;
}

// An existing file keeps its content and counts as success.
bool Files::CreateEmpty(const fs::path& path) {
    if (Exists(path)) return true;
    return WriteAllText(path, {});
}

// A path that was not there returns false without an error being logged.
bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) Log::Error("Cannot delete {}: {}", path.string(), ec.message());
    return removed;
}

bool Files::CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create the folder {}: {}", folder.string(), ec.message());
    // Judged by the error code, since create_directories also returns false when the folder
    // already exists.
    return !ec;
}

std::vector<fs::path> Files::ListFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so one unreadable entry is skipped without ending the listing.
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && !IsLeftoverTemporary(it->path())) files.push_back(it->path());
    }
    if (ec) Log::Error("Cannot list the folder {}: {}", folder.string(), ec.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

int Files::RemoveLeftoverTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        pid_t writer = TemporaryWriter(it->path());
        // Skips names that are not our temporaries and writes that may still be in progress,
        // including this process's own. If another process has since taken the number, the file
        // stays.
        if (writer <= 0 || ProcessIsRunning(writer)) continue;
        std::error_code removeEc;
        if (fs::remove(it->path(), removeEc))
            ++removed;
        else if (removeEc)
            Log::Warning("Cannot remove the leftover temporary {}: {}", it->path().string(),
                         removeEc.message());
    }
    if (ec) Log::Error("Cannot list the folder {}: {}", folder.string(), ec.message());
    if (removed > 0)
        Log::Info("Removed {} temporary files left by interrupted writes in {}", removed, folder.string());
    return removed;
}

}  // namespace vk
