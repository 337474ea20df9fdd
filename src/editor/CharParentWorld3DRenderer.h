#pragma once
// Draws a designed face with world sprites on a fixed rig of slots: the part of each type goes to the slot
// group of that type, element i to slot i. Every look that shows a player-designed person carries one (the
// entrant in the window, the photos of his passport and ID card). Nothing is created while drawing.

#include <memory>
#include <vector>

#include "contracts/ICharParentWorld3DRenderer.h"
#include "editor/CharSprites.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "papers/YSCharPartType.h"

namespace vk {

struct FaceInfoSaveData;

struct YSCharRendererElement {
    Ref<vk::Transform> Transform;
    Ref<SpriteRenderer> SR;
};

struct YSCharRendererPart {
    YSCharPartType Type{};
    std::vector<YSCharRendererElement> UICharRendererElements;
};

class CharParentWorld3DRenderer : public Component, public ICharParentWorld3DRenderer {
    VK_REFLECTABLE;

public:
    CharParentWorld3DRenderer() = default;
    CharParentWorld3DRenderer(const CharParentWorld3DRenderer&) = default;

    // Keeps the face, draws it and scales the rig uniformly by the factor (which replaces any earlier one).
    void Init(std::shared_ptr<const FaceInfoSaveData> faceInfo, float scaleFactor) override;
    // Every slot off, then each element of each part on its slot: sprite, colour, local position and scale,
    // world rotation. Elements beyond the slots and parts of a type the rig lacks are not drawn (logged once
    // per drawing).
    void Render();

    const std::vector<YSCharRendererPart>& Parts() const { return _charRendererParts; }

private:
    Ref<CharSprites> _charSprites;
    std::vector<YSCharRendererPart> _charRendererParts;
    std::shared_ptr<const FaceInfoSaveData> _faceInfo;
};

}  // namespace vk
