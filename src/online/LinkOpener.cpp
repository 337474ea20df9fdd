#include "online/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"

extern char** environ;

namespace vk {

namespace {
std::string g_lastOpened;
const bool kResetHook = (Engine::AddResetHook([] { g_lastOpened.clear(); }), true);

// Web pages and mails only: nothing else (files, other schemes) is handed to the desktop's opener.
bool IsOpenableAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
}
}  // namespace

const std::string& LinkOpener::LastOpened() {
    return g_lastOpened;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Log::Warning("[Link] only web and mail addresses are opened; refused '{}'", url);
        return false;
    }
    g_lastOpened = url;
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->Config().headless) {
        Log::Info("[Link] {} (not opened: headless)", url);
        return true;
    }
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("[Link] the desktop's opener cannot be started for {}", url);
        return false;
    }
    // The opener hands the address to the browser and ends at once; reap it so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

}  // namespace vk
