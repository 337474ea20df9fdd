/*
 * Holds enumerations by C++ type and converts between their values and text, treating values with
 * a single bit as flags that can be combined. NameOf() gives a name, a comma-separated list of
 * flags or, failing both, the number; Parse() accepts all three forms. Instance() runs the queued
 * registrations before it returns, so lookups see them.
 */
#include "engine/reflect/EnumRegistry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Log.h"

namespace vk {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for a negative char, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

const EnumEntry* EnumInfo::FindByValue(std::int64_t value) const {
    for (const auto& e : entries)
        if (e.value == value) return &e;
    return nullptr;
}

const EnumEntry* EnumInfo::FindByName(std::string_view n) const {
    for (const auto& e : entries)
        if (EqualsIgnoreCase(e.name, n)) return &e;
    return nullptr;
}

// Parts are joined with OR: if Read is 1 and Write is 4, "read, 4" gives 5. An empty part, as in
// "Read,", fails the whole text. Numbers are not checked against the entries; Holds() does that.
std::optional<std::int64_t> EnumInfo::Parse(std::string_view text) const {
    std::int64_t result = 0;
    bool any = false;
    while (true) {
        auto comma = text.find(',');
        std::string_view part = Trim(text.substr(0, comma));
        if (part.empty()) return std::nullopt;
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The digits must fill the part: "3D" stops early and is tried as a name instead.
        if (ec == std::errc() && end == part.data() + part.size()) {
            result |= v;
        } else if (const EnumEntry* e = FindByName(part)) {
            result |= e->value;
        } else {
            return std::nullopt;
        }
        any = true;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!any) return std::nullopt;
    return result;
}

// Accepts a listed value or, for a set of flags, a combination of its bits. With entries 1, 2 and
// 4, 5 is held and 8 is not. With entries 1 to 6, the three single bits do not outnumber 3, 5 and
// 6, so 7 is refused.
bool EnumInfo::Holds(std::int64_t value) const {
    if (FindByValue(value)) return true;
    std::int64_t bits = 0;
    int singleBits = 0;
    int others = 0;
    for (const auto& e : entries) {
        // Clearing the lowest set bit leaves zero only for a single bit: 4 & 3 is 0, but 6 & 5 is
        // 4.
        if (e.value > 0 && (e.value & (e.value - 1)) == 0) {
            bits |= e.value;
            ++singleBits;
        } else if (e.value != 0) {
            ++others;
        }
    }
    // A plain list (0, 1, 2, 3, ...) has a few single bits among its values, but no combinations.
    if (singleBits <= others) return false;
    // No flag at all is a value of every set of flags (a day that requires no paper).
    return value >= 0 && (value & ~bits) == 0;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    if (const EnumEntry* e = FindByValue(value)) return e->name;
    // A combination of flags: the names of the single bits it holds, when they account for all of it.
    std::string out;
    // Tracks the bits already named, so an unknown bit is not lost: with only 1 and 4 listed, 7
    // covers 5 and is given as "7".
    std::int64_t covered = 0;
    for (const auto& e : entries) {
        if (e.value <= 0 || (e.value & (e.value - 1)) != 0) continue;
        if ((value & e.value) == e.value) {
            if (!out.empty()) out += ", ";
            out += e.name;
            covered |= e.value;
        }
    }
    if (!out.empty() && covered == value) return out;
    return std::to_string(value);
}

std::string EnumInfo::DescriptionOf(std::int64_t value) const {
    if (const EnumEntry* e = FindByValue(value)) return e->description.empty() ? e->name : e->description;
    return NameOf(value);
}

EnumRegistry& EnumRegistry::Instance() {
    static EnumRegistry registry;
    // Runs once the static is built, so a registration that calls Instance() again gets the
    // finished registry.
    detail::DeferredRegistration::RunQueued();
    return registry;
}

void EnumRegistry::Register(EnumInfo info) {
    // The first registration of a type stays in force; a later one is logged and dropped.
    if (_byType.count(info.type)) {
        Log::Error("Enumeration '{}' is registered twice", info.name);
        return;
    }
    auto type = info.type;
    _byType.emplace(type, std::move(info));
}

const EnumInfo* EnumRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : &it->second;
}

// Compares with exact case, unlike the names of the entries.
const EnumInfo* EnumRegistry::Find(std::string_view name) const {
    for (auto& [type, info] : _byType)
        if (info.name == name) return &info;
    return nullptr;
}

}  // namespace vk
