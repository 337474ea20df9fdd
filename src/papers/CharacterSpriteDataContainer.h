#pragma once
// The part-sprite catalogue: for every kind of face or body part, which sprites exist and for which sex and
// look group each is drawn. The face designer lists a part's sprites from it.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "papers/EntrantEnums.h"
#include "papers/YSCharPartType.h"

namespace vk {

class CharacterSpriteDataContainer : public Asset {
public:
    // One sprite of a part (named apart from the sprite lists' SpriteData, which data names the same way).
    struct PartSpriteData {
        Ref<vk::Sprite> Sprite;
        vk::Sex Sex = vk::Sex::None;
        EntrantAppearanceGroup AppearanceGroup{};
    };
    struct PartSprite {
        YSCharPartType Type{};
        std::vector<PartSpriteData> SpriteDataList;
    };

    CharacterSpriteDataContainer() = default;
    CharacterSpriteDataContainer(const CharacterSpriteDataContainer&) = default;

    std::vector<PartSprite> _partSprites;

    // The first entry of that type, or null.
    const PartSprite* GetPartSprite(YSCharPartType type) const;
};

}  // namespace vk
