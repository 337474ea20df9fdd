#pragma once
// The game's real economy content under a headless engine: the scene-data holder with a chosen mode, and the
// player-asset, day-data and task prefabs of the game scene.

#include <filesystem>
#include <string>

#include "core/PersistentData.h"
#include "economy/PlayerAssetManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk::test {

class EconomyTest : public EngineTest {
protected:
    EconomyTest() {
        AssetDatabase::Current().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        PlayCasual();
    }

    GameObject* Instantiate(const std::string& id) {
        auto* prefab = AssetDatabase::Current().Load<Prefab>(id);
        EXPECT_NE(prefab, nullptr) << id;
        return prefab ? prefab->Instantiate() : nullptr;
    }
    PlayerAssetManager* MakeAssets() {
        GameObject* go = Instantiate("prefabs/economy/PlayerAssetManager");
        return go ? go->GetComponent<PlayerAssetManager>() : nullptr;
    }

    void PlayCasual() {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
        holder->FisrtsceneSceneData.MainStoryName = MainStoryName::Casual;
    }
    void PlayStory(MainStoryName story) {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
    }

    PersistentData* holder = nullptr;
};

}  // namespace vk::test
