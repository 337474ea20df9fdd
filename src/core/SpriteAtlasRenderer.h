#pragma once
// Shows exactly one sprite's part of its atlas texture on the object's quad mesh, by setting the quad's
// texture coordinates once before the first frame.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"

namespace vk {

class SpriteAtlasRenderer : public Component {
public:
    Ref<Sprite> _sprite;
    Ref<MeshFilter> _meshFilter;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vk
