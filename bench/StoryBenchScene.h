#pragma once
// A headless engine that reads the source tree's resources (or $VARKONA_RESOURCES) and records each frame's
// draw list (or builds none), with the scene-data holder: what the story benchmarks build their prefabs into.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/PersistentData.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"

namespace vk::bench {

inline std::string ResourceRoot() {
    const char* root = std::getenv("VARKONA_RESOURCES");
    return root ? root : (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string();
}

inline EngineConfig Headless() {
    EngineConfig config;
    config.headless = true;
    return config;
}

struct StoryBenchScene {
    // Without `draws`, the frames build no draw lists, as a headless run of the game.
    explicit StoryBenchScene(bool draws = true) : render(engine, draws ? &recorder : nullptr) {
        if (!draws) render.SetBuildsWithoutBackend(false);
        engine.Assets().SetResourceRoot(ResourceRoot());
        SpriteLibrary::SetRoot(ResourceRoot());
        GameObject::Create("PersistentData")->AddComponent<PersistentData>();
    }
    Engine engine{Headless()};
    RecordingRenderer recorder;
    RenderSystem render;
};

}  // namespace vk::bench
