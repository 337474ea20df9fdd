#include "engine/render/Texture.h"

#include <vector>

#include "engine/render/PerRunState.h"

namespace vk {
namespace {

std::vector<std::unique_ptr<Texture>>& Textures() {
    auto& textures = PerRunState<std::vector<std::unique_ptr<Texture>>>();
    if (textures.empty()) {
        auto white = std::make_unique<Texture>();
        white->image.Resize(1, 1);
        white->image.rgba = {255, 255, 255, 255};
        textures.push_back(std::move(white));
    }
    return textures;
}

}  // namespace

TextureId TextureRegistry::Add(PixelImage image) {
    auto& all = Textures();
    auto t = std::make_unique<Texture>();
    t->id = static_cast<TextureId>(all.size());
    t->image = std::move(image);
    all.push_back(std::move(t));
    return all.back()->id;
}

const Texture* TextureRegistry::Find(TextureId id) {
    auto& all = Textures();
    return id < all.size() ? all[id].get() : nullptr;
}

}  // namespace vk
