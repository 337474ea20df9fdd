#pragma once
// The scene-data holder: lives from the first scene to the end of the run and carries the menu choice and a
// player story under test from scene to scene.

#include "core/FisrtsceneSceneData.h"
#include "core/PersistentBaseSingleton.h"
#include "core/YourStorySceneData.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PersistentData : public PersistentBaseSingleton<PersistentData> {
    VK_REFLECTABLE;

public:
    ::vk::YourStorySceneData YourStorySceneData;
    ::vk::FisrtsceneSceneData FisrtsceneSceneData;
    Ref<Asset> ConversationSystemSetting;  // the chat engine's settings asset
    bool TryToSyncCachedSaveData = false;

    bool IsAndroidAndHasNotOpenGLVersionPath() const { return false; }

protected:
    void Awake() override { PersistentBaseSingleton<PersistentData>::Awake(); }
    void OnEnable() override;

private:
    bool _initialised = false;
};

}  // namespace vk
