#pragma once
// What the registry knows of one type: its name, its base, how to make one, its serialized fields and the
// operations data may call on it.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vk {

class Object;
class Routine;
class ReadContext;
class WriteContext;

// A number read from or written to a member of any arithmetic or enumeration type.
struct NumberValue {
    bool isFloat = false;
    long long integer = 0;
    double real = 0;
};

// One serialized member: where it sits in its owner and how its value is read, written and copied.
struct FieldInfo {
    std::string_view name;  // the member's name as written in its registration (a string literal)
    std::type_index type = typeid(void);
    void* (*address)(void* owner) = nullptr;
    void (*read)(void* member, const nlohmann::json& in, ReadContext& ctx) = nullptr;
    void (*write)(const void* member, nlohmann::json& out, WriteContext& ctx) = nullptr;
    // Copies one member value onto another of the same type; null for members that cannot be copied.
    void (*assign)(void* to, const void* from) = nullptr;
    // For numbers, booleans and enumerations: the value as a number, and storing a number converted to the
    // member's type (false when it does not fit).
    NumberValue (*readNumber)(const void* member) = nullptr;
    bool (*writeNumber)(void* member, NumberValue value) = nullptr;

    void* In(void* owner) const { return address(owner); }
    const void* In(const void* owner) const { return address(const_cast<void*>(owner)); }
};

// A value handed to a registered method: a pointer to it and its type.
struct ArgRef {
    const void* ptr = nullptr;
    std::type_index type = typeid(void);
};

// A method argument decoded once from data and kept for every call.
struct BoundArg {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> value;
    explicit operator bool() const { return static_cast<bool>(value); }
    ArgRef Ref() const { return {value.get(), type}; }
};

// An operation that data may call by name (buttons, response lists, animation events).
struct MethodInfo {
    std::string name;
    std::vector<std::type_index> params;  // decayed parameter types
    bool returnsRoutine = false;
    // Calls the method on `self` (an object of the declaring type). The arguments must match `params`. A
    // routine method's routine is started on `self`.
    std::function<void(Object& self, const std::vector<ArgRef>& args)> invoke;
    // For a routine method: the routine it returns, not started.
    std::function<Routine(Object& self, const std::vector<ArgRef>& args)> makeRoutine;
    // Decodes a data argument for the first parameter; null when the method takes none.
    std::function<BoundArg(const nlohmann::json& in, ReadContext& ctx)> decodeArg;
};

struct TypeInfo {
    std::string name;
    std::string file;  // the source file that registered it
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::type_index baseType = typeid(void);
    bool isObject = false;
    // For Object-derived types: a new default instance, and a copy of an existing one.
    std::function<std::unique_ptr<Object>()> create;
    std::function<std::unique_ptr<Object>(const Object&)> clone;
    // For plain records: a new default instance (a T*, owned by the caller through `destroyRecord`).
    void* (*createRecord)() = nullptr;
    void (*destroyRecord)(void*) = nullptr;
    // Converts a pointer to this type into a pointer to `baseType`.
    void* (*toBase)(void*) = nullptr;
    // For Object-derived types: the Object part of an instance, and back.
    Object* (*asObject)(void*) = nullptr;
    std::vector<FieldInfo> fields;  // this type's own members, in declaration order
    std::vector<MethodInfo> methods;

    bool DerivesFrom(const TypeInfo& other) const;
    // Finds a member in this type or its bases (the most derived first); `owner` is moved to the declaring
    // type.
    const FieldInfo* FindField(std::string_view name, void*& owner) const;
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // Every member of the type and its bases, base members first.
    void ForEachField(void* owner, const std::function<void(const FieldInfo&, void* owner)>& fn) const;
    // Converts a pointer to this type into one to an ancestor; null when `ancestor` is not one.
    void* UpcastTo(void* ptr, const TypeInfo& ancestor) const;
};

}  // namespace vk
