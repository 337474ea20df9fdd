#pragma once
// What a component is, asked many times a frame (every GetComponent, the UI's searches for layout elements,
// graphics, groups and event handlers). The answer of a dynamic_cast depends only on the component's concrete
// class, so it is worked out once per class and kept: later questions are an index into a small table, not a
// walk over the class hierarchy that compares type names.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"

namespace vk {

namespace detail {
inline constexpr std::ptrdiff_t kCastUnknown = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kCastNone = std::numeric_limits<std::ptrdiff_t>::max();
// Per component class (its slot): unknown, not a T, or where the T part lies from the Component part. The
// layout of a class is fixed, so the distance is the same for every component of that class.
template <typename T>
inline std::vector<std::ptrdiff_t> componentCastTable;
}  // namespace detail

// The component as a T (a class or an interface it implements), or null: the same answer as dynamic_cast.
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        auto& table = detail::componentCastTable<std::remove_cv_t<T>>;
        const std::uint32_t slot = c->classSlot();
        if (slot >= table.size()) table.resize(slot + 1, detail::kCastUnknown);
        std::ptrdiff_t& entry = table[slot];
        if (entry == detail::kCastUnknown) {
            T* t = dynamic_cast<T*>(c);
            entry =
                t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : detail::kCastNone;
        }
        if (entry == detail::kCastNone) return nullptr;
        if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>)
            return static_cast<T*>(c);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + entry);
    }
}

template <typename T>
const T* ComponentAs(const Component* c) {
    return ComponentAs<const T>(const_cast<Component*>(c));
}

}  // namespace vk
