/*
 * Stores the type descriptions, links them into base chains and answers lookups by name or by C++
 * type. Register and AddMethods only record what they are given, so types, bases and methods may
 * arrive in any order; the registry's lookups first call LinkBases, which connects them. Searches
 * then follow the chain from derived to base, and those that carry an object convert its pointer
 * one level at a time with toBase. MapAllFields builds on this to copy members of the same name
 * between two types.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <new>

#include "engine/base/Log.h"

namespace vk {

// Compares addresses, which works because the registry keeps one TypeInfo per registered name. A
// type counts as derived from itself.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Writes `owner` only on success, so a failed search leaves the caller's pointer as it was. A null
// owner stays null and still finds the field.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName, void*& owner) const {
    void* p = owner;
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) {
                owner = p;
                return &f;
            }
        // Without toBase the address of the base part is unknown, so the search ends here instead
        // of pairing a base field with a wrong pointer.
        if (!t->base || !t->toBase) break;
        p = p ? t->toBase(p) : nullptr;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    void* none = nullptr;
    return FindField(fieldName, none);
}

// Needs no toBase, since no object pointer is carried along; the derived type's method hides a
// base method of the same name.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

void TypeInfo::ForEachField(void* owner, const std::function<void(const FieldInfo&, void*)>& fn) const {
    std::vector<std::pair<const TypeInfo*, void*>> chain;
    void* p = owner;
    for (const TypeInfo* t = this; t; t = t->base) {
        chain.emplace_back(t, p);
        if (!t->base || !t->toBase) break;
        p = t->toBase(p);
    }
    // Base members first; a member that a derived type declares again is visited once, as the derived one.
    for (std::size_t i = chain.size(); i-- > 0;) {
        auto [t, q] = chain[i];
        for (const FieldInfo& f : t->fields) {
            bool hidden = false;
            // Lower indexes are more derived types. If B derives from A and both declare x, the
            // chain is {B, A}: A's x at i = 1 is hidden by B's at j = 0, and B's own x is visited
            // at i = 0.
            for (std::size_t j = 0; j < i && !hidden; ++j)
                for (const FieldInfo& g : chain[j].first->fields)
                    if (g.name == f.name) hidden = true;
            if (!hidden) fn(f, q);
        }
    }
}

void* TypeInfo::UpcastTo(void* ptr, const TypeInfo& ancestor) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &ancestor) return ptr;
        if (!t->base || !t->toBase) return nullptr;
        ptr = t->toBase(ptr);
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Left standing at exit: freeing every type's record one by one after main returns is work an exiting
    // program does not need. The storage is static, so leak checks still reach everything it holds.
    alignas(TypeRegistry) static unsigned char storage[sizeof(TypeRegistry)];
    static TypeRegistry* const registry = ::new (static_cast<void*>(storage)) TypeRegistry();
    // Runs on every access, not just the first, so registrations queued since the last one are
    // handled before the caller looks anything up.
    detail::DeferredRegistration::RunQueued();
    return *registry;
}

TypeInfo& TypeRegistry::Register(std::string name, std::type_index type, std::type_index baseType) {
    // The first registration stays: the caller gets the existing record, and the type and base
    // passed this time are ignored.
    if (auto it = _byName.find(name); it != _byName.end()) {
        Log::Error("Type '{}' is registered twice", name);
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->baseType = baseType;
    // Moving the unique_ptr into the map below does not move the TypeInfo, so the pointers in the
    // other two containers stay valid.
    TypeInfo& ref = *info;
    _byType[type] = &ref;
    _ordered.push_back(&ref);
    _byName.emplace(std::move(name), std::move(info));
    // The new type may be the base of one registered earlier, so the next lookup links again.
    _linked = false;
    return ref;
}

void TypeRegistry::AddMethods(std::type_index type, std::vector<MethodInfo> methods) {
    auto& pending = _pendingMethods[type];
    for (auto& m : methods) pending.push_back(std::move(m));
    _linked = false;
}

void TypeRegistry::LinkBases() const {
    if (_linked) return;
    for (auto& [name, info] : _byName) {
        auto it = _byType.find(info->baseType);
        // An unregistered base gives null, and so does a type that names itself as base, which
        // would make the chain walks endless.
        info->base = (it != _byType.end() && it->second != info.get()) ? it->second : nullptr;
        if (auto m = _pendingMethods.find(info->type); m != _pendingMethods.end()) {
            for (auto& method : m->second) info->methods.push_back(std::move(method));
            // Erased once moved, or the next linking would append the emptied entries again.
            _pendingMethods.erase(m);
        }
    }
    _linked = true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    LinkBases();
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    LinkBases();
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

// The result is in registration order and includes `base` itself when it is registered.
std::vector<const TypeInfo*> TypeRegistry::DerivedTypes(const TypeInfo& base) const {
    LinkBases();
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : _ordered)
        if (t->DerivesFrom(base)) out.push_back(t);
    return out;
}

int TypeRegistry::MapAllFields(const void* from, const TypeInfo& fromType, void* to,
                               const TypeInfo& toType) const {
    int copied = 0;
    toType.ForEachField(to, [&](const FieldInfo& target, void* toOwner) {
        // A fresh copy for each member, because FindField moves it to the type that declares the
        // field.
        void* fromOwner = const_cast<void*>(from);
        const FieldInfo* source = fromType.FindField(target.name, fromOwner);
        if (!source) return;
        if (source->type == target.type) {
            // Members that cannot be assigned are passed over without a message and are not
            // counted.
            if (!target.assign) return;
            target.assign(target.In(toOwner), source->In(fromOwner));
            ++copied;
        } else if (source->readNumber && target.writeNumber) {
            // Numbers convert to the destination's kind (an int into a wider field, a float into an int).
            if (target.writeNumber(target.In(toOwner), source->readNumber(source->In(fromOwner))))
                ++copied;
            else
                Log::Error("MapAllFields: the value of '{}' does not fit the destination's type",
                           target.name);
        }
    });
    return copied;
}

int TypeRegistry::ReportUnregistered(const std::type_info& type) const {
    Log::Error("MapAllFields: the type '{}' is not registered", ReadableTypeName(type));
    return 0;
}

std::string ReadableTypeName(const std::type_info& type) {
    return ReadableTypeName(std::type_index(type));
}

std::string ReadableTypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    // Keeps what follows the last "::", so vk::Door becomes Door.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace vk
