#pragma once
// Holds the mesh of an object: vertices and one set of texture coordinates. New filters hold the unit quad,
// whose vertices run bottom-left, top-right, bottom-right, top-left.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace vk {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    static Mesh UnitQuad();
};

class MeshFilter : public Component {
public:
    Mesh mesh = Mesh::UnitQuad();
};

}  // namespace vk
