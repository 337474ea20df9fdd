#pragma once
// The booth desk as the game builds it: the real desk prefab from resources/ in a headless engine, with the
// scene-data holder, scripted input and helpers that turn world points into pointer positions.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/PersistentData.h"
#include "desk/DragManager.h"
#include "desk/InventoryManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace vk::test {

class DeskTest : public EngineTest {
protected:
    DeskTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
    }

    // The scene-data holder and the desk; `day` is today's 0-based index. The desk is built as an instance
    // inside a small booth document: `overrides` change its objects (references name the booth's own
    // children, from `siblings`, as "Modifier#PassportModifierSystem").
    void BuildDesk(int day = 0, MainStoryName story = MainStoryName::Ristova,
                   nlohmann::json overrides = nlohmann::json::object(),
                   nlohmann::json siblings = nlohmann::json::array()) {
        GameObject* holder = GameObject::Create("PersistentData");
        data = holder->AddComponent<PersistentData>();
        data->FisrtsceneSceneData.MainStoryName = story;
        DayNumber()->Value = day;
        // The bare desk: the reference book stays away unless the test overrides it (open, it would lie
        // over the desk's tools).
        bool bookWanted = false;
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            if (it.key().rfind("RefBook/", 0) == 0) bookWanted = true;
        if (!bookWanted)
            overrides["RefBook/Controller#RefBookController"] = {{"_dayNumberListWithoutRefBook", {day}}};
        nlohmann::json instance = {{"$instance", "prefabs/desk/Desk"}, {"Overrides", std::move(overrides)}};
        nlohmann::json children = nlohmann::json::array({instance});
        for (auto& s : siblings) children.push_back(s);
        nlohmann::json doc = {{"$prefab", "Booth"}, {"Root", {{"Name", "Booth"}, {"Children", children}}}};
        std::vector<std::string> errors;
        booth = PrefabBuilder::BuildPrefab(doc, "booth test", nullptr, &errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        ASSERT_NE(booth, nullptr);
        desk = &booth->transform().Find("Desk")->gameObject();
        drag = desk->GetComponent<DragManager>();
        inventory = desk->GetComponent<InventoryManager>();
        camera = desk->transform().Find("BoothCamera")->gameObject().GetComponent<Camera>();
        ASSERT_TRUE(drag && inventory && camera);
        engine.RunFrames(2);  // the inventory loads the day's record one frame after it wakes
    }

    IntVariable* DayNumber() {
        return dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/DayNumber"));
    }
    IntVariable* StoryLine() {
        return dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/StoryLineIndex"));
    }

    Vector2 Screen(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector2 ScreenOf(const GameObject* go) const { return Screen(go->transform().position()); }
    Vector3 World(Vector2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 10}); }
    static Vector3 Pos(const GameObject* go) { return go->transform().position(); }
    Vector3 Parked() const { return drag->InvisiblePoint()->position(); }

    // One frame per step of the path, released a frame after the last point; runs until the release is seen.
    void Drag(const std::vector<Vector2>& path) {
        script.DragAt(Time::FrameCount() + 1, path);
        engine.RunFrames(static_cast<int>(path.size()) + 1);
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    PersistentData* data = nullptr;
    GameObject* booth = nullptr;
    GameObject* desk = nullptr;
    DragManager* drag = nullptr;
    InventoryManager* inventory = nullptr;
    Camera* camera = nullptr;
};

}  // namespace vk::test
