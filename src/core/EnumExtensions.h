#pragma once
// Description texts and forgiving parsing of enumeration values.

#include <string>
#include <string_view>
#include <type_traits>

#include "core/EnumHelper.h"

namespace vk {

class EnumExtensions {
public:
    // The member's description, or its name when it has none.
    template <typename T>
    static std::string GetDescription(T enumerationValue) {
        static_assert(std::is_enum_v<T>, "EnumerationValue must be of Enum type");
        return EnumDescription(enumerationValue);
    }

    // The member the text names (letter case ignored); `defaultValue` for an empty text or anything else.
    template <typename T>
    static T ToEnum(std::string_view value, T defaultValue) {
        static_assert(std::is_enum_v<T>);
        return EnumHelper::TryParse<T>(value).value_or(defaultValue);
    }
};

}  // namespace vk
