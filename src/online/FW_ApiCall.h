#pragma once
// What the web client's calls share: the device's values of a request, the log line of a reply without
// success, and callbacks that reach a call only while its component lives.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class FW_JsonWebRequesterApi;

struct FW_ApiCall {
    static std::string GameVersion();
    static std::string DeviceModel();
    static std::string OsType();
    // Logs the code of a reply without success ("Code 401 , ..." and "Code 200 ..." have their own texts)
    // and, when asked, each of its errors as "error: " and the text.
    static void LogFailedReply(int code, const std::vector<std::string>& errors, bool logErrors);
    // The requester on the call's own object; logged when the object has none.
    static FW_JsonWebRequesterApi* RequesterOf(Component& call);

    // Whether the developers' API test scene is the active scene (timed repeats do nothing there).
    static bool InTestApiScene();

    // A callback that runs the member function while the call lives, and does nothing after it is gone.
    template <typename C>
    static std::function<void(const std::string&)> Bind(C* call, void (C::*fn)(const std::string&)) {
        Ref<C> self(call);
        return [self, fn](const std::string& text) {
            if (C* live = self.Get()) (live->*fn)(text);
        };
    }
};

}  // namespace vk
