#pragma once
// Scene stand-ins for what the mode query and the date texts read: the scene-data holder with a chosen mode,
// and a settings controller with a fixed date format.

#include "core/ISettingController.h"
#include "core/PersistentData.h"
#include "engine/object/GameObject.h"

namespace vk::test {

class FakeSettingController : public Component, public ISettingController {
public:
    vk::DateFormat Format = vk::DateFormat::MMDDYYYY;
    vk::DateFormat GetDateFormat() const override { return Format; }
    void UpdateDate() override { ++UpdateDateCalls; }
    bool HasNotch() const override { return Notch; }
    int UpdateDateCalls = 0;
    bool Notch = false;
};

// The scene-data holder of the test's scene (made on first use), whose records the test writes.
inline PersistentData& SceneData() {
    if (PersistentData* holder = PersistentData::GetInstance()) return *holder;
    return *GameObject::Create("PersistentData")->AddComponent<PersistentData>();
}

inline void ChooseCasual(bool casual) {
    SceneData().FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                            : FirstMenuChosenSection::MainStories);
}

inline void ChooseMainStory(MainStoryName story) {
    SceneData().FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
    SceneData().FisrtsceneSceneData.MainStoryName = story;
}

inline void TestPlayerStory(bool underTest) {
    SceneData().YourStorySceneData.TestMode =
        underTest ? YourStorySceneData::TestingMode::Normal : YourStorySceneData::TestingMode::NoTestMode;
}

}  // namespace vk::test
