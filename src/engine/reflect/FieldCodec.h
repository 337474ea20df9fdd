/*
 * Picks a JSON codec for a C++ type at compile time and builds the type-erased functions that
 * registration stores for fields and methods. AddField wraps a member's codec in functions on void
 * pointers; reading or writing a record calls those, and codecs of containers and records call
 * further codecs, so nested data is walked by recursion. MakeMethod does the same for calls:
 * arguments travel as pointers with a type, are checked, and are then cast back. The stored field
 * functions cast without a check, so their pointers must refer to exactly the registered type.
 */
#pragma once
// The JSON codec of member values: one Codec<T> per kind of value, chosen at compile time. Records are read
// and written member by member through their registration, so no type has JSON code of its own.
//
// Kinds: bool, integers, floats, std::string, enums (numbers; names are read too), Vector2/3, Color,
// std::vector, std::map<std::string, T>, nlohmann::json, registered records, std::unique_ptr<Base> (the
// record carries "$type"), Ref<T> ({"$obj": "Path/To/Child#Type"} or {"$ref": "asset/id"}).
// In save-file mode (the contexts' typeNames) records and tables also carry "$type" and lists are
// {"$type", "$values"}; names in CodecTypeName.h.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/math/Vector4.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/CodecContext.h"
#include "engine/reflect/CodecTypeName.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/ReadableTypeName.h"
#include "engine/reflect/TypeInfo.h"

namespace vk {

using Json = nlohmann::json;

// The JSON kind, as a load error names it.
std::string JsonKindName(const Json& j);
// Reads the members of a registered record from a JSON object ("$"-members other than listed are errors).
void ReadRecordFields(const TypeInfo& info, void* owner, const Json& in, ReadContext& ctx);
void WriteRecordFields(const TypeInfo& info, const void* owner, Json& out, WriteContext& ctx);
const TypeInfo* FindTypeInfo(std::type_index type);
const TypeInfo* FindTypeInfo(std::string_view name);
void ReportKind(ReadContext& ctx, const char* expected, const Json& got);
// A "$type" record: the registered type named, checked to be `base` or derived from it; null on error.
const TypeInfo* ResolveRecordType(const Json& in, const TypeInfo& base, ReadContext& ctx);

// The fallback for types that no specialization matches: a class is taken to be a registered
// record, anything else, such as a raw pointer, stops the build. Registration is looked up at run
// time, so a class that was never registered compiles and is reported when read.
template <typename T, typename Enable = void>
struct Codec {
    static_assert(std::is_class_v<T>, "this member type has no JSON codec");
    static void Read(T& v, const Json& in, ReadContext& ctx) {
        const TypeInfo* info = FindTypeInfo(typeid(T));
        if (!info)
            return ctx.Error(
                fmt::format("the record type '{}' is not registered", ReadableTypeName(typeid(T))));
        ReadRecordFields(*info, &v, in, ctx);
    }
    static void Write(const T& v, Json& out, WriteContext& ctx) {
        const TypeInfo* info = FindTypeInfo(typeid(T));
        out = Json::object();
        // An unregistered type is written as an empty object, with no error from here.
        if (!info) return;
        if (ctx.typeNames()) out["$type"] = info->name;
        WriteRecordFields(*info, &v, out, ctx);
    }
};

// Strict about the kind: the numbers 0 and 1 are not taken as booleans.
template <>
struct Codec<bool> {
    static void Read(bool& v, const Json& in, ReadContext& ctx) {
        if (!in.is_boolean()) return ReportKind(ctx, "a boolean", in);
        v = in.get<bool>();
    }
    static void Write(const bool& v, Json& out, WriteContext&) { out = v; }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& v, const Json& in, ReadContext& ctx) {
        double d = 0;
        if (in.is_number_integer() || in.is_number_unsigned()) {
            // Unsigned comes first because the library also answers yes to is_number_integer for
            // unsigned numbers, and those above 2^63 - 1 would not survive the signed path. For an
            // 8-bit signed member, 127 passes and 128 is refused.
            if (in.is_number_unsigned()) {
                auto u = in.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    return ctx.Error(fmt::format("{} does not fit this integer member", u));
                v = static_cast<T>(u);
                return;
            }
            auto i = in.get<std::int64_t>();
            // The test i > 0 guards the cast to unsigned: without it -1 would become 2^64 - 1 and
            // be refused as too large, even for a signed member. For unsigned T the minimum is 0,
            // so negative numbers fail the first comparison.
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (i > 0 &&
                 static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return ctx.Error(fmt::format("{} does not fit this integer member", i));
            v = static_cast<T>(i);
            return;
        }
        // modf returns the fraction and leaves the whole part in d. An infinity also has fraction
        // zero, so it gets past this line and is stopped by the bounds below.
        if (in.is_number_float() && std::modf(d = in.get<double>(), &d) == 0.0) {
            // The upper bound is 2^digits, which a double holds exactly; the type's maximum would round up
            // to it for 64-bit types, and converting 2^63 or 2^64 back is undefined.
            if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d < std::ldexp(1.0, std::numeric_limits<T>::digits)) {
                v = static_cast<T>(d);
                return;
            }
            return ctx.Error(fmt::format("{} does not fit this integer member", in.dump()));
        }
        ReportKind(ctx, "an integer", in);
    }
    static void Write(const T& v, Json& out, WriteContext&) { out = v; }
};

// A number into a float or double member, refused (the member keeps its value) when it is not finite or
// beyond the member's range, where it would turn into infinity.
template <typename T>
void ReadFiniteNumber(T& v, const Json& in, ReadContext& ctx) {
    // Reads as double first, so that the range is tested before narrowing. For a float member 1e39
    // is refused, since the largest float is about 3.4e38.
    const double d = in.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return ctx.Error(fmt::format("{} is beyond the range of this number member", in.dump()));
    v = static_cast<T>(d);
}

template <typename T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& v, const Json& in, ReadContext& ctx) {
        if (!in.is_number()) return ReportKind(ctx, "a number", in);
        ReadFiniteNumber(v, in, ctx);
    }
    static void Write(const T& v, Json& out, WriteContext&) { out = v; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& v, const Json& in, ReadContext& ctx) {
        if (!in.is_string()) return ReportKind(ctx, "a string", in);
        v = in.get<std::string>();
    }
    static void Write(const std::string& v, Json& out, WriteContext&) { out = v; }
};

// Takes the value as it stands, of whatever kind, null included. A "$type" inside it stays
// ordinary data and is not checked.
template <>
struct Codec<Json> {
    static void Read(Json& v, const Json& in, ReadContext&) { v = in; }
    static void Write(const Json& v, Json& out, WriteContext&) { out = v; }
};

// Enums are stored as numbers; a name (or "A, B" for flags) is accepted when reading.
template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& v, const Json& in, ReadContext& ctx) {
        const EnumInfo* info = EnumRegistry::Instance().Find<E>();
        if (in.is_number_integer() || in.is_number_unsigned()) {
            using U = std::underlying_type_t<E>;
            // in_range compares by value across signedness, so -1 does not pass as 255 for an
            // enumeration stored in an unsigned byte. The range is tested before Holds, which
            // looks only at the listed values.
            const bool fits = in.is_number_unsigned() ? std::in_range<U>(in.get<std::uint64_t>())
                                                      : std::in_range<U>(in.get<std::int64_t>());
            // An unregistered enumeration has no list of values to check against: any number that fits.
            if (!fits || (info && !info->Holds(in.get<std::int64_t>())))
                return ctx.Error(fmt::format("{} is not a value of {}", in.dump(),
                                             info ? info->name : std::string("this enumeration")));
            v = static_cast<E>(in.get<std::int64_t>());
            return;
        }
        if (in.is_string()) {
            // Names need the registration, so text for an unregistered enumeration is refused,
            // although a number that fits would be accepted. With flags A = 1 and B = 4, "A, B"
            // gives 5.
            auto parsed = info ? info->Parse(in.get<std::string>()) : std::nullopt;
            if (!parsed)
                return ctx.Error(fmt::format("'{}' is not a value of {}", in.get<std::string>(),
                                             info ? info->name : std::string("this enumeration")));
            v = static_cast<E>(*parsed);
            return;
        }
        ReportKind(ctx, "an enumeration value", in);
    }
    static void Write(const E& v, Json& out, WriteContext&) {
        out = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(v));
    }
};

// Vectors and colours: {"x": 1, "y": 2} or [1, 2].
void ReadFloats(float* out, const char* const* names, int count, const Json& in, ReadContext& ctx);
// Writes the floats as an object keyed by name; ReadFloats takes this form as well as an array.
void WriteFloats(const float* in, const char* const* names, int count, Json& out);

// This and the codecs for Vector3, Vector4 and Color pass the address of the first float and a
// count, so the members must lie next to each other, as floats, in the order of kNames. Reordering
// the fields of one of these types would swap values in the data without an error.
template <>
struct Codec<Vector2> {
    static constexpr const char* kNames[] = {"x", "y"};
    static void Read(Vector2& v, const Json& in, ReadContext& ctx) { ReadFloats(&v.x, kNames, 2, in, ctx); }
    static void Write(const Vector2& v, Json& out, WriteContext&) { WriteFloats(&v.x, kNames, 2, out); }
};
template <>
struct Codec<Vector3> {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    static void Read(Vector3& v, const Json& in, ReadContext& ctx) { ReadFloats(&v.x, kNames, 3, in, ctx); }
    static void Write(const Vector3& v, Json& out, WriteContext&) { WriteFloats(&v.x, kNames, 3, out); }
};
template <>
struct Codec<Vector4> {
    static constexpr const char* kNames[] = {"x", "y", "z", "w"};
    static void Read(Vector4& v, const Json& in, ReadContext& ctx) { ReadFloats(&v.x, kNames, 4, in, ctx); }
    static void Write(const Vector4& v, Json& out, WriteContext&) { WriteFloats(&v.x, kNames, 4, out); }
};
template <>
struct Codec<Color> {
    static constexpr const char* kNames[] = {"r", "g", "b", "a"};
    static void Read(Color& v, const Json& in, ReadContext& ctx) { ReadFloats(&v.r, kNames, 4, in, ctx); }
    static void Write(const Color& v, Json& out, WriteContext&) { WriteFloats(&v.r, kNames, 4, out); }
};

// Reading replaces the whole list. Wrong JSON kinds are refused before the old contents are
// cleared; after that, an element that fails keeps its default value, so later elements keep their
// positions.
template <typename T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& v, const Json& typed, ReadContext& ctx) {
        const Json* items = &typed;
        // In save-file mode the list normally comes wrapped in an object, but a bare array is
        // still accepted, because only objects are unwrapped. A null result ends the read with the
        // vector unchanged.
        if (ctx.typeNames() && typed.is_object() &&
            !(items = UnwrapCodecList(typed, CodecTypeName<std::vector<T>>::Get(), ctx)))
            return;
        const Json& in = *items;
        if (!in.is_array()) return ReportKind(ctx, "an array", in);
        v.clear();
        // The size is set once, before any element is read. References inside the elements may
        // keep pointers to themselves until they are resolved, so growing the vector during the
        // loop could leave those pointers dangling.
        v.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            MemberScope scope(ctx, fmt::format("[{}]", i));
            // std::vector<bool> hands out proxies, not bool references, so the value goes through
            // a local variable.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                Codec<bool>::Read(b, in[i], ctx);
                v[i] = b;
            } else {
                Codec<T>::Read(v[i], in[i], ctx);
            }
        }
    }
    static void Write(const std::vector<T>& v, Json& out, WriteContext& ctx) {
        out = Json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            Json e;
            if constexpr (std::is_same_v<T, bool>) {
                e = static_cast<bool>(v[i]);
            } else {
                Codec<T>::Write(v[i], e, ctx);
            }
            out.push_back(std::move(e));
        }
        // The wrapper is built completely from the moved list before it is assigned back to out,
        // so the list ends up inside its own replacement without being copied.
        if (ctx.typeNames())
            out = Json{{"$type", CodecTypeName<std::vector<T>>::Get()}, {"$values", std::move(out)}};
    }
};

// Reading replaces the whole table. The entry is created before its value is read, so a key whose
// value fails stays in the table with a default value.
template <typename T>
struct Codec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& v, const Json& in, ReadContext& ctx) {
        if (!in.is_object()) return ReportKind(ctx, "an object", in);
        v.clear();
        for (auto it = in.begin(); it != in.end(); ++it) {
            // Only save-file mode reserves this key; otherwise "$type" is an entry like the
            // others.
            if (ctx.typeNames() && it.key() == "$type") {
                CheckCodecTypeName(it.value(), CodecTypeName<std::map<std::string, T>>::Get(), ctx);
                continue;
            }
            MemberScope scope(ctx, it.key());
            Codec<T>::Read(v[it.key()], it.value(), ctx);
        }
    }
    static void Write(const std::map<std::string, T>& v, Json& out, WriteContext& ctx) {
        out = Json::object();
        if (ctx.typeNames()) out["$type"] = CodecTypeName<std::map<std::string, T>>::Get();
        for (const auto& [key, value] : v) Codec<T>::Write(value, out[key], ctx);
    }
};

// A polymorphic record owned by its holder: {"$type": "Derived", members...}; the type must be the member's
// base or registered as derived from it.
template <typename T>
struct Codec<std::unique_ptr<T>> {
    static_assert(!std::is_base_of_v<Object, T>, "objects are owned by their scene or the asset database");
    // Null empties the pointer. An error before the record is made leaves the old record in place,
    // while an error in a member leaves the new record, with that member at its default or partly
    // read.
    static void Read(std::unique_ptr<T>& v, const Json& in, ReadContext& ctx) {
        if (in.is_null()) {
            v.reset();
            return;
        }
        if (!in.is_object()) return ReportKind(ctx, "an object", in);
        const TypeInfo* base = FindTypeInfo(typeid(T));
        if (!base)
            return ctx.Error(
                fmt::format("the record type '{}' is not registered", ReadableTypeName(typeid(T))));
        const TypeInfo* type = ResolveRecordType(in, *base, ctx);
        if (!type) return;
        if (!type->createRecord)
            return ctx.Error(fmt::format("the type '{}' cannot be made from data", type->name));
        // Two addresses of one record are needed: raw is where the actual type starts and its
        // members are found from there, while the holder stores the address of the base part. With
        // several bases they can differ, say 0x1000 and 0x1010. Ownership passes to v before the
        // members are read, so an exception there does not leak the record.
        void* raw = type->createRecord();
        v.reset(static_cast<T*>(type->UpcastTo(raw, *base)));
        ReadRecordFields(*type, raw, in, ctx);
    }
    static void Write(const std::unique_ptr<T>& v, Json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
            return;
        }
        // Finds the actual type behind the base pointer, so a derived record is written with its
        // own name and all its registered members. Unlike a record held by value, it carries
        // "$type" in both modes, because reading needs it to choose the type.
        auto [most, type] = MostDerivedOf(v.get());
        out = Json::object();
        if (!type) return;
        out["$type"] = type->name;
        WriteRecordFields(*type, most, out, ctx);
    }

private:
    // dynamic_cast to a void pointer gives the start of the whole object, which is where the
    // registration of the derived type counts from. Without virtual functions the actual type
    // cannot be found, so the declared one is used.
    static std::pair<const void*, const TypeInfo*> MostDerivedOf(const T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return {dynamic_cast<const void*>(p), FindTypeInfo(typeid(*p))};
        else
            return {p, FindTypeInfo(typeid(T))};
    }
};

// A record shared by several holders (read-only where it is const): written as the record, or null.
template <typename T>
struct Codec<std::shared_ptr<T>> {
    using Record = std::remove_const_t<T>;
    // Always makes a separate record, so other holders of the old one do not see it change. If no
    // record could be made, v becomes null, whereas the unique_ptr codec would keep the old value.
    static void Read(std::shared_ptr<T>& v, const Json& in, ReadContext& ctx) {
        std::unique_ptr<Record> owned;
        Codec<std::unique_ptr<Record>>::Read(owned, in, ctx);
        v = std::move(owned);
    }
    static void Write(const std::shared_ptr<T>& v, Json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
            return;
        }
        const TypeInfo* type = nullptr;
        const void* most = v.get();
        // The same search for the actual type as in the unique_ptr codec, with const removed from
        // the type so that the lookup uses the record's own name.
        if constexpr (std::is_polymorphic_v<Record>) {
            most = dynamic_cast<const void*>(v.get());
            type = FindTypeInfo(typeid(*v));
        } else {
            type = FindTypeInfo(typeid(Record));
        }
        out = Json::object();
        if (!type) return;
        out["$type"] = type->name;
        WriteRecordFields(*type, most, out, ctx);
    }
};

namespace detail {
// Converts what a reference resolves to into the member's type (a component of an object, an asset).
template <typename T>
T* CastReference(Object* o) {
    // dynamic_cast also reaches an interface that does not itself derive from Object, provided the
    // object implements it. A type without virtual functions gives null, which the caller reports
    // as a mismatch.
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<T*>(o);
    else
        return nullptr;
}
void ReadReference(const Json& in, ReadContext& ctx, std::type_index want,
                   std::function<bool(Object*)> assign);
}  // namespace detail

template <typename T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& v, const Json& in, ReadContext& ctx) {
        // Cleared first, so null data, or a reference that cannot be resolved or has the wrong
        // type, leaves it empty and not pointing at the old object.
        v.Reset();
        Ref<T>* target = &v;
        // The callback keeps the address of this Ref and may run after Read returns, so the Ref
        // must neither move nor be destroyed before then. A null object counts as success, since
        // there is nothing to cast.
        detail::ReadReference(in, ctx, typeid(T), [target](Object* o) {
            if (!o) return true;
            T* t = detail::CastReference<T>(o);
            if (!t) return false;
            target->Reset(t);
            return true;
        });
    }
    static void Write(const Ref<T>& v, Json& out, WriteContext& ctx) {
        // A T that is not an Object, such as an interface, needs the run-time cast to find the
        // object that implements it; a null pointer stays null through it.
        if constexpr (std::is_base_of_v<Object, T>)
            out = ctx.WriteReference(v.Get());
        else
            out = ctx.WriteReference(dynamic_cast<const Object*>(v.Get()));
    }
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

// Argument kinds a data binding may give a method.
template <typename T>
constexpr bool kDataArgument =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || IsRef<T>::value;

namespace detail {

// Used only inside decltype, so it needs no body: for a pointer to an int member it yields int.
template <typename C, typename M>
M MemberTypeOf(M C::*);

// Whether a member's value can be copied; the standard trait says yes for containers of move-only values.
template <typename T>
struct Copyable : std::is_copy_assignable<T> {};
template <typename T>
struct Copyable<std::unique_ptr<T>> : std::false_type {};
// Asks about the element, not the container, so a vector of vectors of unique_ptr also comes out
// as not copyable.
template <typename T, typename A>
struct Copyable<std::vector<T, A>> : Copyable<T> {};
template <typename K, typename V, typename C, typename A>
struct Copyable<std::map<K, V, C, A>> : Copyable<V> {};

// Booleans and enumerations travel as integers, true as 1; only floating-point members set the
// flag that marks the real part as the valid one.
template <typename M>
NumberValue ToNumber(M value) {
    if constexpr (std::is_enum_v<M>)
        return {false, static_cast<long long>(value), 0};
    else if constexpr (std::is_floating_point_v<M>)
        return {true, 0, static_cast<double>(value)};
    else
        return {false, static_cast<long long>(value), 0};
}

// Stores a number converted to M: a real into an integer rounds to the nearest (a half to the even one); a
// value outside M's range is refused and M keeps its value. Booleans take any non-zero as true.
template <typename M>
bool FromNumber(M& out, NumberValue v) {
    if constexpr (std::is_same_v<M, bool>) {
        out = v.isFloat ? v.real != 0 : v.integer != 0;
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        const double d = v.isFloat ? v.real : static_cast<double>(v.integer);
        // Only finite values are tested, so infinity and NaN are stored as they are, while 1e39
        // for a float is refused.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<M>::max()))
            return false;
        out = static_cast<M>(d);
        return true;
    } else {
        using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>,
                                              std::type_identity<M>>::type;
        long long n = v.integer;
        if (v.isFloat) {
            // Rounding comes before the range test: for an unsigned byte 255.4 is stored as 255,
            // but 255.6 becomes 256 and is refused. The limit of 9.2e18 lies just inside the
            // 64-bit range, about 9.223e18, so the conversion to an integer stays defined.
            const double r = std::nearbyint(v.real);
            if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18) return false;
            n = static_cast<long long>(r);
        }
        if (!std::in_range<I>(n)) return false;
        out = static_cast<M>(static_cast<I>(n));
        return true;
    }
}

// The registration helpers below run only while types register (cold: see TypeRegistrar).
template <typename Type, typename MemberPtr, MemberPtr Member>
[[gnu::cold]] void AddField(TypeInfo& info, const char* name) {
    using M = decltype(MemberTypeOf(Member));
    FieldInfo f;
    f.name = name;
    f.type = typeid(M);
    // The member pointer is a template argument, so the lambda captures nothing. The owner must
    // point at the Type part of the object, because a cast from void cannot adjust for a base
    // class.
    f.address = [](void* owner) -> void* { return &(static_cast<Type*>(owner)->*Member); };
    f.read = [](void* m, const Json& in, ReadContext& ctx) { Codec<M>::Read(*static_cast<M*>(m), in, ctx); };
    f.write = [](const void* m, Json& out, WriteContext& ctx) {
        Codec<M>::Write(*static_cast<const M*>(m), out, ctx);
    };
    // Left unset for values that cannot be copied, such as a vector of unique_ptr, where the
    // assignment would not compile. Callers must test it first, as they must the number functions,
    // which exist only for arithmetic and enumeration members.
    if constexpr (Copyable<M>::value)
        f.assign = [](void* to, const void* from) { *static_cast<M*>(to) = *static_cast<const M*>(from); };
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M>) {
        f.readNumber = [](const void* m) { return ToNumber(*static_cast<const M*>(m)); };
        f.writeNumber = [](void* m, NumberValue v) { return FromNumber(*static_cast<M*>(m), v); };
    }
    info.fields.push_back(std::move(f));
}

// The casts trust the argument types, so CheckMethodArguments must have run first. The values are
// passed as lvalues from the caller's storage: a parameter taken by value gets a copy, one taken
// by reference sees the stored value itself.
template <typename Type, typename MF, typename R, typename... P, std::size_t... I>
void CallMethod(Type* self, MF m, const std::vector<ArgRef>& args, std::index_sequence<I...>) {
    auto call = [&] {
        return std::invoke(m, self, *static_cast<std::decay_t<P>*>(const_cast<void*>(args[I].ptr))...);
    };
    if constexpr (std::is_same_v<R, Routine>) {
        Routine r = call();
        // A component runs the routine itself. On another kind of object the routine is destroyed
        // here without being started.
        if (auto* c = dynamic_cast<Component*>(self)) c->StartRoutine(std::move(r));
    } else {
        call();
    }
}

void CheckMethodArguments(std::string_view name, const std::vector<std::type_index>& params,
                          const std::vector<ArgRef>& args);

// Unlike CallMethod, hands the routine back unstarted, so the caller decides how to run it.
template <typename Type, typename MF, typename... P, std::size_t... I>
Routine MakeRoutineCall(Type* self, MF m, const std::vector<ArgRef>& args, std::index_sequence<I...>) {
    return std::invoke(m, self, *static_cast<std::decay_t<P>*>(const_cast<void*>(args[I].ptr))...);
}

template <typename Type, typename MF, typename R, typename... P>
[[gnu::cold]] MethodInfo MakeMethodImpl(const char* name, MF m) {
    static_assert(std::is_base_of_v<Object, Type>, "methods are registered on objects");
    static_assert(sizeof...(P) <= 2, "data calls take at most two arguments (sender and value)");
    MethodInfo info;
    info.name = name;
    // Stored without references or const, so a method taking const std::string& expects an
    // argument of type std::string.
    info.params = {std::type_index(typeid(std::decay_t<P>))...};
    info.returnsRoutine = std::is_same_v<R, Routine>;
    // The closure owns copies of the name and the parameter types, so it stays valid after info is
    // moved or destroyed. It checks the arguments first and then the object's type, throwing
    // before the method is entered.
    info.invoke = [m, params = info.params, n = std::string(name)](Object& self,
                                                                   const std::vector<ArgRef>& args) {
        CheckMethodArguments(n, params, args);
        auto* t = dynamic_cast<Type*>(&self);
        if (!t) throw std::invalid_argument("method '" + n + "' called on an object of another type");
        CallMethod<Type, MF, R, P...>(t, m, args, std::index_sequence_for<P...>{});
    };
    if constexpr (std::is_same_v<R, Routine>)
        info.makeRoutine = [m, params = info.params, n = std::string(name)](Object& self,
                                                                            const std::vector<ArgRef>& args) {
            CheckMethodArguments(n, params, args);
            auto* t = dynamic_cast<Type*>(&self);
            if (!t) throw std::invalid_argument("method '" + n + "' called on an object of another type");
            return MakeRoutineCall<Type, MF, P...>(t, m, args, std::index_sequence_for<P...>{});
        };
    if constexpr (sizeof...(P) >= 1) {
        using First = std::decay_t<std::tuple_element_t<0, std::tuple<P...>>>;
        if constexpr (kDataArgument<First>)
            info.decodeArg = [](const Json& in, ReadContext& ctx) {
                // The value lives on the heap because a Ref argument may be resolved after this
                // returns and needs a fixed address; the shared pointer in the result keeps it
                // alive. After a read error the argument is still returned, with its default
                // value, such as 0 for an int.
                auto value = std::make_shared<First>();
                Codec<First>::Read(*value, in, ctx);
                return BoundArg{typeid(First), std::shared_ptr<const void>(value)};
            };
    }
    return info;
}

// C is deduced and may be a base of Type, as for an inherited method, so the registered class has
// to be named separately; the call then checks for Type, not C.
template <typename Type, typename C, typename R, typename... P>
[[gnu::cold]] MethodInfo MakeMethod(const char* name, R (C::*m)(P...)) {
    return MakeMethodImpl<Type, decltype(m), R, P...>(name, m);
}
template <typename Type, typename C, typename R, typename... P>
[[gnu::cold]] MethodInfo MakeMethod(const char* name, R (C::*m)(P...) const) {
    return MakeMethodImpl<Type, decltype(m), R, P...>(name, m);
}

// A function of the object and the data arguments, called as if it were a method of the object.
template <typename Type, typename R, typename... P>
struct MethodAdapter {
    // Takes the object by pointer, as std::invoke passes it for a member function, so free
    // functions share the same call path.
    R (*function)(Type&, P...);
    R operator()(Type* self, P... args) const { return function(*self, std::forward<P>(args)...); }
};
template <typename Type, typename R, typename... P>
[[gnu::cold]] MethodInfo MakeMethod(const char* name, R (*function)(Type&, P...)) {
    return MakeMethodImpl<Type, MethodAdapter<Type, R, P...>, R, P...>(
        name, MethodAdapter<Type, R, P...>{function});
}

}  // namespace detail

}  // namespace vk
