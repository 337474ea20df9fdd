#pragma once
// A shader program by name and the values it is drawn with. Renderers and post effects point at materials;
// the draw list copies the values each frame, so a backend never reads a material that changed mid-frame.

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

struct MaterialProperties {
    std::map<std::string, float, std::less<>> floats{};
    std::map<std::string, int, std::less<>> ints{};
    std::map<std::string, Vector4, std::less<>> vectors{};
    std::map<std::string, Color, std::less<>> colors{};
    bool operator==(const MaterialProperties&) const = default;
};

class Material : public Asset {
    VK_REFLECTABLE;

public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}
    Material(const Material&) = default;

    const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    void SetFloat(std::string_view name, float v) { _properties.floats[std::string(name)] = v; }
    void SetInt(std::string_view name, int v) { _properties.ints[std::string(name)] = v; }
    void SetVector(std::string_view name, Vector4 v) { _properties.vectors[std::string(name)] = v; }
    void SetColor(std::string_view name, Color v) { _properties.colors[std::string(name)] = v; }
    // Unset properties read as zero (white for colours), as a shader's defaults would.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const MaterialProperties& properties() const { return _properties; }

protected:
    // Run-time materials are not in the asset database: destroying one just marks it, its owner frees it.
    void DestroyObject(bool immediate) override;

private:
    std::string _shader;
    MaterialProperties _properties;
};

}  // namespace vk
