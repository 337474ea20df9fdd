/*
 * Keeps one process-wide store in memory, filled from disk by the first call that needs it.
 * Getters, setters and deletions go through Loaded(), which reads and parses the file once;
 * changes raise the dirty flag, and Save() writes the whole map back only while that flag is up.
 * Engine hooks save on quit and replace the store on reset, so the next access loads again.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <variant>

#include "engine/Engine.h"
#include "engine/base/JsonOversizedNumbers.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace vk {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
};

Store& State() {
    static Store store;
    return store;
}

// Works key by key, so one unusable value is dropped with a warning while the rest load. For
// example, 3000000000 is unsigned and above 2147483647, fails the number tests and is ignored. A
// dropped key also leaves the file at the next save that writes.
std::map<std::string, Value, std::less<>> Parse(const std::string& text, const std::filesystem::path& path) {
    std::map<std::string, Value, std::less<>> values;
    // The false turns exceptions off: malformed text gives a discarded value, which the next test
    // catches.
    nlohmann::json root =
        nlohmann::json::parse(WithOversizedNumbersNulled(text, path.string()), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(
            "The preferences file {} is broken; starting with no preferences (the file is kept until the "
            "next save)",
            path.string());
        return values;
    }
    for (auto& [key, v] : root.items()) {
        // A number is kept only when it fits: an unsigned one above the int range would read as negative,
        // a double beyond float as infinity (saved back as null).
        if (v.is_number_unsigned()
                ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                : v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      v.get<std::int64_t>() <= std::numeric_limits<int>::max())
            values[key] = static_cast<int>(v.get<std::int64_t>());
        else if (v.is_number_float() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max())
            values[key] = static_cast<float>(v.get<double>());
        else if (v.is_string())
            values[key] = v.get<std::string>();
        else
            Log::Warning(
                "The preference \"{}\" in {} holds no integer, float or text that fits; it is ignored", key,
                path.string());
    }
    return values;
}

Store& Loaded() {
    Store& s = State();
    if (s.loaded) return s;
    // Set even when the file turns out missing or broken, so it is not read and reported again on
    // each access.
    s.loaded = true;
    s.dirty = false;
    // Save() reuses this path, so the store is written back to where it was loaded from;
    // FilePath() works the folder out anew.
    s.path = Paths::PersistentFolder() / Preferences::FileName;
    s.values.clear();
    if (auto text = Files::ReadAllText(s.path)) s.values = Parse(*text, s.path);
    return s;
}

// Null both for a missing key and for one held as another type: an int 5 asked for as a float
// gives the default, not 5.0. The result points into the map, so it must be copied before the
// entry is changed or erased.
template <typename T>
const T* Find(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Set(std::string_view key, Value value) {
    Store& s = Loaded();
    s.values.insert_or_assign(std::string(key), std::move(value));
    // Raised without comparing values, so storing an equal value still makes the next Save()
    // write.
    s.dirty = true;
}

// Each run reads the file afresh; what a run did not save is gone with it, as on a crash.
const bool g_registered = [] {
    Engine::AddResetHook([] { State() = Store{}; });
    Engine::AddQuitHook([] { Preferences::Save(); });
    return true;
}();

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    // Deleting a missing key leaves the flag alone and so causes no write.
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Preferences::DeleteAll() {
    // Loading matters although the values are thrown away: it sets the path and the loaded flag,
    // without which Save() would return early.
    Store& s = Loaded();
    s.values.clear();
    s.dirty = true;
}

bool Preferences::Save() {
    // Uses State() rather than Loaded(), so a run that touched no preference does not read the
    // file just to quit.
    Store& s = State();
    if (!s.loaded || !s.dirty) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : s.values)
        std::visit([&, &k = key](const auto& v) { root[k] = v; }, value);
    // A text that is not valid UTF-8 must not stop the save: its bad bytes are replaced.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!Files::WriteAllText(s.path, text)) return false;
    s.dirty = false;
    return true;
}

std::filesystem::path Preferences::FilePath() {
    return Paths::PersistentFolder() / FileName;
}

}  // namespace vk
