#pragma once
// The story list: one pooled button per story file, an add button that makes a new story (written at once)
// and removal with confirmation, after which the later story files are renumbered so they stay gapless. Its
// back button returns to the menu once the player confirms that unsaved changes may be lost.

#include <memory>
#include <vector>

#include "core/BaseSingleton.h"
#include "core/SceneLoader.h"
#include "editor/PooledRowList.h"
#include "editor/YSStoryBtn.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSStoriesManager : public BaseSingleton<YSStoriesManager> {
    VK_REFLECTABLE;

public:
    int StoryBtnCount() const { return _stories.Count(); }
    YSStoryBtn* StoryButton(int position) const { return _stories.At(position); }

    // Makes the button pool once, reads the story files again and shows the list.
    void Init();
    void ShowPanel();
    void HidePanel();
    void AddStoryBtn();
    void RemoveStoryBtn(int storyNumber, GameObject* storyBtnObj);
    // Asks, then loads the first scene (at once without a dialogue box).
    void BackToMenuBtnClicked();

private:
    Ref<GameObject> _panel;
    Ref<Prefab> _storyBtnYSTemplate;
    Ref<Transform> _storiesBtnParent;
    Ref<GameObject> _addStoryBtn;
    int _maxAllowedStoryBtnCount = 0;
    Ref<SceneLoader> _sceneLoader;
    Ref<SceneData> _firstSceneData;

    PooledRowList<YSStoryBtn, std::shared_ptr<StorySaveData>> _stories;
    std::vector<std::shared_ptr<StorySaveData>> _storyDataList;
};

}  // namespace vk
