#pragma once
// Colour, vector and optional values as story files keep them: plain numbers without engine types.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vk {

// Red, green, blue, alpha in 0..1; opaque white until set.
struct SerializableColor {
    std::vector<float> colorStore{1, 1, 1, 1};

    SerializableColor() = default;
    explicit SerializableColor(const vk::Color& c) { SetColor(c); }

    // A stored list shorter than four is read with its missing channels at 1 (white, opaque), and logged.
    vk::Color Color() const;
    void SetColor(const vk::Color& c) { colorStore = {c.r, c.g, c.b, c.a}; }
    operator vk::Color() const { return Color(); }
};

struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator Vector3() const { return {x, y, z}; }
    // "[x, y, z]", for log lines.
    std::string ToString() const;
};

struct IntNullable {
    int Value = 0;
    bool HasValue = false;
};

struct StringNullable {
    std::string Value;
    bool HasValue = false;
};

// Marks a designer field for the authoring tool; nothing reads it while the game runs.
struct AutoAverageAttribute {};

struct VectorExtensions {
    static Vector3 Multiply(const Vector3& vec1, const Vector3& vec2) { return Vector3::Scale(vec1, vec2); }
};

}  // namespace vk
