#pragma once
// A chapter's introduction, the introduction section of the game scene: it turns through the chapter's pages
// (a text and a picture, or a custom page), with a sound that fades in and out, then opens the newspaper (the
// walk to work in casual play).

#include <vector>

#include "core/MainStoryName.h"
#include "core/SpriteLists.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/EndingPageData.h"

namespace vk {

class Image;
class SoundObject;

class FirstStoryPresenter : public Component {
    VK_REFLECTABLE;

public:
    struct StoryPageData {
        vk::MainStoryName MainStoryName = vk::MainStoryName::Ristova;
        bool IsCustome = false;
        std::vector<EndingPageData> List;
    };

    void ShowNextPage();
    void ShowPreviousPage();
    void FinishStory();

    int CurrentPageIdx() const { return _currentPageIdx; }
    std::size_t PageCount() const { return _firstStoryData.size(); }

protected:
    void OnEnable() override;

private:
    void UpdatePage();

    Ref<GameObject> _customRoot;
    Ref<GameObject> _standardRoot;
    std::vector<StoryPageData> _storyPageDataList;
    std::vector<EndingPageData> _casualPageData;
    Ref<Component> _descriptionText;
    Ref<Image> _picture;
    Ref<GameObject> _leftArrow;
    Ref<GameObject> _rightArrow;
    Ref<PageImageDatabase> _pageImageDatabase;
    Ref<SoundObject> _firstStorySound;

    std::vector<Ref<GameObject>> _customePages;
    int _currentPageIdx = 0;
    vk::MainStoryName _mainStoryName = vk::MainStoryName::Ristova;
    bool _isTestingYourStory = false;
    bool _isCustom = false;
    std::vector<EndingPageData> _firstStoryData;
};

}  // namespace vk
