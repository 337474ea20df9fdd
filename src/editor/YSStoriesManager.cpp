#include "editor/YSStoriesManager.h"

#include "editor/YSEditorUtility.h"
#include "editor/YSSaveDataManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSStoriesManager, Component, _panel, _storyBtnYSTemplate, _storiesBtnParent, _addStoryBtn,
        _maxAllowedStoryBtnCount);
VK_METHODS(YSStoriesManager, Init, ShowPanel, HidePanel, AddStoryBtn);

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

}  // namespace vk
