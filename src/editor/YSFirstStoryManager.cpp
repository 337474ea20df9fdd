/*
 * Edits the intro pages of one story through a pool of row objects. Init shares ownership of the
 * story and loads its pages into the rows, and adding or removing a page passes the story's own
 * page list to the pool. SaveData has the rows write their input back, and BackBtnClicked calls it
 * before leaving.
 */
#include "editor/YSFirstStoryManager.h"

#include "editor/YSEditorUtility.h"
#include "editor/YSStoriesManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(YSFirstStoryManager, Component, _panel, _fSPageParent, _fSPageYSTemplate, _addfSPageBtn,
        _maxAllowedFSPageCount);
VK_METHODS(YSFirstStoryManager, AddFSPage, BackBtnClicked, SaveData, ShowPanel, HidePanel);

void YSFirstStoryManager::Init(std::shared_ptr<StorySaveData> storyData) {
    _storyData = std::move(storyData);
    // The rows are built on the first opening only; later stories reuse them.
    if (!_fSPages.IsBuilt())
        _fSPages.Build(_fSPageYSTemplate.Get(), _fSPageParent.Get(), _maxAllowedFSPageCount, "intro pages");
    if (!_storyData) {
        Log::Error("[YourStory] the intro pages panel was opened without a story");
        // An empty story stands in so that the panel still has a page list to work on; it belongs
        // to this panel alone, not to the caller.
        _storyData = std::make_shared<StorySaveData>();
    }
    _fSPages.Load(_storyData->FirstStoryPages, _addfSPageBtn.Get(), "intro pages");
    ShowPanel();
}

void YSFirstStoryManager::AddFSPage() {
    if (!_storyData) return;
    // The row just past the used ones supplies the new page's default picture: with two pages,
    // rows 0 and 1 are taken and At(2) is asked. Without such a row the page starts blank.
    YSFirstStoryPage* spare = _fSPages.At(_fSPages.Count());
    FirstStoryPageSaveData page = spare ? spare->NewPage() : FirstStoryPageSaveData{};
    if (_fSPages.Add(_storyData->FirstStoryPages, std::move(page), _addfSPageBtn.Get(),
                     "You can not create more than _maxAllowedFSPageCount FSPages!"))
        if (Transform* parent = _fSPageParent.Get())
            LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(parent->gameObject()));
}

void YSFirstStoryManager::RemoveFSPage(int fSPageNumber, GameObject* FSPageObj) {
    (void)FSPageObj;  // the pool puts the removed page's row back among the spares
    if (_storyData) _fSPages.Remove(_storyData->FirstStoryPages, fSPageNumber, _addfSPageBtn.Get());
}

void YSFirstStoryManager::SaveData() {
    _fSPages.SaveInputFields();
}

void YSFirstStoryManager::BackBtnClicked() {
    SaveData();
    if (YSStoriesManager* list = YSStoriesManager::GetInstance()) list->ShowPanel();
    HidePanel();
}

void YSFirstStoryManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSFirstStoryManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
