#pragma once
// One registration per type: its name, its base, how to make one and how to copy one. Assets, prefabs,
// the save codec and cloning all read this one registry.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace vk {

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::type_index baseType = typeid(void);
    // For Object-derived types: a new default instance, and a copy of an existing one.
    std::function<std::unique_ptr<Object>()> create;
    std::function<std::unique_ptr<Object>(const Object&)> clone;

    bool DerivesFrom(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Register(std::string name, std::type_index type, std::type_index baseType);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // Every registered type that is `base` or derives from it.
    std::vector<const TypeInfo*> DerivedTypes(const TypeInfo& base) const;
    const std::vector<const TypeInfo*>& All() const { return _ordered; }

private:
    void LinkBases() const;
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::vector<const TypeInfo*> _ordered;
    mutable bool _linked = false;
};

// The registered name of a type, or its demangled C++ name without the namespace.
std::string ReadableTypeName(const std::type_info& type);

namespace detail {
template <typename T, typename Base>
struct TypeRegistrar {
    explicit TypeRegistrar(const char* name) {
        auto& info = TypeRegistry::Instance().Register(name, typeid(T), typeid(Base));
        if constexpr (std::is_base_of_v<Object, T>) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
                info.clone = [](const Object& o) {
                    return std::unique_ptr<Object>(std::make_unique<T>(static_cast<const T&>(o)));
                };
        }
    }
};
}  // namespace detail

}  // namespace vk

#define VK_DETAIL_CONCAT2(a, b) a##b
#define VK_DETAIL_CONCAT(a, b) VK_DETAIL_CONCAT2(a, b)
// Registers a type with its base, next to its class (in the .cpp): VK_REGISTER_TYPE(Stamp, Component)
#define VK_REGISTER_TYPE(Type, Base)                                                                 \
    static const ::vk::detail::TypeRegistrar<Type, Base> VK_DETAIL_CONCAT(vk_type_registrar_, __LINE__)( \
        #Type)
