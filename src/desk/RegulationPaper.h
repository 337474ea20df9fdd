#pragma once
// The regulation letter on the desk: its pages one at a time behind previous and next buttons, the page
// number and the day's date, and the tutorial steps that wait for the player to read it.

#include <string>
#include <vector>

#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SoundObject;
class TextLabel;
class TextView;

class RegulationPaper : public BaseSingleton<RegulationPaper> {
    VK_REFLECTABLE;

public:
    RegulationPaper() = default;
    RegulationPaper(const RegulationPaper&) = default;

    // The pages are the page root's children, in order; page 0 shows.
    void Initialize(const std::string& currentDate, int dayNumber);
    void GoToNextPage();
    void GoToPreviousPage();
    void UpdateNextPageBtnText();
    // A step that finishes when the player reaches the last page.
    void SetTutorial(ITutorial* tutorial) { _tutorial.Reset(tutorial); }
    // A one-page step: finishes when the player touches the full-paper button.
    void Set1PageTutorial(ITutorial* tutorial);
    // The one-page step ended some other way (the skip button): the full-paper button goes with it.
    void End1PageTutorial(const ITutorial* tutorial);
    void OnRegulationPaperClicked();

    int CurrentPageIdx() const { return _currentPageIdx; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // The tutorial framework also switches the buttons.
    bool AllButtonsAreActive = true;

private:
    void ShowPage(int index, bool shown);
    void WritePageNumber();

    Ref<GameObject> _pageRoot;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _fullPaperButton;
    Ref<GameObject> _checkAllProgress;
    Ref<TextLabel> _pageNumberTextMesh;
    Ref<TextLabel> _dateTextMesh;
    Ref<TextLabel> _dateTextRTL;
    Ref<TextView> _nextPageBtnTextView;
    ::vk::MainStoryName _mainStoryNameInEditor = ::vk::MainStoryName::Casual;
    std::string _nextPageKey;
    std::string _briefRegulationsKey;
    Ref<SoundObject> _nextPageSound;

    ::vk::MainStoryName _mainStoryName = ::vk::MainStoryName::Casual;
    int _currentPageIdx = 0;
    std::vector<Ref<GameObject>> _pages;
    Ref<ITutorial> _tutorial;
    Ref<ITutorial> _1Pagetutorial;
};

}  // namespace vk
