#include "desk/RegulationPaper.h"

#include <fmt/format.h>

#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/StringNumberConvertor.h"
#include "core/TextView.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"

namespace vk {

VK_TYPE(RegulationPaper, Component, _pageRoot, _prevPageButton, _nextPageButton, _fullPaperButton,
        _checkAllProgress, _pageNumberTextMesh, _dateTextMesh, _dateTextRTL, _nextPageBtnTextView,
        _mainStoryNameInEditor, _nextPageKey, _briefRegulationsKey, _nextPageSound);
VK_METHODS(RegulationPaper, GoToNextPage, GoToPreviousPage, OnRegulationPaperClicked);

namespace {

void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.Get()) go->SetActive(on);
}

}  // namespace

void RegulationPaper::ShowPage(int index, bool shown) {
    if (index >= 0 && index < PageCount()) SetActive(_pages[static_cast<std::size_t>(index)], shown);
}

void RegulationPaper::WritePageNumber() {
    if (TextLabel* label = _pageNumberTextMesh.Get())
        label->SetLabelText(StringNumberConvertor::ConvertToNativeLanguage(
            fmt::format("{}/{}", _currentPageIdx + 1, PageCount())));
}

void RegulationPaper::Initialize(const std::string& currentDate, int dayNumber) {
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.IsCasual ? MainStoryName::Casual : mode.StoryName;
    _pages.clear();
    if (GameObject* root = _pageRoot.Get())
        for (Transform* child : root->transform().children()) _pages.emplace_back(&child->gameObject());
    for (const auto& page : _pages) SetActive(page, false);
    _currentPageIdx = 0;
    ShowPage(0, true);
    SetActive(_prevPageButton, false);
    SetActive(_fullPaperButton, false);
    SetActive(_nextPageButton, true);
    if (PageCount() <= 1) {
        SetActive(_nextPageButton, false);
        SetActive(_checkAllProgress, false);
    }
    WritePageNumber();
    if (TextLabel* date = _dateTextMesh.Get()) date->SetLabelText(currentDate);
    if (TextLabel* date = _dateTextRTL.Get()) date->SetLabelText(currentDate);
    const ITutorialController* tutorials = FindSceneService<ITutorialController>();
    AllButtonsAreActive = !(tutorials && tutorials->HasTutorial(TutorialType::RegulationPaper, dayNumber));
    UpdateNextPageBtnText();
}

void RegulationPaper::GoToNextPage() {
    if (!AllButtonsAreActive || _currentPageIdx >= PageCount() - 1) return;
    if (_currentPageIdx + 1 == PageCount() - 1) {
        if (ITutorial* tutorial = _tutorial.Get()) {
            _tutorial.Reset();
            tutorial->FinishTutorial();
        }
        SetActive(_nextPageButton, false);
    }
    SetActive(_prevPageButton, true);
    ShowPage(_currentPageIdx, false);
    ++_currentPageIdx;
    ShowPage(_currentPageIdx, true);
    WritePageNumber();
    UpdateNextPageBtnText();
    SetActive(_checkAllProgress, false);
    if (SoundObject* sound = _nextPageSound.Get()) sound->Play();
}

void RegulationPaper::GoToPreviousPage() {
    if (!AllButtonsAreActive || _currentPageIdx <= 0) return;
    if (_currentPageIdx == 1) SetActive(_prevPageButton, false);
    SetActive(_nextPageButton, true);
    ShowPage(_currentPageIdx, false);
    --_currentPageIdx;
    ShowPage(_currentPageIdx, true);
    WritePageNumber();
    UpdateNextPageBtnText();
    if (SoundObject* sound = _nextPageSound.Get()) sound->Play();
}

void RegulationPaper::UpdateNextPageBtnText() {
    TextView* label = _nextPageBtnTextView.Get();
    if (!label) return;
    const bool brief = _currentPageIdx == 0 && _mainStoryName == MainStoryName::StraitofKelvora;
    label->SetKey(brief ? _briefRegulationsKey : _nextPageKey, MainStoryName::Casual);
}

void RegulationPaper::Set1PageTutorial(ITutorial* tutorial) {
    _1Pagetutorial.Reset(tutorial);
    SetActive(_fullPaperButton, true);
}

void RegulationPaper::End1PageTutorial(const ITutorial* tutorial) {
    if (!tutorial || _1Pagetutorial.Get() != tutorial) return;
    _1Pagetutorial.Reset();
    SetActive(_fullPaperButton, false);
}

void RegulationPaper::OnRegulationPaperClicked() {
    ITutorial* tutorial = _1Pagetutorial.Get();
    if (!tutorial) return;
    SetActive(_fullPaperButton, false);
    _1Pagetutorial.Reset();
    tutorial->FinishTutorial();
}

}  // namespace vk
