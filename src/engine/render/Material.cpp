/*
 * Reads material values from four maps keyed by name, one per value type, and decides how a
 * material is destroyed. The getters share one lookup that never inserts, so reading leaves the
 * properties unchanged.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

template <typename Map, typename T>
T Lookup(const Map& m, std::string_view name, T fallback) {
    // The maps compare with std::less<>, so find takes the string_view without building a
    // std::string.
    auto it = m.find(name);
    return it == m.end() ? fallback : it->second;
}

}  // namespace

float Material::GetFloat(std::string_view n) const {
    return Lookup(_properties.floats, n, 0.f);
}
int Material::GetInt(std::string_view n) const {
    return Lookup(_properties.ints, n, 0);
}
Vector4 Material::GetVector(std::string_view n) const {
    return Lookup(_properties.vectors, n, Vector4{});
}
Color Material::GetColor(std::string_view n) const {
    return Lookup(_properties.colors, n, Color::White());
}

// Types don't convert: after SetInt("x", 1) this is true for "x", yet GetFloat("x") still gives 0.
bool Material::HasProperty(std::string_view n) const {
    return _properties.floats.contains(n) || _properties.ints.contains(n) ||
           _properties.vectors.contains(n) || _properties.colors.contains(n);
}

void Material::DestroyObject(bool immediate) {
    // The pointer comparison matters: another material with the same path is not the database's
    // object, so it is only marked.
    if (!path().empty() && AssetDatabase::Current().Find(path()) == this) {
        Asset::DestroyObject(immediate);
        return;
    }
    MarkDestroyRequested();
}

VK_TYPE(Material, Asset, _shader);

}  // namespace vk
