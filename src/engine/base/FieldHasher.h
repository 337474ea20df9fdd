#pragma once
// Folds the fields a result is made from into one number (FNV-1a), so a change to any of them is seen by
// comparing two numbers (a layout's inputs, a collider's outline).

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace vk {

class FieldHasher {
public:
    FieldHasher& Add(std::string_view bytes) {
        Add(bytes.size());
        for (char c : bytes) Byte(static_cast<unsigned char>(c));
        return *this;
    }
    FieldHasher& Add(float v) { return Add(std::bit_cast<std::uint32_t>(v)); }
    FieldHasher& Add(const void* p) { return Add(reinterpret_cast<std::uintptr_t>(p)); }
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) FieldHasher& Add(T v) {
        auto bits = static_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(bits >> (8 * i)));
        return *this;
    }
    std::uint64_t value() const { return _hash; }

private:
    void Byte(unsigned char b) {
        _hash ^= b;
        _hash *= 1099511628211ull;
    }
    std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace vk
