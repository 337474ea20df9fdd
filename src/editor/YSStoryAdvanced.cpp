/*
 * Shows the story settings one tab at a time and hands the open story to the tab being shown. Init
 * stores the story and then takes the same path as a tab click: TabClicked collects the countries
 * fields, hides both tabs and initialises the chosen one. BackBtnClicked collects the fields once
 * more before it returns to the story list. Edits land in the shared story tree in memory; this
 * class itself writes no file.
 */
#include "editor/YSStoryAdvanced.h"

#include "editor/YSEditorUtility.h"
#include "editor/YSStoriesManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(YSStoryAdvanced::TabType, Countries, CostOfLiving);
VK_TYPE(YSStoryAdvanced, Component, _panel, _contentRT, _storyAdvancedCountries, _countriesBgSelected,
        _storyAdvancedCostOfLiving, _costOfLivingBgSelected);
VK_METHODS(YSStoryAdvanced, CountriesTabClicked, CostOfLivingTabClicked, BackBtnClicked, ShowPanel,
           HidePanel);

using YSEditorUtility::SetShown;

void YSStoryAdvanced::Init(int storyNumber, std::shared_ptr<StorySaveData> storyData) {
    _storyNumber = storyNumber;
    _storyData = std::move(storyData);
    HideTabs();
    ShowPanel();
    // Both flags are set before TabClicked runs, because its guard returns early while the
    // countries flag is false, and HideTabs has just left neither tab visible.
    if (YSStoryAdvancedCountries* countries = _storyAdvancedCountries.Get())
        countries->LoadingDataCompleted = true;
    if (YSStoryAdvancedCostOfLiving* cost = _storyAdvancedCostOfLiving.Get())
        cost->LoadingDataCompleted = true;
    TabClicked(_prevTab);
}

void YSStoryAdvanced::HideTabs() {
    if (YSStoryAdvancedCountries* countries = _storyAdvancedCountries.Get()) countries->HidePanel();
    if (YSStoryAdvancedCostOfLiving* cost = _storyAdvancedCostOfLiving.Get()) cost->HidePanel();
}

void YSStoryAdvanced::TabClicked(TabType type) {
    YSStoryAdvancedCountries* countries = _storyAdvancedCountries.Get();
    YSStoryAdvancedCostOfLiving* cost = _storyAdvancedCostOfLiving.Get();
    if (countries && !countries->LoadingDataCompleted) return;
    SetShown(_countriesBgSelected, false);
    SetShown(_costOfLivingBgSelected, false);
    // The fields still show the story the tab last loaded, so they go into that story.
    if (countries) countries->UpdateInputText();
    HideTabs();
    GameObject* shownTab = nullptr;
    if (type == TabType::CostOfLiving) {
        if (cost) {
            cost->Init(_storyNumber, _storyData);
            shownTab = cost->Panel();
        }
        SetShown(_costOfLivingBgSelected, true);
    } else {
        if (countries) {
            countries->Init(_storyNumber, _storyData);
            shownTab = countries->Panel();
        }
        SetShown(_countriesBgSelected, true);
    }
    // The content takes the height of the shown tab, so a tab 900 units high gives a content 900
    // high. With no tab to measure, the old height stays.
    if (RectTransform* content = _contentRT.Get(); content && shownTab)
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           EnsureRectTransform(*shownTab).rect().height);
    // Remembered for the next Init; hiding the panel does not change it.
    _prevTab = type;
}

void YSStoryAdvanced::BackBtnClicked() {
    YSStoryAdvancedCountries* countries = _storyAdvancedCountries.Get();
    if (countries && !countries->LoadingDataCompleted) return;
    if (countries) countries->UpdateInputText();
    if (YSStoriesManager* list = YSStoriesManager::GetInstance()) list->ShowPanel();
    HideTabs();
    HidePanel();
}

void YSStoryAdvanced::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSStoryAdvanced::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
