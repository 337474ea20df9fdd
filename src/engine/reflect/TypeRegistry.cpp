#include "engine/reflect/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace vk {

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Register(std::string name, std::type_index type, std::type_index baseType) {
    if (auto it = _byName.find(name); it != _byName.end()) {
        Log::Error("Type '{}' is registered twice", name);
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->baseType = baseType;
    TypeInfo& ref = *info;
    _byType[type] = &ref;
    _ordered.push_back(&ref);
    _byName.emplace(std::move(name), std::move(info));
    _linked = false;
    return ref;
}

void TypeRegistry::LinkBases() const {
    if (_linked) return;
    for (auto& [name, info] : _byName) {
        auto it = _byType.find(info->baseType);
        info->base = (it != _byType.end() && it->second != info.get()) ? it->second : nullptr;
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

std::vector<const TypeInfo*> TypeRegistry::DerivedTypes(const TypeInfo& base) const {
    LinkBases();
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : _ordered)
        if (t->DerivesFrom(base)) out.push_back(t);
    return out;
}

std::string ReadableTypeName(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

}  // namespace vk
