#pragma once
// The type names the save codec writes into "$type" and checks when it reads: the registered name of a
// record or enumeration, "List<Element>" for a list and "Dictionary<string,Value>" for a string-keyed table,
// with the element names nested ("Dictionary<string,List<Task>>"). Scalars have fixed names ("int32",
// "string", "bool", "float"). Only this one scheme writes and reads save files, so any stable spelling works.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"

namespace vk {

class ReadContext;

// The registered name of a record or enumeration type; the readable C++ name for one never registered.
std::string RegisteredTypeName(std::type_index type);

// Checks a "$type" value against the name the reader expects; false (reported on `ctx`) otherwise.
bool CheckCodecTypeName(const nlohmann::json& value, const std::string& expected, ReadContext& ctx);
// The "$values" array of a list written as {"$type", "$values"}; null (reported) when the object is not one
// or names another type.
const nlohmann::json* UnwrapCodecList(const nlohmann::json& in, const std::string& expected,
                                      ReadContext& ctx);

template <typename T, typename Enable = void>
struct CodecTypeName {
    static std::string Get() { return RegisteredTypeName(typeid(T)); }
};

template <>
struct CodecTypeName<bool> {
    static std::string Get() { return "bool"; }
};
template <typename T>
struct CodecTypeName<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Get() {
        return std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
    }
};
template <>
struct CodecTypeName<float> {
    static std::string Get() { return "float"; }
};
template <>
struct CodecTypeName<double> {
    static std::string Get() { return "double"; }
};
template <>
struct CodecTypeName<std::string> {
    static std::string Get() { return "string"; }
};
template <>
struct CodecTypeName<nlohmann::json> {
    static std::string Get() { return "json"; }
};
template <>
struct CodecTypeName<Vector2> {
    static std::string Get() { return "Vector2"; }
};
template <>
struct CodecTypeName<Vector3> {
    static std::string Get() { return "Vector3"; }
};
template <>
struct CodecTypeName<Vector4> {
    static std::string Get() { return "Vector4"; }
};
template <>
struct CodecTypeName<Color> {
    static std::string Get() { return "Color"; }
};
template <typename T>
struct CodecTypeName<std::vector<T>> {
    static std::string Get() { return "List<" + CodecTypeName<T>::Get() + ">"; }
};
template <typename T>
struct CodecTypeName<std::map<std::string, T>> {
    static std::string Get() { return "Dictionary<string," + CodecTypeName<T>::Get() + ">"; }
};
template <typename T>
struct CodecTypeName<std::unique_ptr<T>> {
    static std::string Get() { return CodecTypeName<T>::Get(); }
};
template <typename T>
struct CodecTypeName<std::shared_ptr<T>> {
    static std::string Get() { return CodecTypeName<std::remove_const_t<T>>::Get(); }
};
template <typename T>
struct CodecTypeName<Ref<T>> {
    static std::string Get() { return RegisteredTypeName(typeid(T)); }
};

}  // namespace vk
