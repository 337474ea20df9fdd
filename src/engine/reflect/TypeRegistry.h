#pragma once
// One registration per type, next to its class (in the .cpp, at namespace scope inside `namespace vk`):
//
//   VK_TYPE(Stamp, Component, Speed, _target)      // name, base, factory, copy and every designer field
//   VK_TYPE_NO_FIELDS(Blink, Component)            // the same for a type that has no designer field
//   VK_METHODS(Stamp, StartClock, SetSpeed)         // operations data may call (0, 1 or 2 arguments)
//   VK_METHOD_OVERLOAD(Label, Show, ShowNumber, void(int))  // one overload of a method, under a name of its
//   own VK_METHOD_ADAPTER(SceneLoader, LoadScene, [](SceneLoader& s, const std::string& p) { s.LoadScene(p);
//   })
//                                                   // a method's short data form (defaults left out)
//
// A class with private or protected serialized members says VK_REFLECTABLE; in its body. Assets, prefabs,
// the save codec, cloning and MapAllFields all read this one registry. A registered component must be
// copyable (Instantiate copies it); one that is not fails to compile here.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/reflect/DeferredRegistration.h"
#include "engine/reflect/Preprocessor.h"
#include "engine/reflect/ReadableTypeName.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/TypeInfo.h"

namespace vk {

class GameObject;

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

    // Methods may be registered in another file than their type: they wait here until the type is looked up.
    void AddMethods(std::type_index type, std::vector<MethodInfo> methods);

    // Copies every member of `from` onto the member of the same name of `to` (bases included): members of one
    // type are assigned, numbers (and booleans, enumerations) are converted to the destination's kind; a
    // value that does not fit is logged and left. Members without a counterpart are left alone. Returns how
    // many were copied.
    int MapAllFields(const void* from, const TypeInfo& fromType, void* to, const TypeInfo& toType) const;
    template <typename From, typename To>
    int MapAllFields(const From& from, To& to) const {
        const TypeInfo* a = Find<From>();
        const TypeInfo* b = Find<To>();
        if (!a || !b) return ReportUnregistered(!a ? typeid(From) : typeid(To));
        return MapAllFields(&from, *a, &to, *b);
    }

private:
    void LinkBases() const;
    int ReportUnregistered(const std::type_info& type) const;
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::vector<const TypeInfo*> _ordered;
    mutable std::unordered_map<std::type_index, std::vector<MethodInfo>> _pendingMethods;
    mutable bool _linked = false;
};

// The most derived object behind a pointer to a polymorphic type, with its registration (null if
// unregistered).
template <typename T>
std::pair<void*, const TypeInfo*> MostDerived(T* p) {
    if (!p) return {nullptr, nullptr};
    if constexpr (std::is_polymorphic_v<T>) {
        void* most = const_cast<void*>(dynamic_cast<const void*>(p));
        return {most, TypeRegistry::Instance().Find(std::type_index(typeid(*p)))};
    } else {
        return {const_cast<std::remove_const_t<T>*>(p),
                TypeRegistry::Instance().Find<std::remove_const_t<T>>()};
    }
}

namespace detail {

// Specialised by VK_TYPE / VK_METHODS; a class befriends them with VK_REFLECTABLE.
template <typename T>
struct Describe;
template <typename T>
struct DescribeMethods;

// False for the engine's own kinds that Instantiate builds itself (the component base, the transform).
template <typename T>
struct CopiedByInstantiate : std::true_type {};

template <typename T, typename Base>
struct TypeRegistrar {
    static_assert(!std::is_base_of_v<Component, T> || std::is_abstract_v<T> ||
                      !CopiedByInstantiate<T>::value || std::is_copy_constructible_v<T>,
                  "a registered component must be copy-constructible: Instantiate copies it");
    // Registration runs once, when a registry is first asked: it is kept out of the program's hot code (cold
    // functions sit together), so it touches a few pages of code instead of one in every source file's
    // stretch.
    [[gnu::cold]] static void Register(const char* name, const char* file, void (*describe)(TypeInfo&)) {
        // Data names a type without its namespace ("test::Probe" is "Probe").
        std::string_view plain(name);
        if (auto pos = plain.rfind("::"); pos != std::string_view::npos) plain.remove_prefix(pos + 2);
        auto& info = TypeRegistry::Instance().Register(std::string(plain), typeid(T), typeid(Base));
        info.file = file;
        if constexpr (!std::is_same_v<T, Base>)
            info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        if constexpr (std::is_base_of_v<Object, T>) {
            info.isObject = true;
            info.asObject = [](void* p) -> Object* { return static_cast<Object*>(static_cast<T*>(p)); };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            // Components are copied by Instantiate (which walks the hierarchy itself); assets are never
            // copied.
            if constexpr (std::is_base_of_v<Component, T> && std::is_copy_constructible_v<T> &&
                          !std::is_abstract_v<T>)
                info.clone = [](const Object& o) {
                    return std::unique_ptr<Object>(std::make_unique<T>(static_cast<const T&>(o)));
                };
        } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.createRecord = []() -> void* { return std::make_unique<T>().release(); };
            info.destroyRecord = [](void* p) { std::unique_ptr<T> owned(static_cast<T*>(p)); };
        }
        if (describe) describe(info);
    }
};

// A pointer to a member function of C with the function type F ("void(int)", "int() const").
template <typename C, typename F>
using MemberFunction = F C::*;

}  // namespace detail

}  // namespace vk

#include "engine/reflect/FieldCodec.h"  // AddField, MakeMethod

#define VK_DETAIL_CONCAT2(a, b) a##b
#define VK_DETAIL_CONCAT(a, b) VK_DETAIL_CONCAT2(a, b)

#define VK_DETAIL_FIELD(Type, field) \
    ::vk::detail::AddField<Type, decltype(&Type::field), &Type::field>(info, #field);
#define VK_DETAIL_FIELD_NAME(Type, field) #field,

// Registers a type with its nearest registered base and its serialized (designer) members, by name. A type
// without any says so with VK_TYPE_NO_FIELDS (the build's source check refuses VK_TYPE without fields).
#define VK_TYPE(Type, Base, ...)                                                                            \
    template <>                                                                                             \
    struct detail::Describe<Type> {                                                                         \
        [[gnu::cold]] static void Fields([[maybe_unused]] ::vk::TypeInfo& info) {                           \
            info.fields.reserve(                                                                            \
                std::initializer_list<const char*>{VK_PP_FOR_EACH(VK_DETAIL_FIELD_NAME, Type, __VA_ARGS__)} \
                    .size());                                                                               \
            VK_PP_FOR_EACH(VK_DETAIL_FIELD, Type, __VA_ARGS__)                                              \
        }                                                                                                   \
    };                                                                                                      \
    static ::vk::detail::DeferredRegistration VK_DETAIL_CONCAT(vk_type_registrar_, __COUNTER__)([] {        \
        ::vk::detail::TypeRegistrar<Type, Base>::Register(#Type, __FILE__,                                  \
                                                          &::vk::detail::Describe<Type>::Fields);           \
    })

// Registers a type that has no designer field of its own (its bases' fields still apply).
#define VK_TYPE_NO_FIELDS(Type, Base)                                                            \
    static ::vk::detail::DeferredRegistration VK_DETAIL_CONCAT(vk_type_registrar_, __COUNTER__)( \
        [] { ::vk::detail::TypeRegistrar<Type, Base>::Register(#Type, __FILE__, nullptr); })

#define VK_DETAIL_METHOD(Type, method) \
    methods.push_back(::vk::detail::MakeMethod<Type>(#method, &Type::method));

// Registers the operations data may call on an Object-derived type.
#define VK_METHODS(Type, ...)                                                                           \
    template <>                                                                                         \
    struct detail::DescribeMethods<Type> {                                                              \
        [[gnu::cold]] static std::vector<::vk::MethodInfo> Make() {                                     \
            std::vector<::vk::MethodInfo> methods;                                                      \
            VK_PP_FOR_EACH(VK_DETAIL_METHOD, Type, __VA_ARGS__)                                         \
            return methods;                                                                             \
        }                                                                                               \
    };                                                                                                  \
    static ::vk::detail::DeferredRegistration VK_DETAIL_CONCAT(vk_methods_registrar_, __COUNTER__)([] { \
        ::vk::TypeRegistry::Instance().AddMethods(typeid(Type),                                         \
                                                  ::vk::detail::DescribeMethods<Type>::Make());         \
    })

// Registers a function of the object (a captureless lambda "[](SceneLoader& self, const std::string& path)
// {...}") under RegisteredName: for a method whose data form leaves out arguments that have defaults.
#define VK_METHOD_ADAPTER(Type, RegisteredName, ...)                                                    \
    static ::vk::detail::DeferredRegistration VK_DETAIL_CONCAT(vk_methods_registrar_, __COUNTER__)([] { \
        ::vk::TypeRegistry::Instance().AddMethods(                                                      \
            typeid(Type), {::vk::detail::MakeMethod<Type>(#RegisteredName, +__VA_ARGS__)});             \
    })

// Registers one overload of an overloaded method (Signature: its function type, "void(const std::string&)")
// under RegisteredName, so data can call it.
#define VK_METHOD_OVERLOAD(Type, Method, RegisteredName, ...)                                                \
    static ::vk::detail::DeferredRegistration VK_DETAIL_CONCAT(vk_methods_registrar_, __COUNTER__)([] {      \
        ::vk::TypeRegistry::Instance().AddMethods(                                                           \
            typeid(Type), {::vk::detail::MakeMethod<Type>(                                                   \
                              #RegisteredName, static_cast<::vk::detail::MemberFunction<Type, __VA_ARGS__>>( \
                                                   &Type::Method))});                                        \
    })
