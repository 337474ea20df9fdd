/*
 * Shows the page of story frames and hands a clicked chapter to the main menu. Show chooses the
 * frames by the number of chapter names in the current language, refreshes their labels and then
 * sets the back button's state to this page. A chapter click first closes the page through
 * BackBtnClicked and then loads the story.
 */
#include "shell/MainStoriesPage.h"

#include "contracts/IDialogueBox.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/AndroidBackBtnManager.h"
#include "shell/FirstMenu.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(MainStoriesPage::StoryFrame, MainStoriesPage::StoryFrame, MainStoryName, CoinAmountText,
        CoinImageObj);
VK_TYPE(MainStoriesPage, Component, _root, _coinBar, _mainMenu, _ristovaFrame, _tessuqeVirusFrame,
        _straitofKelvoraFrame, StoryFrames);
VK_METHODS(MainStoriesPage, Show, ColdWarFrameClicked, TessuqeVirusFrameClicked, StraitofKelvoraFrameClicked,
           VK3FrameClicked, ShowDialougeCommingSoonStory, BackBtnClicked);

void MainStoriesPage::Show() {
    shell::SetShown(_root, true);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a localization system the count is 0, which leads to the last branch below.
    const std::size_t stories = texts ? texts->GetMainStoriesNameInCurrentLanguage().size() : 0;
    // Three or more names show all three frames. With exactly two, the third frame is not touched
    // and keeps the state it already had.
    if (stories > 2) {
        shell::SetShown(_straitofKelvoraFrame, true);
        shell::SetShown(_ristovaFrame, true);
        shell::SetShown(_tessuqeVirusFrame, true);
    } else if (stories == 2) {
        shell::SetShown(_ristovaFrame, true);
        shell::SetShown(_tessuqeVirusFrame, true);
    } else {
        // Fewer chapters than the page was made for: the base frame goes, the others stay as the scene has
        // them.
        shell::SetShown(_ristovaFrame, false);
    }
    const GameConfig* config = GameConfig::GetInstance();
    // The bar is only ever hidden here; in other builds it keeps the state the scene gave it.
    if (config && config->ForPerFaMarket) shell::SetShown(_coinBar, false);
    UpdateUIFrames();
    AndroidBackBtnManager::SetState(AndroidBackBtnManager::SectionState::StoryMode);
}

// Every entry of StoryFrames gets the same "available" text in place of a price, and its coin
// image is hidden. That text is always looked up under the Casual story, whichever chapter the
// frame stands for. Without a localization system the labels are set to an empty text.
void MainStoriesPage::UpdateUIFrames() {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const std::string available =
        texts ? texts->GetTextByKey(MainStoryName::Casual, "SkinChooser/available") : "";
    for (const StoryFrame& frame : StoryFrames) {
        shell::SetLabel(frame.CoinAmountText.Get(), available);
        shell::SetShown(frame.CoinImageObj, false);
    }
}

void MainStoriesPage::StoryFrameClicked(MainStoryName story) {
    BackBtnClicked();
    if (FirstMenu* menu = _mainMenu.Get())
        menu->LoadMainStory(story);
    else
        Log::Error("[Stories] the page has no main menu to load the story");
}

// This button's name differs from the chapter it loads, which is Ristova.
void MainStoriesPage::ColdWarFrameClicked() {
    StoryFrameClicked(MainStoryName::Ristova);
}
void MainStoriesPage::TessuqeVirusFrameClicked() {
    StoryFrameClicked(MainStoryName::TessuqeVirus);
}
void MainStoriesPage::StraitofKelvoraFrameClicked() {
    StoryFrameClicked(MainStoryName::StraitofKelvora);
}
// Opens a store through the menu class instead of loading a chapter, so the page stays open.
void MainStoriesPage::VK3FrameClicked() {
    FirstMenu::OpenVarkona3PaidStore();
}

void MainStoriesPage::ShowDialougeCommingSoonStory() {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->Show(IDialogueBox::Title::InfoKey, IDialogueBox::Message::NotAvailableNowCommingSoon,
                  ButtonData(IDialogueBox::CommonText::OkKey));
}

void MainStoriesPage::BackBtnClicked() {
    shell::SetShown(_root, false);
}

}  // namespace vk
