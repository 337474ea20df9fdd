#pragma once
// List assets of pictures and templates: sprites read by index (fingerprint sheets, thumb prints, scanner
// pictures), a story's introduction pages, and look templates grouped by appearance group.

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace vk {

struct SpriteData {
    Ref<vk::Sprite> Sprite;
};

class SpriteDataList : public Asset {
public:
    std::vector<SpriteData> Sprites;

    // The element at `id`; a negative id or one at or beyond the count is an invalid argument.
    const SpriteData& FindSpriteById(int id) const;
    // Uniform in [0, count); 0 for an empty list.
    int GetRandomSpriteId() const;
};

class PageImageDatabase : public Asset {
public:
    std::vector<Ref<vk::Sprite>> Sprites;
};

// Not an asset: one group of object templates.
struct ObjectList {
    std::vector<Ref<Prefab>> List;
};

// Group index = appearance group, inner index = look within the group.
class ObjectGroupList : public Asset {
public:
    std::vector<ObjectList> Groups;
};

}  // namespace vk
