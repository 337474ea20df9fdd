#pragma once
// A record held by pointer inside another record of its own kind (a request dialog's answers are
// conversations, which may carry a request dialog again). Copies are deep, so every entrant built from a
// template owns its own answers and their delivery flags; in data it reads and writes as the record itself,
// and an absent member reads as the record's defaults.

#include <memory>

#include "engine/reflect/FieldCodec.h"

namespace vk {

template <typename T>
class Boxed {
public:
    Boxed() = default;
    Boxed(const Boxed& other) : _value(other._value ? std::make_unique<T>(*other._value) : nullptr) {}
    Boxed& operator=(const Boxed& other) {
        if (this != &other) _value = other._value ? std::make_unique<T>(*other._value) : nullptr;
        return *this;
    }
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(Boxed&&) noexcept = default;

    // Made on first use, so a member never read from data still reads as a default record.
    T& Get() {
        if (!_value) _value = std::make_unique<T>();
        return *_value;
    }
    const T* Find() const { return _value.get(); }
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }

private:
    std::unique_ptr<T> _value;
};

template <typename T>
struct Codec<Boxed<T>> {
    static void Read(Boxed<T>& v, const Json& in, ReadContext& ctx) {
        if (in.is_null()) return;
        Codec<T>::Read(v.Get(), in, ctx);
    }
    static void Write(const Boxed<T>& v, Json& out, WriteContext& ctx) {
        if (const T* value = v.Find())
            Codec<T>::Write(*value, out, ctx);
        else
            out = nullptr;
    }
};

}  // namespace vk
