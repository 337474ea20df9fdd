/*
 * Registers the list assets and their entries for loading, and gives sprite lists a checked lookup
 * by index and a random draw.
 */
#include "core/SpriteLists.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(SpriteData, SpriteData, Sprite);
VK_TYPE(SpriteDataList, Asset, Sprites);
VK_TYPE(PageImageDatabase, Asset, Sprites);
VK_TYPE(ObjectList, ObjectList, List);
VK_TYPE(ObjectGroupList, Asset, Groups);

const SpriteData& SpriteDataList::FindSpriteById(int id) const {
    if (id < 0 || id >= static_cast<int>(Sprites.size()))
        throw std::invalid_argument(
            fmt::format("Sprite id {} is outside the list '{}' of {} sprites", id, path(), Sprites.size()));
    return Sprites[static_cast<std::size_t>(id)];
}

// An empty list still gives 0, an id that FindSpriteById rejects by throwing.
int SpriteDataList::GetRandomSpriteId() const {
    return Random::Range(0, static_cast<int>(Sprites.size()));
}

}  // namespace vk
