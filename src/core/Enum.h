#pragma once
// Facts about an enumeration type as a whole.

#include <type_traits>

#include "core/EnumHelper.h"

namespace vk {

template <typename T>
struct Enum {
    static_assert(std::is_enum_v<T>, "T must be an enumerable type");

    // The named constants whose value is not negative (None = -1 is left out; two names of one value count
    // twice). An unregistered enumeration is logged and counts 0.
    static int Count() { return EnumHelper::CountNonNegative(typeid(T)); }
};

}  // namespace vk
