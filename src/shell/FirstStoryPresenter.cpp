/*
 * Turns through the introduction pages of the running mode. Enabling copies the matching page list
 * into _firstStoryData, builds the custom page objects if the story uses them, and draws page 0.
 * The arrow handlers move _currentPageIdx and redraw through UpdatePage, and stepping past the
 * last page ends in FinishStory, which changes the section and fades the sound out.
 */
#include "shell/FirstStoryPresenter.h"

#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(FirstStoryPresenter::StoryPageData, FirstStoryPresenter::StoryPageData, MainStoryName, IsCustome,
        List);
VK_TYPE(FirstStoryPresenter, Component, _customRoot, _standardRoot, _storyPageDataList, _casualPageData,
        _descriptionText, _picture, _leftArrow, _rightArrow, _pageImageDatabase, _firstStorySound);
VK_METHODS(FirstStoryPresenter, ShowNextPage, ShowPreviousPage, FinishStory);

void FirstStoryPresenter::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    _isCustom = false;
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    _firstStoryData.clear();
    if (_isTestingYourStory) {
        // A player story's own intro pages come with the story record of the editor.
        Log::Warning("[Intro] the player story's intro pages are not readable yet; page count: 0");
    } else if (mode.IsCasual) {
        _firstStoryData = _casualPageData;
        ISessionTimeManager::Set(ISessionTimeManager::SessionStatus::Casual);
    } else {
        // The first entry for the story wins. With no match the list stays empty and _isCustom
        // stays false, so the introduction is skipped further down.
        for (const StoryPageData& story : _storyPageDataList)
            if (story.MainStoryName == _mainStoryName) {
                _firstStoryData = story.List;
                _isCustom = story.IsCustome;
                break;
            }
        // A story other than these two leaves the session status as it was.
        if (_mainStoryName == MainStoryName::Ristova)
            ISessionTimeManager::Set(ISessionTimeManager::SessionStatus::RistovaStory);
        else if (_mainStoryName == MainStoryName::TessuqeVirus)
            ISessionTimeManager::Set(ISessionTimeManager::SessionStatus::TessuqVirusStory);
    }

    _customePages.clear();
    if (_isCustom) {
        shell::SetShown(_customRoot, true);
        shell::SetShown(_standardRoot, false);
        // Pages built by an earlier enable are cleared first, or they would pile up under the
        // root. Counting down keeps the remaining indices valid even if a child leaves the list as
        // soon as it is destroyed.
        if (GameObject* root = _customRoot.Get()) {
            for (int i = root->transform().childCount() - 1; i >= 0; --i)
                Object::Destroy(&root->transform().GetChild(i)->gameObject());
            for (const EndingPageData& page : _firstStoryData) {
                GameObject* made = page.CustomPageTemplate
                                       ? page.CustomPageTemplate->Instantiate(&root->transform())
                                       : nullptr;
                if (made) made->SetActive(false);
                // A page without a template still gets an entry, so that index i here always means
                // page i of _firstStoryData.
                _customePages.emplace_back(made);
            }
        }
    } else {
        shell::SetShown(_customRoot, false);
        shell::SetShown(_standardRoot, true);
    }

    _currentPageIdx = 0;
    if (_firstStoryData.empty()) {
        // Nothing to show: straight on, without starting a sound nobody would stop.
        FinishStory();
        return;
    }
    UpdatePage();
    // Page 0 has nothing before it; ShowNextPage brings the left arrow back.
    shell::SetShown(_leftArrow, false);
    shell::SetShown(_rightArrow, true);
    if (SoundObject* sound = _firstStorySound.Get()) sound->FadeIn(2.5f);
}

void FirstStoryPresenter::UpdatePage() {
    if (_firstStoryData.empty()) {
        FinishStory();
        return;
    }
    const EndingPageData& page = _firstStoryData[_currentPageIdx];
    if (_isTestingYourStory) {
        Log::Info("[Intro] {}", page.YSText);
        shell::SetLabel(_descriptionText.Get(), page.YSText);
    } else {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        // Without a localization system the label is emptied, so it does not keep the previous
        // page's text.
        shell::SetLabel(_descriptionText.Get(),
                        texts ? texts->GetTextByKey(page.MainStoryName, page.Key) : "");
    }
    if (_isCustom) {
        // One page object is shown at a time: on page 1 of three, objects 0 and 2 are hidden and
        // object 1 is shown.
        for (std::size_t i = 0; i < _customePages.size(); ++i)
            shell::SetShown(_customePages[i], static_cast<int>(i) == _currentPageIdx);
    } else if (Image* picture = _picture.Get()) {
        picture->sprite = page.Picture;
    }
}

void FirstStoryPresenter::ShowNextPage() {
    // With three pages, index 2 gives 2 + 1 >= 3 and finishes, leaving the index at 2, so it never
    // runs past the list.
    if (_currentPageIdx + 1 >= static_cast<int>(_firstStoryData.size())) {
        FinishStory();
    } else {
        ++_currentPageIdx;
        shell::SetShown(_leftArrow, true);
    }
    UpdatePage();
}

void FirstStoryPresenter::ShowPreviousPage() {
    // Stepping from page 1 to page 0 hides the left arrow. At index 0 neither branch applies and
    // the same page is drawn again.
    if (_currentPageIdx == 1) {
        _currentPageIdx = 0;
        shell::SetShown(_leftArrow, false);
    } else if (_currentPageIdx > 1) {
        --_currentPageIdx;
        shell::SetShown(_rightArrow, true);
    }
    UpdatePage();
}

void FirstStoryPresenter::FinishStory() {
    shell::SetShown(_rightArrow, false);
    // The mode is read afresh here, not taken from the values OnEnable kept.
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(RunningMode::Current().IsCasual ? SectionType::WalkToWorkCasual
                                                                : SectionType::NewspaperSection);
    // An empty page list arrives here before any FadeIn, so a silent sound is not asked to fade
    // out.
    if (SoundObject* sound = _firstStorySound.Get(); sound && sound->IsPlaying()) sound->FadeOut(1.5f);
}

}  // namespace vk
