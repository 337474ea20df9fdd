#pragma once
// The outside view as the booth section builds it (prefabs/story/OutsideView from resources/) in a headless
// engine, with the booth camera, the scene-data holder and a section manager stand-in that notes the
// sections asked for.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "contracts/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "story/CommandCenter.h"
#include "story/EntrantInQueue.h"
#include "story/OutsideLocationController.h"
#include "story/OutsideLocationWindow.h"
#include "support/EngineFixture.h"

namespace vk::test {

class FakeSectionManager : public Component, public ISectionManager {
public:
    std::vector<SectionType> asked;
    // Completes the change within the call. The request is noted first, so the callback already
    // finds it in asked; an empty callback is skipped.
    void ChangeSection(SectionType type, std::function<void()> changed) override {
        asked.push_back(type);
        if (changed) changed();
    }
    // Null even after ChangeSection, since only the requests are kept.
    const Section* CurrentSection() const override { return nullptr; }
    const Section* PreviousSection() const override { return nullptr; }
};

class OutsideTest : public EngineTest {
protected:
    OutsideTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        sections = GameObject::Create("Sections")->AddComponent<FakeSectionManager>();
        GameObject* cam = GameObject::Create("BoothCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({8.888889f, 5, -10});
        cam->AddComponent<Camera>();
    }

    void Build(int day = 0, MainStoryName story = MainStoryName::Ristova, bool casual = false) {
        // The mode, story and day are written before the prefab is instantiated, so whatever the
        // new view reads as it starts is already in place.
        holder->FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                            : FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
        DayNumber()->Value = day;
        Prefab* prefab = engine.Assets().Load<Prefab>("prefabs/story/OutsideView");
        // A failed ASSERT returns from Build only; the calling test runs on with the view pointers
        // still null unless it checks for the failure itself.
        ASSERT_NE(prefab, nullptr);
        view = prefab->Instantiate();
        outside = view->GetComponent<OutsideLocationController>();
        command = view->GetComponent<CommandCenter>();
        // The window is looked for among the children too, while the two controllers must sit on
        // the prefab's root object.
        window = view->GetComponentInChildren<OutsideLocationWindow>();
        ASSERT_TRUE(outside && command && window);
    }

    IntVariable* DayNumber() {
        // Null if the asset is missing or of another type; Build dereferences the result directly,
        // so the resources must hold an IntVariable here.
        return dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/DayNumber"));
    }
    Transform* Point(const std::string& name) {
        return view->transform().Find("Panel/OutsideRoot/Points/" + name);
    }
    // Removes the root's position only, not its rotation or scale: a root at (10, 0, 0) turns (12,
    // 3, 0) into (2, 3, 0).
    Vector3 Relative(Vector3 world) const { return world - outside->Root()->position(); }
    // The default limit is 3600 frames. Running out fails the test but returns only from this
    // helper.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
        ASSERT_TRUE(engine.RunUntil(done, maxFrames));
    }

    PersistentData* holder = nullptr;
    FakeSectionManager* sections = nullptr;
    GameObject* view = nullptr;
    OutsideLocationController* outside = nullptr;
    CommandCenter* command = nullptr;
    OutsideLocationWindow* window = nullptr;
};

}  // namespace vk::test
