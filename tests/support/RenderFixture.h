#pragma once
// A headless engine with the render system recording each frame's draw list, sprites read from resources/.

#include "engine/backend/null/RecordingRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace vk::test {

class RenderTest : public EngineTest {
protected:
    RenderTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }

    // Runs one frame and returns what the recorder saw.
    const RecordingRenderer& Frame() {
        engine.RunFrames(1);
        return recorder;
    }

    SpriteRenderer* Sprite(const char* name, Vector3 pos, const char* layer = "Default", int order = 0,
                           Transform* parent = nullptr, const char* sprite = "sprites/test#stamp") {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    RecordingRenderer recorder;
    RenderSystem render{engine, &recorder};
};

}  // namespace vk::test
