/*
 * Looks sprites up by their short name, which is worked out from the reference on each search
 * rather than stored.
 */
#include "editor/CharSprites.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CharSprites, Asset, Sprites);

std::string CharSprites::NameOf(const Sprite* sprite) {
    if (!sprite) return {};
    const std::string& ref = sprite->reference.empty() ? sprite->name() : sprite->reference;
    const std::size_t hash = ref.rfind('#');
    // A reference such as "faces#head_oval_light" gives "head_oval_light"; one without '#' is used
    // whole.
    return hash == std::string::npos ? ref : ref.substr(hash + 1);
}

Sprite* CharSprites::Find(std::string_view name) const {
    for (const Ref<Sprite>& s : Sprites)
        if (s && NameOf(s.Get()) == name) return s.Get();
    return nullptr;
}

}  // namespace vk
