/*
 * Collects read errors, each prefixed with the file and the current member path, and queues work
 * to run after the document is read; for writing, it turns object pointers into references. The
 * two resolve methods here find nothing: they are the fallback for a context without assets or
 * document objects.
 */
#include "engine/reflect/CodecContext.h"

#include "engine/base/Log.h"
#include "engine/object/Object.h"

namespace vk {

// Index parts join without a dot: "Components", "[2]" and "Speed" give "Components[2].Speed".
// Parts after the first must not be empty, since front() is read.
std::string ReadContext::MemberPath() const {
    std::string out;
    for (const auto& part : _path) {
        if (!out.empty() && part.front() != '[') out += '.';
        out += part;
    }
    return out;
}

void ReadContext::Error(std::string_view message) {
    std::string path = MemberPath();
    std::string line = path.empty() ? fmt::format("{}: {}", _file, message)
                                    : fmt::format("{}: member '{}': {}", _file, path, message);
    Log::Error("{}", line);
    _errors.push_back(std::move(line));
}

Object* ReadContext::ResolveAsset(std::string_view id, std::type_index, bool quietIfMissing) {
    if (!quietIfMissing) Error(fmt::format("unresolved reference '{}': no assets are available here", id));
    return nullptr;
}

void ReadContext::ResolveObjectLater(std::string path, std::type_index, std::function<void(Object*)>) {
    Error(fmt::format("unresolved reference '{}': no document objects are available here", path));
}

void ReadContext::Defer(std::function<void()> fn) {
    _deferred.push_back(std::move(fn));
}

void ReadContext::RunDeferred() {
    // Deferred work may queue more (a binding that needs another binding).
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        // Moved to a local before the call, because work that queues more may reallocate the
        // vector under the running function.
        auto fn = std::move(_deferred[i]);
        fn();
    }
    _deferred.clear();
}

nlohmann::json WriteContext::WriteReference(const Object* target) {
    if (!target) return nullptr;
    std::string id = target->ReferenceId();
    if (id.empty()) return nullptr;
    return nlohmann::json{{"$ref", std::move(id)}};
}

}  // namespace vk
