/*
 * Loads libcurl at run time and fills a table of its function pointers, which callers use in place
 * of linking against the library. Get hands Open to OpenOnce; Open loads the library, resolves the
 * names through Bind and runs curl's global setup last. The table is all or nothing: one missing
 * function yields no table, so code that holds a CurlLibrary pointer need not test its members.
 */
#include "online/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/OpenOnce.h"

namespace vk {

namespace {

// The cast takes its type from the target member, so the compiler cannot tell whether the name
// belongs to that member. A wrong pair would build and fail only when called.
template <typename Fn>
bool Bind(void* handle, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out) Log::Error("The web library has no function {}; the web service is not reached this run", name);
    return out != nullptr;
}

std::optional<CurlLibrary> Open() {
    // RTLD_NOW resolves the library's undefined functions here, so a broken dependency fails at
    // this call and not in the middle of a transfer. RTLD_LOCAL keeps its symbols out of the
    // lookup for libraries loaded later.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once and kept, because dlerror clears its message: a second call would return null.
        const char* why = dlerror();
        Log::Error(
            "The web library (libcurl.so.4) cannot be loaded ({}); the web service is not reached this run",
            why ? why : "no reason given");
        return std::nullopt;
    }
    CurlLibrary c;
    // The chain stops at the first missing name, so a failure logs one error and leaves the later
    // members null.
    bool ok =
        Bind(handle, "curl_global_init", c.global_init) && Bind(handle, "curl_easy_init", c.easy_init) &&
        Bind(handle, "curl_easy_setopt", c.easy_setopt) &&
        Bind(handle, "curl_easy_getinfo", c.easy_getinfo) &&
        Bind(handle, "curl_easy_cleanup", c.easy_cleanup) &&
        Bind(handle, "curl_easy_strerror", c.easy_strerror) &&
        Bind(handle, "curl_slist_append", c.slist_append) &&
        Bind(handle, "curl_slist_free_all", c.slist_free_all) &&
        Bind(handle, "curl_multi_init", c.multi_init) &&
        Bind(handle, "curl_multi_cleanup", c.multi_cleanup) &&
        Bind(handle, "curl_multi_add_handle", c.multi_add_handle) &&
        Bind(handle, "curl_multi_remove_handle", c.multi_remove_handle) &&
        Bind(handle, "curl_multi_perform", c.multi_perform) &&
        Bind(handle, "curl_multi_poll", c.multi_poll) && Bind(handle, "curl_multi_wakeup", c.multi_wakeup) &&
        Bind(handle, "curl_multi_info_read", c.multi_info_read) && Bind(handle, "curl_url", c.url) &&
        Bind(handle, "curl_url_set", c.url_set) && Bind(handle, "curl_url_get", c.url_get) &&
        Bind(handle, "curl_url_cleanup", c.url_cleanup) && Bind(handle, "curl_free", c.free);
    if (!ok) return std::nullopt;  // the handle stays open: nothing else will want it
    // Has to precede the use of the other curl functions, and goes through the table itself, so it
    // waits until the binding has succeeded.
    c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    return OpenOnce(&Open);
}

}  // namespace vk
