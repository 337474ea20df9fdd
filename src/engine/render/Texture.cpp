/*
 * Keeps the run's textures in one list where an id is an index, so entries are appended and not
 * removed here. A non-empty source path marks pixels that may be dropped: releasing empties them,
 * and the next lookup decodes the PNG again. Textures without a path keep their pixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

#include "engine/render/PerRunState.h"

namespace vk {
namespace {

std::vector<std::unique_ptr<Texture>>& Textures() {
    auto& textures = PerRunState<std::vector<std::unique_ptr<Texture>>>();
    // The white pixel goes in before anything else, so its default id 0 matches its index.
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

TextureId TextureRegistry::AddFile(PixelImage decoded, std::string pngPath) {
    TextureId id = Add(std::move(decoded));
    Textures()[id]->source = std::move(pngPath);
    return id;
}

const Texture* TextureRegistry::Find(TextureId id) {
    auto& all = Textures();
    if (id >= all.size()) return nullptr;
    Texture& t = *all[id];
    // Also the way out after a failed decode, since the path is cleared then.
    if (t.source.empty() || !t.image.rgba.empty()) return &t;
    PixelImage decoded;
    std::string error;
    if (!ReadPng(t.source, decoded, error)) {
        Log::Error("Sprite image {} cannot be read ({}); its sprites draw white", t.source, error);
    } else if (decoded.width != t.image.width || decoded.height != t.image.height) {
        Log::Error("Sprite image {} is now {}x{}, not {}x{}; its sprites draw white", t.source, decoded.width,
                   decoded.height, t.image.width, t.image.height);
    } else {
        t.image = std::move(decoded);
        return &t;
    }
    // Reported once: the white pixels stand in for the rest of the run.
    t.source.clear();
    // Released pixels left the array empty, so it is sized again before the white fill.
    t.image.Resize(t.image.width, t.image.height);
    std::fill(t.image.rgba.begin(), t.image.rgba.end(), std::uint8_t{255});
    return &t;
}

void TextureRegistry::ReleasePixels(TextureId id) {
    auto& all = Textures();
    if (id >= all.size() || all[id]->source.empty()) return;
    // Swapping with an empty vector frees the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(all[id]->image.rgba);
}

}  // namespace vk
