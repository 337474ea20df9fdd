/*
 * Turns text into enumeration values or descriptions, counts members and draws random ones,
 * working on 64-bit values so that the header's templates need only cast. Parse is the core:
 * DescriptionFromString and ParseOrThrow both go through it and differ in how they report a
 * refusal. Info logs a missing registration and returns null, which each user of it has to handle.
 * Flag types are kept in a separate set, so MarkAsFlags must have run before a comma list of that
 * type can be parsed.
 */
#include "core/EnumHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// A function-local static is built on first use, so VK_ENUM_FLAGS can insert during static
// initialization whatever the order of the source files.
std::unordered_set<std::type_index>& FlagTypes() {
    static std::unordered_set<std::type_index> types;
    return types;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsSingleBit(std::int64_t v) {
    // Subtracting 1 flips the lowest set bit and those below it: 4 & 3 is 0, so 4 passes, while 6
    // & 5 is 4, so 6 fails. Zero and negative values are refused first.
    return v > 0 && (v & (v - 1)) == 0;
}

const EnumEntry* FindName(const EnumInfo& info, std::string_view name, bool ignoreCase) {
    if (ignoreCase) return info.FindByName(name);
    for (const auto& e : info.entries)
        if (e.name == name) return &e;
    return nullptr;
}

// A member name or a decimal number, as it stands; nullopt for anything else.
std::optional<std::int64_t> ParsePart(const EnumInfo& info, std::string_view part, bool ignoreCase) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // The number must use up the whole part; "3a" or a number too large for 64 bits goes on to the
    // name lookup instead.
    if (ec == std::errc() && end == part.data() + part.size()) return v;
    if (const EnumEntry* e = FindName(info, part, ignoreCase)) return e->value;
    return std::nullopt;
}

// True when the value is the or of single-bit members.
bool IsFlagCombination(const EnumInfo& info, std::int64_t value) {
    // With members 1, 2 and 4, the value 5 is covered by 1 and 4 and passes; 9 is covered only by
    // 1 and fails. Zero passes only as a member of its own, which Parse checks separately.
    std::int64_t covered = 0;
    for (const auto& e : info.entries)
        if (IsSingleBit(e.value) && (value & e.value) == e.value) covered |= e.value;
    return value != 0 && covered == value;
}

}  // namespace

std::optional<std::int64_t> EnumHelper::Parse(const EnumInfo& info, std::string_view text, bool ignoreCase) {
    const bool flags = IsFlags(info.type);
    std::int64_t result = 0;
    int parts = 0;
    bool allSingleBits = true;
    for (std::string_view rest = text;;) {
        auto comma = rest.find(',');
        std::string_view part = Trim(rest.substr(0, comma));
        // An empty part refuses the whole text, so "A,,B", a trailing comma and a blank text all
        // fail here.
        if (part.empty()) return std::nullopt;
        auto v = ParsePart(info, part, ignoreCase);
        if (!v) return std::nullopt;
        // Within a list each part must itself be a single-bit member, so a member naming a
        // combination, such as 3, is accepted alone but not in a list.
        allSingleBits = allSingleBits && IsSingleBit(*v) && info.FindByValue(*v);
        result |= *v;
        ++parts;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (parts > 1) return flags && allSingleBits ? std::optional(result) : std::nullopt;
    if (info.FindByValue(result) || (flags && IsFlagCombination(info, result))) return result;
    return std::nullopt;
}

void EnumHelper::MarkAsFlags(std::type_index type) {
    FlagTypes().insert(type);
}

bool EnumHelper::IsFlags(std::type_index type) {
    return FlagTypes().count(type) > 0;
}

const EnumInfo* EnumHelper::Info(std::type_index type) {
    const EnumInfo* info = EnumRegistry::Instance().Find(type);
    if (!info) Log::Error("The enumeration '{}' is not registered", ReadableTypeName(type));
    return info;
}

std::string EnumHelper::ReadableName(std::type_index type) {
    const EnumInfo* info = EnumRegistry::Instance().Find(type);
    return info ? info->name : ReadableTypeName(type);
}

int EnumHelper::CountNonNegative(std::type_index type) {
    const EnumInfo* info = Info(type);
    if (!info) return 0;
    return static_cast<int>(std::count_if(info->entries.begin(), info->entries.end(),
                                          [](const EnumEntry& e) { return e.value >= 0; }));
}

std::int64_t EnumHelper::DrawValue(const EnumInfo* info, const std::vector<std::int64_t>& excluded,
                                   const std::string& typeName) {
    // Values are collected once each, so two names for one value do not double its chance.
    std::vector<std::int64_t> values;
    if (info)
        for (const auto& e : info->entries)
            if (std::find(excluded.begin(), excluded.end(), e.value) == excluded.end() &&
                std::find(values.begin(), values.end(), e.value) == values.end())
                values.push_back(e.value);
    // An unregistered enumeration ends here too, since a null info leaves the list empty.
    if (values.empty()) {
        Log::Error("No value of {} is left to draw", typeName);
        throw std::logic_error("No values left to select.");
    }
    return values[static_cast<std::size_t>(Random::EnumSource().Range(0, static_cast<int>(values.size())))];
}

std::optional<std::string> EnumHelper::DescriptionFromString(const EnumInfo* info, std::string_view value) {
    auto v = info ? Parse(*info, value, true) : std::nullopt;
    if (!v) {
        Log::Error("value {} is not in enum values", value);
        return std::nullopt;
    }
    // A flag combination can parse without being a member; it then has no description and gives
    // nullopt without a log line.
    const EnumEntry* e = info->FindByValue(*v);
    if (!e || e->description.empty()) return std::nullopt;
    return e->description;
}

std::int64_t EnumHelper::ParseOrThrow(const EnumInfo* info, std::string_view value, bool ignoreCase,
                                      const std::string& typeName) {
    // Checked ahead of Parse, which would also refuse a blank text, so that the caller gets the
    // more exact message.
    if (Trim(value).empty()) throw std::invalid_argument("Value cannot be null or empty.");
    auto v = info ? Parse(*info, value, ignoreCase) : std::nullopt;
    if (!v)
        throw std::invalid_argument("'" + std::string(value) + "' is not a valid value for enum " + typeName);
    return *v;
}

}  // namespace vk
