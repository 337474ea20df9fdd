/*
 * Resolves references to sprites, loading atlases on demand and caching them by reference. Get
 * splits the reference at '#', asks GetAtlas for the sheet and turns to Placeholder when the atlas
 * or the sprite is missing. The per-run state owns both atlases and placeholders, so the returned
 * raw pointers must not outlive the run. A resolver registered during static initialisation sends
 * "sprites/" references in data through Get.
 */
#include "engine/render/SpriteLibrary.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/render/PerRunState.h"
#include "engine/render/SpriteAtlas.h"

namespace vk {
namespace {

// The folder is a setting of the process, not of a run: it survives engine resets.
std::string& RootFolder() {
    static std::string root;
    // Empty means not set yet: the environment is read on first use, unless SetRoot has already
    // given a folder.
    if (root.empty()) {
        const char* env = std::getenv("VARKONA_RESOURCES");
        root = (env && *env) ? env : "resources";
    }
    return root;
}

struct State {
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;  // null entry: failed, reported
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> placeholders;
};

State& GetState() {
    return PerRunState<State>();
}

Sprite* Placeholder(std::string_view reference) {
    auto& st = GetState();
    auto it = st.placeholders.find(reference);
    if (it != st.placeholders.end()) return it->second.get();
    // Reached once per reference in a run, since the placeholder made below is found by the lookup
    // above next time.
    Log::Error("Sprite \"{}\" is missing; drawing a placeholder", reference);
    auto s = std::make_unique<Sprite>();
    s->SetName(std::string(reference));
    s->reference = std::string(reference);
    s->placeholder = true;
    // 100 pixels at the default 100 pixels per unit make a box of 1x1 world units.
    s->rect = {0, 0, 100, 100};
    Sprite* raw = s.get();
    st.placeholders.emplace(std::string(reference), std::move(s));
    return raw;
}

// Data names sprites by reference ({"$ref": "sprites/booth#stamp"}); the sheet is no asset of its own.
const bool g_spriteReferences =
    (AssetDatabase::RegisterRefResolver(
         "sprites/", [](std::string_view id) -> Object* { return SpriteLibrary::Get(id); }),
     true);

}  // namespace

void SpriteLibrary::SetRoot(std::string root) {
    RootFolder() = std::move(root);
}

const std::string& SpriteLibrary::Root() {
    return RootFolder();
}

SpriteAtlas* SpriteLibrary::GetAtlas(std::string_view atlasReference) {
    auto& st = GetState();
    auto it = st.atlases.find(atlasReference);
    if (it == st.atlases.end()) {
        std::string path = RootFolder() + "/" + std::string(atlasReference) + ".json";
        // A null result is stored too, so a sheet that failed is not opened and logged again on
        // later lookups.
        it = st.atlases
                 .emplace(std::string(atlasReference), SpriteAtlas::Load(path, std::string(atlasReference)))
                 .first;
    }
    return it->second.get();
}

Sprite* SpriteLibrary::Get(std::string_view reference) {
    auto hash = reference.find('#');
    // Without a '#' the position is npos, and the substring is then the whole reference.
    std::string_view atlasRef = reference.substr(0, hash);
    SpriteAtlas* atlas = GetAtlas(atlasRef);
    if (!atlas) return Placeholder(reference);
    Sprite* s = nullptr;
    if (hash != std::string_view::npos) {
        s = atlas->Find(reference.substr(hash + 1));
    } else {
        // "sprites/booth" looks for a sprite named "booth" before settling for the first in the
        // sheet.
        auto slash = atlasRef.rfind('/');
        s = atlas->Find(slash == std::string_view::npos ? atlasRef : atlasRef.substr(slash + 1));
        if (!s && !atlas->sprites().empty()) s = atlas->sprites().front().get();
    }
    return s ? s : Placeholder(reference);
}

}  // namespace vk
