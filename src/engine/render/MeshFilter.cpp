/*
 * Registers the mesh types and builds a centred unit quad whose uv is each corner plus 0.5: (-0.5,
 * 0.5) gives (0, 1).
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Mesh, Mesh, vertices, uv);
VK_TYPE(MeshFilter, Component, mesh);

Mesh Mesh::UnitQuad() {
    Mesh m;
    m.vertices = {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}};
    m.uv = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    return m;
}

}  // namespace vk
