#pragma once
// Folds the fields a result is made from into one number, so a change to any of them is seen by
// comparing two numbers (a layout's inputs, a collider's outline).

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace vk {

class FieldHasher {
public:
    // A text counts by its bytes (the standard library's string hash), not byte by byte here.
    FieldHasher& Add(std::string_view bytes) {
        return Mix(std::hash<std::string_view>{}(bytes) ^ bytes.size());
    }
    FieldHasher& Add(float v) { return Mix(std::bit_cast<std::uint32_t>(v)); }
    FieldHasher& Add(const void* p) { return Mix(reinterpret_cast<std::uintptr_t>(p)); }
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FieldHasher& Add(T v) {
        return Mix(static_cast<std::uint64_t>(v));
    }
    std::uint64_t value() const { return _hash; }

private:
    // One multiply and shift per value: the order of the values counts.
    FieldHasher& Mix(std::uint64_t v) {
        _hash = (_hash ^ v) * 0x9E3779B97F4A7C15ull;
        _hash ^= _hash >> 29;
        return *this;
    }
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

}  // namespace vk
