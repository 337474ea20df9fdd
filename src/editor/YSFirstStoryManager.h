#pragma once
// The intro pages panel of one story: up to four pages (a scene setting), each a text and a picture, as a
// pooled list; Back copies the rows into the story and returns to the story list.

#include <memory>

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSFirstStoryPage.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSFirstStoryManager : public BaseSingleton<YSFirstStoryManager> {
    VK_REFLECTABLE;

public:
    int FSPagesCount() const { return _fSPages.Count(); }
    YSFirstStoryPage* Page(int position) const { return _fSPages.At(position); }

    void Init(std::shared_ptr<StorySaveData> storyData);
    void AddFSPage();
    void RemoveFSPage(int fSPageNumber, GameObject* FSPageObj);
    void BackBtnClicked();
    void SaveData();
    void ShowPanel();
    void HidePanel();

private:
    Ref<GameObject> _panel;
    Ref<Transform> _fSPageParent;
    Ref<Prefab> _fSPageYSTemplate;
    Ref<GameObject> _addfSPageBtn;
    int _maxAllowedFSPageCount = 4;

    std::shared_ptr<StorySaveData> _storyData;
    PooledRowList<YSFirstStoryPage, FirstStoryPageSaveData> _fSPages{&FirstStoryPageSaveData::PageNumber};
};

}  // namespace vk
