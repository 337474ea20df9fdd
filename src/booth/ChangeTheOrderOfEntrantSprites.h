#pragma once
// A designer's tool for the hand-made look templates (the children of `_rootTransform`): every child of a
// template whose name holds "head" becomes its first child, and the sprites below it are put in the fixed
// layering order face, beard, hair, glasses, hat, other by the sprite each shows. Run by the designer (a
// development scene's button), never in play. A sprite in none of the six lists is logged and goes with
// the others, on top.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"

namespace vk {

class ChangeTheOrderOfEntrantSprites : public Component {
    VK_REFLECTABLE;

public:
    // A renderer's object and its place in the head's order.
    struct SpriteOrderData {
        Ref<GameObject> Object;
        int Order = 0;
    };

    ChangeTheOrderOfEntrantSprites() = default;
    ChangeTheOrderOfEntrantSprites(const ChangeTheOrderOfEntrantSprites&) = default;

    void Change();
    // The order number of a sprite: the last of the six lists (face 0 ... other 5) that names it, or -1.
    int OrderOf(const Sprite* sprite) const;

private:
    std::string _description;
    Ref<Transform> _rootTransform;
    std::vector<Ref<Sprite>> _beardSprites;
    std::vector<Ref<Sprite>> _faceSprites;
    std::vector<Ref<Sprite>> _hairSprites;
    std::vector<Ref<Sprite>> _GlassesSprites;
    std::vector<Ref<Sprite>> _hatSprites;
    std::vector<Ref<Sprite>> _otherSprites;
};

}  // namespace vk
