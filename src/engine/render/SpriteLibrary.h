#pragma once
// Sprites by reference, "sprites/booth#stamp": the atlas "sprites/booth" (sheet sprites/booth.json under the
// resource folder) is loaded on first use and kept for the run. A reference that cannot be resolved gives a
// placeholder sprite, reported once, so the scene still shows where the art belongs.

#include <string>
#include <string_view>

namespace vk {

class Sprite;
class SpriteAtlas;

class SpriteLibrary {
public:
    // The folder holding "sprites/..."; by default $VARKONA_RESOURCES, else "resources".
    static void SetRoot(std::string root);
    static const std::string& Root();

    // Never null: a missing atlas or sprite gives a placeholder named after the reference.
    // Without "#name" the atlas's sprite of the file's own name is meant, else its first sprite.
    static Sprite* Get(std::string_view reference);
    // Null, with the error logged once, when the atlas cannot be loaded.
    static SpriteAtlas* GetAtlas(std::string_view atlasReference);
};

}  // namespace vk
