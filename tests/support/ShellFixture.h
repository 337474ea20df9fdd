#pragma once
// A headless engine with scripted input for the shell's screens: builds prefabs and scenes from resources/,
// and clicks interface elements at their screen centres through the input and event systems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace vk::test {

class ShellTest : public EngineTest {
protected:
    ShellTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }

    // Builds a prefab of resources/ as a root of the active scene.
    GameObject* Build(const std::string& prefabId) {
        Prefab* prefab = engine.Assets().Load<Prefab>(prefabId);
        EXPECT_NE(prefab, nullptr) << prefabId;
        return prefab ? prefab->Instantiate() : nullptr;
    }

    // Builds scene roots written in the scene format into the active scene.
    std::vector<GameObject*> BuildRoots(const char* roots) {
        std::vector<std::string> errors;
        auto built = PrefabBuilder::BuildScene(
            nlohmann::json::parse(std::string(R"({"$scene": "Test", "Roots": )") + roots + "}"), "test",
            &errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        return built;
    }

    // The screen centre of an interface element, as the canvases place it now.
    static Vector2 ScreenCenter(const Component& element) {
        Canvas::ForceUpdateCanvases();
        return EnsureRectTransform(element.gameObject()).worldRect().center();
    }

    // A press and release on the element, starting next frame, and the frames for the click to land.
    void Click(const Component& element) {
        script.ClickAt(Time::FrameCount() + 1, ScreenCenter(element));
        engine.RunFrames(3);
    }
    // The first interactable button of the loaded scenes whose click calls `method`.
    static Button* ButtonCalling(const char* method) {
        for (Button* button : FindObjectsByType<Button>()) {
            if (!button->IsInteractable()) continue;
            for (const ResponseCall& call : button->onClick.wired().calls)
                if (call.Method == method) return button;
        }
        return nullptr;
    }
    void TapKey(KeyCode key) {
        script.TapKeyAt(Time::FrameCount() + 1, key);
        engine.RunFrames(3);
    }

    ScriptedInput script;
    InputSystem input{engine, script};  // before any canvas: the UI's event pass follows it
};

}  // namespace vk::test
