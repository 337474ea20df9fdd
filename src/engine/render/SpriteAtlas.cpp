/*
 * Loads a sprite sheet: parses the JSON, reads the PNG or just its size, registers the texture,
 * then builds a Sprite for each valid entry and indexes it by name. A sheet that cannot be opened
 * or parsed gives null, while an unreadable image still gives an atlas, with placeholder sprites.
 * The keeps-pixels setting is per-run state read during Load, so it must be set before the atlases
 * it should affect are loaded.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/render/PerRunState.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace vk {
namespace {

// Accepts only an array of exactly `count` numbers. When it returns false `out` may be partly
// written, so callers use the values only after true.
bool ReadFloats(const nlohmann::json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

struct PixelsSetting {
    bool keeps = true;
};
PixelsSetting& KeepsPixels() {
    return PerRunState<PixelsSetting>();
}

}  // namespace

Sprite* SpriteAtlas::Find(std::string_view name) const {
    // The map's hash and comparison are transparent, so the view is looked up without building a
    // std::string.
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

void SpriteAtlas::SetKeepsPixels(bool keeps) {
    KeepsPixels().keeps = keeps;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& jsonPath, std::string reference) {
    std::ifstream in(jsonPath);
    if (!in) {
        Log::Error("Sprite sheet {} cannot be opened", jsonPath);
        return nullptr;
    }
    // The last argument turns exceptions off: bad JSON comes back as a discarded value and is
    // reported with the other malformed sheets.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error("Sprite sheet {} is not a JSON object with a \"sprites\" list", jsonPath);
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->_reference = std::move(reference);

    // Scale for the sprites that give no valid one of their own; zero or a negative number in the
    // sheet leaves it at 100.
    float defaultPpu = 100;
    if (doc.contains("pixelsPerUnit") && doc["pixelsPerUnit"].is_number() &&
        doc["pixelsPerUnit"].get<float>() > 0)
        defaultPpu = doc["pixelsPerUnit"].get<float>();

    PixelImage image;
    std::string imageName = doc.value("image", std::string{});
    std::filesystem::path imagePath = std::filesystem::path(jsonPath).parent_path() / imageName;
    std::string error;
    if (imageName.empty()) {
        Log::Error("Sprite sheet {} names no \"image\"; its sprites draw as placeholders", jsonPath);
    } else if (!(KeepsPixels().keeps ? ReadPng(imagePath.string(), image, error)
                                     : ReadPngSize(imagePath.string(), image.width, image.height, error))) {
        Log::Error("Sprite image {} cannot be read ({}); its sprites draw as placeholders",
                   imagePath.string(), error);
    } else {
        atlas->_imageLoaded = true;
    }
    // 1x1 stands in for an image that did not load, so the divisions in uvMin and uvMax stay
    // finite.
    int texW = atlas->_imageLoaded ? image.width : 1;
    int texH = atlas->_imageLoaded ? image.height : 1;
    // Decoded with the sheet, inside the scene load, so the first frame that draws a sprite does not wait for
    // it; the GL renderer lets the pixels go after its upload.
    if (atlas->_imageLoaded)
        atlas->_texture = KeepsPixels().keeps ? TextureRegistry::AddFile(std::move(image), imagePath.string())
                                              : TextureRegistry::Add(std::move(image));

    for (auto& entry : doc["sprites"]) {
        // An entry that is no object gets an empty name, so the check below rejects it before
        // indexing it by key.
        std::string name = entry.is_object() ? entry.value("name", std::string{}) : std::string{};
        float r[4];
        if (name.empty() || !entry.contains("rect") || !ReadFloats(entry["rect"], 4, r) || r[2] <= 0 ||
            r[3] <= 0) {
            Log::Error("Sprite sheet {}: entry \"{}\" needs a name and a rect [x, y, w, h] of positive size",
                       jsonPath, name);
            continue;
        }
        auto s = std::make_unique<Sprite>();
        s->SetName(name);
        s->reference = atlas->_reference + "#" + name;
        s->rect = {r[0], r[1], r[2], r[3]};
        s->pixelsPerUnit = defaultPpu;
        s->texture = atlas->_texture;
        s->textureWidth = texW;
        s->textureHeight = texH;
        s->placeholder = !atlas->_imageLoaded;
        // Checked only when the real image size is known. In an image 256 pixels wide, x 200 with
        // width 64 ends at 264 and fails. The sprite is kept, so its name still resolves and its
        // size still holds.
        if (atlas->_imageLoaded && (r[0] < 0 || r[1] < 0 || r[0] + r[2] > texW || r[1] + r[3] > texH)) {
            Log::Error("Sprite sheet {}: rect of \"{}\" lies outside the {}x{} image; drawn as a placeholder",
                       jsonPath, name, texW, texH);
            s->placeholder = true;
        }
        // From here on a bad optional field is logged and its default stays; it does not cost the
        // sheet the sprite.
        float v[4];
        if (entry.contains("pivot")) {
            if (ReadFloats(entry["pivot"], 2, v))
                s->pivot = {v[0], v[1]};
            else
                Log::Error("Sprite sheet {}: \"{}\" pivot must be [x, y]; using the centre", jsonPath, name);
        }
        if (entry.contains("border")) {
            if (ReadFloats(entry["border"], 4, v) && v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0)
                s->border = {v[0], v[1], v[2], v[3]};
            else
                Log::Error("Sprite sheet {}: \"{}\" border must be [l, b, r, t] of non-negative pixels",
                           jsonPath, name);
        }
        if (entry.contains("pixelsPerUnit")) {
            if (entry["pixelsPerUnit"].is_number() && entry["pixelsPerUnit"].get<float>() > 0)
                s->pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
            else
                Log::Error("Sprite sheet {}: \"{}\" pixelsPerUnit must be positive", jsonPath, name);
        }
        // try_emplace leaves an existing entry alone, which makes the first sprite of a name win;
        // later ones are still in the list. The raw pointer stays valid after the move below,
        // because moving a unique_ptr does not move the sprite it owns.
        atlas->_byName.try_emplace(name, s.get());
        atlas->_sprites.push_back(std::move(s));
    }
    return atlas;
}

}  // namespace vk
