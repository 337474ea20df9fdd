#pragma once
// RunTime<T>: a member that play fills in, beside the designer fields that data sets. Instantiate copies a
// live object's components with their copy constructors; a RunTime member of the copy starts afresh at its
// initial value, so a component needs no copy constructor of its own and its designer fields are written
// once, in the class and in VK_TYPE.
//
//   RunTime<bool> _isMoving;                  // false in every copy
//   RunTime<int, -1> _slot;                   // the initial value, given as template arguments
//   RunTime<Vector3, 1.f, 1.f, 1.f> _scale;   // arguments of T's constructor (or its members, in order)
//   RunTime<std::vector<Ref<GameObject>>> _spawned;
//
// A class value (a vector, a Ref, a routine handle...) is the value itself: members, operators and
// conversions to T work as before. Any other value (numbers, enums, pointers) converts to and from T and
// takes the compound assignments, and Get() gives it as T; Value() gives a class value as T. A held
// std::function is called through Value() (`_action.Value()();`); std::function made from the member takes
// the callback it holds. Assigning one RunTime from another copies the value, and a move keeps it. Only its
// owner's copy starts a RunTime afresh: that copy constructor is explicit, so a copy that would silently
// lose the value does not compile (`auto x = _member;`, `[x = _member]`, a by-value argument of a
// template); write the type instead (`int x = _member;`), or move the value out.

#include <functional>
#include <type_traits>
#include <utility>

namespace vk {

namespace detail {
template <typename T, auto... Init>
T RunTimeInitial() {
    if constexpr (sizeof...(Init) == 0)
        return T();
    else if constexpr (std::is_aggregate_v<T>)
        return T{Init...};
    else
        return T(Init...);
}

// A RunTime that held a callback and could be called itself would be taken by std::function as a callable of
// its own, and a copy of that std::function would copy the RunTime afresh, empty. A second, deleted call
// operator makes a call of the RunTime ambiguous, so std::function is made from the callback it holds.
template <typename T>
struct NotCallableItself {};
template <typename R, typename... A>
struct NotCallableItself<std::function<R(A...)>> {
    template <typename... U>
    void operator()(U&&...) const = delete;
};
}  // namespace detail

// Numbers, enums and pointers: held and converted.
template <typename T, auto... Init>
class RunTime {
public:
    RunTime() : _value(detail::RunTimeInitial<T, Init...>()) {}
    explicit RunTime(const RunTime&) : RunTime() {}
    RunTime(RunTime&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
        : _value(std::move(other._value)) {}
    RunTime& operator=(const RunTime& other) {
        _value = other._value;
        return *this;
    }
    RunTime& operator=(const T& value) {
        _value = value;
        return *this;
    }

    T& Get() { return _value; }
    const T& Get() const { return _value; }
    operator T&() { return _value; }
    operator const T&() const { return _value; }
    T operator->() const requires std::is_pointer_v<T> { return _value; }

    template <typename U>
    RunTime& operator+=(const U& u) {
        _value += u;
        return *this;
    }
    template <typename U>
    RunTime& operator-=(const U& u) {
        _value -= u;
        return *this;
    }
    template <typename U>
    RunTime& operator*=(const U& u) {
        _value *= u;
        return *this;
    }
    template <typename U>
    RunTime& operator/=(const U& u) {
        _value /= u;
        return *this;
    }
    template <typename U>
    RunTime& operator%=(const U& u) {
        _value %= u;
        return *this;
    }
    template <typename U>
    RunTime& operator|=(const U& u) {
        _value |= u;
        return *this;
    }
    template <typename U>
    RunTime& operator&=(const U& u) {
        _value &= u;
        return *this;
    }
    RunTime& operator++() {
        ++_value;
        return *this;
    }
    RunTime& operator--() {
        --_value;
        return *this;
    }
    T operator++(int) { return _value++; }
    T operator--(int) { return _value--; }

private:
    T _value;
};

// Class values: the value itself, started afresh by a copy. `member = {}` gives it the initial value again.
template <typename T, auto... Init>
requires(std::is_class_v<T> && !std::is_final_v<T>) class RunTime<T, Init...>
    : public T, private detail::NotCallableItself<T> {
public:
    RunTime() requires(sizeof...(Init) == 0) : T() {}
    RunTime() requires(sizeof...(Init) > 0 && std::is_aggregate_v<T>) : T{Init...} {}
    RunTime() requires(sizeof...(Init) > 0 && !std::is_aggregate_v<T>) : T(Init...) {}
    explicit RunTime(const RunTime&) : RunTime() {}
    RunTime(RunTime&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : T(static_cast<T&&>(other)) {}
    RunTime& operator=(const RunTime& other) {
        static_cast<T&>(*this) = static_cast<const T&>(other);
        return *this;
    }
    template <typename U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, RunTime> && std::is_assignable_v<T&, U&&>) RunTime&
    operator=(U&& value) {
        static_cast<T&>(*this) = std::forward<U>(value);
        return *this;
    }

    // Named so, not Get(), which a held Ref or handle has of its own.
    T& Value() { return *this; }
    const T& Value() const { return *this; }
};

}  // namespace vk
