/*
 * Registers the part-sprite catalogue and its nested types by field name, and finds a part's entry
 * with a linear scan.
 */
#include "papers/CharacterSpriteDataContainer.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CharacterSpriteDataContainer::PartSpriteData, CharacterSpriteDataContainer::PartSpriteData, Sprite,
        Sex, AppearanceGroup);
VK_TYPE(CharacterSpriteDataContainer::PartSprite, CharacterSpriteDataContainer::PartSprite, Type,
        SpriteDataList);
VK_TYPE(CharacterSpriteDataContainer, Asset, _partSprites);

const CharacterSpriteDataContainer::PartSprite* CharacterSpriteDataContainer::GetPartSprite(
    YSCharPartType type) const {
    // The returned pointer goes into _partSprites, so it dangles once that vector reallocates.
    for (const PartSprite& p : _partSprites)
        if (p.Type == type) return &p;
    return nullptr;
}

}  // namespace vk
