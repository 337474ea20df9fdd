/*
 * Steps through a copy of an ending's pages and keeps the buttons in line with the page index.
 * Init comes first: it stores the pages, shows the first one and sets the buttons; the arrow
 * handlers then move the index and redraw through ShowPage. The sound is started by Init or, if
 * its object is still inactive, by the next OnEnable, with _soundPending carrying the request
 * between them.
 */
#include "story/EndingPresenter.h"

#include "core/LocalizationSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EndingPresenter, Component, _descriptionTextRTL, _image, _leftArrowButton, _rightArrowButton,
        _finishButton, _endingSound);
VK_METHODS(EndingPresenter, ShowNextPage, ShowPreviousPage, FadeOutEndingSound);

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void EndingPresenter::Init(const EndOfStoryData& endOfStoryData) {
    _endOfStoryData = endOfStoryData;
    _currentPageIdx = 0;
    ShowPage();
    SetShown(_finishButton, false);
    SetShown(_leftArrowButton, false);
    SetShown(_rightArrowButton, true);
    // With one page or none there is nowhere to go, so the finish button replaces the right arrow
    // at once.
    if (_endOfStoryData.StoryDataList.size() <= 1) {
        SetShown(_rightArrowButton, false);
        SetShown(_finishButton, true);
    }
    // The pages are set while the section is still hidden: the sound starts as soon as the screen shows.
    _soundPending = false;
    if (SoundObject* sound = _endingSound.Get()) {
        if (sound->gameObject().activeInHierarchy())
            sound->FadeIn(2.5f);
        else
            _soundPending = true;
    }
}

void EndingPresenter::OnEnable() {
    if (!_soundPending) return;
    // Cleared before the fade so that showing the screen again does not start it a second time.
    _soundPending = false;
    if (SoundObject* sound = _endingSound.Get()) sound->FadeIn(2.5f);
}

void EndingPresenter::ShowPage() {
    // An empty list gives a last index of -1, so even index 0 is refused and nothing is read from
    // the list.
    if (_currentPageIdx < 0 || _currentPageIdx > LastPageIdx()) return;
    const EndingPageData& page = _endOfStoryData.StoryDataList[static_cast<std::size_t>(_currentPageIdx)];
    if (UIText* text = _descriptionTextRTL.Get()) {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        text->SetText(texts ? texts->GetTextByKey(page.MainStoryName, page.Key) : std::string());
    }
    if (Image* image = _image.Get()) image->sprite = page.Picture;
}

void EndingPresenter::ShowNextPage() {
    if (_currentPageIdx >= LastPageIdx()) return;  // the arrow is hidden on the last page
    ++_currentPageIdx;
    SetShown(_leftArrowButton, true);
    if (_currentPageIdx == LastPageIdx()) {
        SetShown(_rightArrowButton, false);
        SetShown(_finishButton, true);
    }
    ShowPage();
}

void EndingPresenter::ShowPreviousPage() {
    SetShown(_rightArrowButton, true);
    SetShown(_finishButton, false);
    // From index 2 the step goes to 1 and the left arrow stays; from 1 it goes to 0, where the
    // arrow is hidden.
    if (_currentPageIdx <= 1) {
        _currentPageIdx = 0;
        SetShown(_leftArrowButton, false);
    } else {
        --_currentPageIdx;
    }
    ShowPage();
}

void EndingPresenter::FadeOutEndingSound() {
    // Dropping the request keeps a later OnEnable from starting a sound that was already told to
    // fade out.
    _soundPending = false;
    SoundObject* sound = _endingSound.Get();
    if (sound && sound->gameObject().activeInHierarchy()) sound->FadeOut(1);
}

}  // namespace vk
