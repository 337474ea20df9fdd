#include "core/SpriteAtlasRenderer.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SpriteAtlasRenderer, Component, _sprite, _meshFilter);

void SpriteAtlasRenderer::Awake() {
    if (!_meshFilter) _meshFilter = GetComponent<MeshFilter>();
}

void SpriteAtlasRenderer::Start() {
    MeshFilter* filter = _meshFilter.Get();
    Sprite* sprite = _sprite.Get();
    if (!filter || !sprite || filter->mesh.vertices.size() != 4) {
        Log::Error("'{}' needs a sprite and a four-vertex quad mesh", DebugName());
        return;
    }
    // The sprite's rectangle inside its texture, in the same corner order as the unit quad's vertices.
    Vector2 lo = sprite->uvMin();
    Vector2 hi = sprite->uvMax();
    filter->mesh.uv = {{lo.x, lo.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, hi.y}};
}

}  // namespace vk
