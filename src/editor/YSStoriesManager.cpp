#include "editor/YSStoriesManager.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSSaveDataManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSStoriesManager, Component, _panel, _storyBtnYSTemplate, _storiesBtnParent, _addStoryBtn,
        _maxAllowedStoryBtnCount, _sceneLoader, _firstSceneData);
VK_METHODS(YSStoriesManager, Init, ShowPanel, HidePanel, AddStoryBtn, BackToMenuBtnClicked);

void YSStoriesManager::Init() {
    if (!_stories.IsBuilt())
        _stories.Build(_storyBtnYSTemplate.Get(), _storiesBtnParent.Get(), _maxAllowedStoryBtnCount, "story");
    _storyDataList = YSSaveDataManager::LoadStories();
    Log::Info("story count: {}", _storyDataList.size());
    _stories.Load(_storyDataList, _addStoryBtn.Get(), "story");
    for (int i = 0; i < _stories.Count(); ++i)
        if (YSStoryBtn* button = _stories.At(i)) button->Load(i, _storyDataList[static_cast<std::size_t>(i)]);
    ShowPanel();
}

void YSStoriesManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSStoriesManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSStoriesManager::AddStoryBtn() {
    const int number = static_cast<int>(_storyDataList.size());
    YSStoryBtn* button = _stories.Add(_storyDataList, std::make_shared<StorySaveData>(), _addStoryBtn.Get(),
                                      "You can not create more than _maxAllowedStoryBtnCount storyBtns!");
    if (button) button->Init(number);
}

void YSStoriesManager::RemoveStoryBtn(int storyNumber, GameObject* storyBtnObj) {
    const int count = static_cast<int>(_storyDataList.size());
    if (storyNumber < 0 || storyNumber >= count) {
        Log::Error("[YourStory] there is no story {} to remove", storyNumber + 1);
        return;
    }
    YSSaveDataManager::RemoveStory(storyNumber);
    // Each later file moves down into the name the step before freed, so the files stay numbered 0..n-2.
    for (int j = storyNumber + 1; j < count; ++j) YSSaveDataManager::RenameStory(j, j - 1);
    // The pool rebinds every shown button to the story at its place, so the removed story's button goes
    // back to the spares (storyBtnObj is that button).
    (void)storyBtnObj;
    _stories.Remove(_storyDataList, storyNumber, _addStoryBtn.Get());
}

void YSStoriesManager::BackToMenuBtnClicked() {
    auto leave = [this] {
        if (SceneLoader* loader = _sceneLoader.Get())
            loader->LoadScene(_firstSceneData.Get(), SceneLoader::SceneChange::Normal);
        else
            Log::Error("[YourStory] the story list has no scene loader; it cannot go back to the menu");
    };
    // Story files change only with a days list's Save, so what was edited since is lost on leaving.
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAsk("UI/ALERT", "UI/your_story/stories/back_to_menu", leave);
    else
        leave();
}

}  // namespace vk
