#pragma once
// Every sprite a designed face may use, found by name ("head_oval_light": the name within its sheet).

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace vk {

class CharSprites : public Asset {
public:
    CharSprites() = default;
    CharSprites(const CharSprites&) = default;

    std::vector<Ref<Sprite>> Sprites;

    // The first sprite of the list with that name; none gives null.
    Sprite* Find(std::string_view name) const;
    // A sprite's name as a face record stores it: its name within its sheet.
    static std::string NameOf(const Sprite* sprite);
};

}  // namespace vk
