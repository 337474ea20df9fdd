#pragma once
// Enumeration utilities over the VK_ENUM registry: a random value with exclusions, parsing text from outside
// (saves, data, typed input) and description texts.
//
// Parsing is strict: a member name (letter case ignored unless asked), a decimal number only when a member
// has that value, and for flag sets (marked with VK_ENUM_FLAGS) a comma list of single-bit members or a
// number made of them. Anything else is refused, so no text can make a value the enumeration does not have.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/EnumRegistry.h"

namespace vk {

class EnumHelper {
public:
    // One of T's distinct values that is not excluded, drawn from Random::EnumSource(). Throws
    // std::logic_error("No values left to select.") when every value is excluded.
    template <typename T, typename... Excluded>
    static T GetRandomEnumValue(Excluded... exclude) {
        static_assert(std::is_enum_v<T> && (std::is_same_v<T, Excluded> && ...),
                      "the excluded values must be of the enumeration drawn from");
        return static_cast<T>(
            DrawValue(Info(typeid(T)), {static_cast<std::int64_t>(exclude)...}, ReadableName(typeid(T))));
    }

    // The description of the member named `value`, or nullopt when it has none. A text no member has is
    // logged ("value X is not in enum values") and gives nullopt.
    template <typename T>
    static std::optional<std::string> GetDescriptionFromString(std::string_view value) {
        static_assert(std::is_enum_v<T>);
        return DescriptionFromString(Info(typeid(T)), value);
    }

    // The member the text names. Throws std::invalid_argument for a blank text ("Value cannot be null or
    // empty.") and for any text that is not a value of T.
    template <typename T>
    static T ToEnum(std::string_view value, bool ignoreCase = true) {
        static_assert(std::is_enum_v<T>);
        return static_cast<T>(ParseOrThrow(Info(typeid(T)), value, ignoreCase, ReadableName(typeid(T))));
    }

    template <typename T>
    static std::optional<T> TryParse(std::string_view text, bool ignoreCase = true) {
        static_assert(std::is_enum_v<T>);
        const EnumInfo* info = Info(typeid(T));
        auto v = info ? Parse(*info, text, ignoreCase) : std::nullopt;
        return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
    }
    static std::optional<std::int64_t> Parse(const EnumInfo& info, std::string_view text, bool ignoreCase);

    // How many named constants of the enumeration are 0 or above.
    static int CountNonNegative(std::type_index type);

    static void MarkAsFlags(std::type_index type);
    static bool IsFlags(std::type_index type);

private:
    static const EnumInfo* Info(std::type_index type);
    static std::string ReadableName(std::type_index type);
    static std::int64_t DrawValue(const EnumInfo* info, const std::vector<std::int64_t>& excluded,
                                  const std::string& typeName);
    static std::optional<std::string> DescriptionFromString(const EnumInfo* info, std::string_view value);
    static std::int64_t ParseOrThrow(const EnumInfo* info, std::string_view value, bool ignoreCase,
                                     const std::string& typeName);
};

}  // namespace vk

// Marks a registered enumeration as a set of flags (at namespace scope, next to its VK_ENUM).
#define VK_ENUM_FLAGS(E)                                       \
    static const bool VK_PP_CAT(vk_enum_flags_, __COUNTER__) = \
        (::vk::EnumHelper::MarkAsFlags(typeid(E)), true)
