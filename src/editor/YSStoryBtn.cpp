/*
 * Ties a button of the story list to one story's record tree and opens the editors on it. The tree
 * arrives through Bind or Load, or is made afresh by Init, which also saves it. The three edit
 * buttons go through OpenEditor, which refuses a story without a tree and hides the list once the
 * editor is open. Removal skips that check and hands the story's current number to the list after
 * confirmation.
 */
#include "editor/YSStoryBtn.h"

#include <array>

#include "core/LocalizationSystem.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSFirstStoryManager.h"
#include "editor/YSSaveDataManager.h"
#include "editor/YSStoriesManager.h"
#include "editor/YSStoryAdvanced.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSStoryBtn, Component, _name);
VK_METHODS(YSStoryBtn, FirstStoryBtnClicked, DaysBtnClicked, AdvancedBtnClicked, RemoveBtnClicked);

namespace {

// Holds localization keys, not names; InitStoryDataAdvancedCountries turns them into text.
struct StartingCountry {
    const char* Country;
    std::array<const char*, 3> Cities;
    bool IsForeign;
};

// The order here becomes the order in the new story's list. The first entry is the home country
// and the only one not marked foreign.
constexpr std::array<StartingCountry, 6> kStartingCountries{{
    {"RefBook/page-map/countries/Alanan",
     {"document/common/alanan_cities/PERSER", "document/common/alanan_cities/ESPAD",
      "document/common/alanan_cities/ALTAI"},
     false},
    {"RefBook/page-map/countries/Denber",
     {"document/common/denber_cities/SOZIANA", "document/common/denber_cities/ARTARIT",
      "document/common/denber_cities/CAMBADEN"},
     true},
    {"RefBook/page-map/countries/Partakna",
     {"document/common/partakna_cities/ANZAN", "document/common/partakna_cities/APATIEH",
      "document/common/partakna_cities/GAROUS"},
     true},
    {"RefBook/page-map/countries/Ezireta",
     {"document/common/ezireta_cities/SHOSEF", "document/common/ezireta_cities/ATROPATEN",
      "document/common/ezireta_cities/KARMATA"},
     true},
    {"RefBook/page-map/countries/Bost",
     {"document/common/bost_cities/ROMEH", "document/common/bost_cities/REX",
      "document/common/bost_cities/TOVERJ"},
     true},
    {"RefBook/page-map/countries/Artaguana",
     {"document/common/artaguana_cities/ARTAVIL", "document/common/artaguana_cities/QOHESTA",
      "document/common/artaguana_cities/SOLDOUZ"},
     true},
}};

}  // namespace

// Copies the shared pointer out of the list's entry, so button and list share one tree. A null
// record or an empty entry leaves the button without a story, but it still gets its number.
void YSStoryBtn::Bind(std::shared_ptr<StorySaveData>* record, int position) {
    StoryNumber = position;
    StoryData = record ? *record : nullptr;
    UpdateStoryNumber();
}

// A null story is accepted: the error is logged and the label still set, so the button can be used
// to remove it.
void YSStoryBtn::Load(int storyNumber, std::shared_ptr<StorySaveData> storyData) {
    StoryNumber = storyNumber;
    StoryData = std::move(storyData);
    if (!StoryData)
        Log::Error("[YourStory] story {} could not be read; it can only be removed", storyNumber + 1);
    else if (StoryData->Days.empty())
        Log::Info("StoryData.Days is null ");
    else
        Log::Info("StoryData.Days.Count: {}", StoryData->Days.size());
    UpdateStoryNumber();
}

// The names are looked up once and stored as text, so a later change of language does not rename
// the countries of an existing story. Without a localization system the keys themselves become the
// names.
std::vector<CountryInfo> YSStoryBtn::InitStoryDataAdvancedCountries() {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    auto text = [&](const char* key) { return texts ? texts->GetTextByKey(key) : std::string(key); };
    if (!texts) Log::Error("[YourStory] no localization texts; the new story's countries keep their keys");
    std::vector<CountryInfo> countries;
    for (const StartingCountry& start : kStartingCountries) {
        CountryInfo country;
        country.CountryName = text(start.Country);
        country.IsForeign = start.IsForeign;
        for (const char* city : start.Cities) country.States.push_back(text(city));
        countries.push_back(std::move(country));
    }
    return countries;
}

void YSStoryBtn::Init(int storyNumber) {
    StoryNumber = storyNumber;
    // An existing tree is emptied in place, so whoever shares it sees the new story too. A new one
    // is allocated only when the button has none.
    if (!StoryData) StoryData = std::make_shared<StorySaveData>();
    *StoryData = StorySaveData{};
    StoryData->Advanced.Countries.CountriesInfo = InitStoryDataAdvancedCountries();
    UpdateStoryNumber();
    // Saved last, so that the file already contains the six countries.
    YSSaveDataManager::SaveStory(*StoryData, StoryNumber);
}

// Numbers count from 0 inside and from 1 on the label: StoryNumber 0 shows as "Story 1".
void YSStoryBtn::UpdateStoryNumber() {
    if (UIText* label = _name.Get()) label->SetText("Story " + std::to_string(StoryNumber + 1));
}

bool YSStoryBtn::HasStory() const {
    if (!StoryData)
        Log::Error("[YourStory] story {} could not be read and cannot be edited", StoryNumber + 1);
    return StoryData != nullptr;
}

// The list is hidden only after OpenPanel reports success. If the panel cannot be opened, the list
// stays visible and the player is not left with an empty screen. The template is defined here
// because its three uses are all in this file.
template <typename Panel, typename Open>
void YSStoryBtn::OpenEditor(const char* what, Open&& open) {
    if (!HasStory()) return;
    if (YSEditorUtility::OpenPanel<Panel>(what, std::forward<Open>(open)))
        if (YSStoriesManager* list = YSStoriesManager::GetInstance()) list->HidePanel();
}

void YSStoryBtn::FirstStoryBtnClicked() {
    OpenEditor<YSFirstStoryManager>("intro pages panel",
                                    [&](YSFirstStoryManager& pages) { pages.Init(StoryData); });
}

void YSStoryBtn::DaysBtnClicked() {
    OpenEditor<YSDaysManager>("days panel", [&](YSDaysManager& days) { days.Init(StoryNumber, StoryData); });
}

void YSStoryBtn::AdvancedBtnClicked() {
    OpenEditor<YSStoryAdvanced>("story settings panel",
                                [&](YSStoryAdvanced& settings) { settings.Init(StoryNumber, StoryData); });
}

void YSStoryBtn::RemoveBtnClicked() {
    // The callback holds a Ref and not a bare this, and tests it when it runs, since the button
    // may be gone by the time the player answers.
    Ref<YSStoryBtn> self(this);
    YSEditorUtility::AskToRemove("UI/your_story/stories/remove_story_alert", [self] {
        YSStoryBtn* button = self.Get();
        YSStoriesManager* list = YSStoriesManager::GetInstance();
        // The number is read at the moment of removal. If an earlier story went away in between
        // and this one moved from 3 to 2, it is 2 that gets removed.
        if (button && list) list->RemoveStoryBtn(button->StoryNumber, &button->gameObject());
    });
}

}  // namespace vk
