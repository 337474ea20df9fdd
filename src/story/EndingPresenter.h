#pragma once
// The pages of an ending, one at a time: the page's text and picture, arrows to go back and forth, the
// finish button on the last page, and the ending's sound.

#include "core/SoundObject.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "story/EndOfStoryData.h"

namespace vk {

class EndingPresenter : public Component {
    VK_REFLECTABLE;

public:
    EndingPresenter() = default;
    EndingPresenter(const EndingPresenter&) = default;

    void Init(const EndOfStoryData& endOfStoryData);
    void ShowPage();
    // The right and left arrows.
    void ShowNextPage();
    void ShowPreviousPage();
    void FadeOutEndingSound();

    int CurrentPageIdx() const { return _currentPageIdx; }

    Ref<UIText> _descriptionTextRTL;
    Ref<Image> _image;
    Ref<GameObject> _leftArrowButton;
    Ref<GameObject> _rightArrowButton;
    Ref<GameObject> _finishButton;
    Ref<SoundObject> _endingSound;

protected:
    void OnEnable() override;

private:
    int LastPageIdx() const { return static_cast<int>(_endOfStoryData.StoryDataList.size()) - 1; }

    EndOfStoryData _endOfStoryData;
    int _currentPageIdx = 0;
    bool _soundPending = false;  // to fade in when the screen shows
};

}  // namespace vk
