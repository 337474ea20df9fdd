/*
 * Fills the one page layout that belongs to the running story. Initialize hides the layouts, finds
 * the first that lists the story, shows its root and then writes the labels, the picture and the
 * articles. Roots and side views are switched on before their articles are initialized, because an
 * article view that is not active yet only stores its section until it is enabled.
 */
#include "story/NewspaperView.h"

#include <algorithm>

#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(NewspaperViewData, NewspaperViewData, mainStories, RootObj, NewspaperNameText, DateText, MainImage,
        MainSectionView, SubSectionViews);
VK_TYPE(NewspaperView, Component, NewspaperViewDatas);

void NewspaperView::Initialize(const DailyNewspaperContent& content, const std::string& date,
                               const std::string& sprite) {
    // Hiding them all first keeps a layout from an earlier printing from showing beside the new
    // one, and leaves none on when no layout matches.
    for (const NewspaperViewData& layout : NewspaperViewDatas)
        if (GameObject* root = layout.RootObj.Get()) root->SetActive(false);

    const MainStoryName story = RunningMode::Current().StoryName;
    auto layout = std::find_if(NewspaperViewDatas.begin(), NewspaperViewDatas.end(), [&](const auto& data) {
        return std::find(data.mainStories.begin(), data.mainStories.end(), story) != data.mainStories.end();
    });
    if (layout == NewspaperViewDatas.end()) {
        Log::Error("[Newspaper] no page layout prints the story {}; the page stays empty",
                   MainStoryNameText(story));
        return;
    }
    if (GameObject* root = layout->RootObj.Get()) root->SetActive(true);

    if (UIText* name = layout->NewspaperNameText.Get()) {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        name->SetText(texts ? texts->GetTextByKey(story, NewspaperNameKey) : std::string());
    }
    if (UIText* dateText = layout->DateText.Get()) dateText->SetText(date);
    if (Image* image = layout->MainImage.Get()) image->sprite = sprite;

    if (NewspaperSectionView* main = layout->MainSectionView.Get()) main->Initialize(content.MainSection);

    // Side views are cleared before they are filled: with two articles and three views, the third
    // stays hidden instead of keeping an older article.
    for (const Ref<NewspaperSectionView>& view : layout->SubSectionViews)
        if (NewspaperSectionView* side = view.Get()) side->gameObject().SetActive(false);
    for (std::size_t i = 0; i < content.SubSections.size() && i < layout->SubSectionViews.size(); ++i) {
        NewspaperSectionView* side = layout->SubSectionViews[i].Get();
        // Articles and views are paired by index, so an unset view drops its article; the next
        // view does not take it over.
        if (!side) continue;
        side->gameObject().SetActive(true);
        side->Initialize(content.SubSections[i]);
    }
}

}  // namespace vk
