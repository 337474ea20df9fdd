#pragma once
// One PNG texture and its sprite sheet: a JSON file naming each sprite's rect, pivot, pixels per unit and
// 9-slice borders.
//
//   {"image": "test.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "stamp", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": [l, b, r, t]}]}
//
// Rects are in pixels from the image's top-left corner; "pivot", "border" and a per-sprite "pixelsPerUnit"
// are optional.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace vk {

class SpriteAtlas {
public:
    const std::string& reference() const { return _reference; }
    TextureId texture() const { return _texture; }
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return _sprites; }
    Sprite* Find(std::string_view name) const;
    // True when the image loaded; otherwise every sprite is a placeholder of its rect's size.
    bool imageLoaded() const { return _imageLoaded; }

    // Loads the sheet at `jsonPath` and the image it names (beside it). Null, with the error logged, when the
    // sheet is missing or malformed; a sprite entry with a bad field is skipped with an error naming it.
    static std::unique_ptr<SpriteAtlas> Load(const std::string& jsonPath, std::string reference);
    // Whether loading keeps the image's pixels (on at the start of each run). A run that draws nothing turns
    // it off: an atlas then reads only the image's size, which places its sprites' texture coordinates.
    static void SetKeepsPixels(bool keeps);

private:
    std::string _reference;
    TextureId _texture = 0;
    bool _imageLoaded = false;
    std::vector<std::unique_ptr<Sprite>> _sprites;
    // Sprites by name, the first of a name winning: animations set sprites by name every frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Sprite*, NameHash, std::equal_to<>> _byName;
};

}  // namespace vk
