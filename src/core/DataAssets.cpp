// Value assets, list assets, the name catalogue and the build configuration: behaviour and registrations.

#include "core/DataLists.h"
#include "core/FloatRange.h"
#include "core/GameConfig.h"
#include "core/IntRange.h"
#include "core/StringListContainer.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The folder part is cut before the dot is searched, so a dot in a folder name does no harm.
// "scenes/FirstScene" gives "FirstScene", and "a.b/Room.v2.scene" gives "Room.v2", since the last
// dot alone ends the name.
std::string SceneData::SceneName() const {
    auto slash = Scene.rfind('/');
    std::string name = slash == std::string::npos ? Scene : Scene.substr(slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// An empty reference gives an empty string instead of being skipped, so index i here is still
// index i of SceneList.
std::vector<std::string> SceneDataList::GetAllSceneName() const {
    std::vector<std::string> out;
    for (const auto& s : SceneList) out.push_back(s ? s->Scene : std::string());
    return out;
}

// The first record of the story decides: if its Names reference is empty, the result is the empty
// list and later records of the same story are not tried. The result refers into the asset's own
// list, so it must not be kept longer than that asset.
const std::vector<std::string>& StringListContainer::NamesOf(const std::vector<StoryUniqueNamesData>& list,
                                                             MainStoryName story) {
    // Static, because the function returns a reference and a local list would be gone by then.
    static const std::vector<std::string> kEmpty;
    for (const auto& record : list)
        if (record.MainStoryName == story) return record.Names ? record.Names->List : kEmpty;
    return kEmpty;
}

// Returns a copy, so a picker may hold or change it without touching the asset; without a
// catalogue instance the list is empty.
std::vector<std::string> ItemNamesForPicker(MainStoryName story) {
    const StringListContainer* names = StringListContainer::GetInstance();
    return names ? names->GetAllItemUniqueNames(story) : std::vector<std::string>{};
}

std::vector<std::string> TaskNamesForPicker(MainStoryName story) {
    const StringListContainer* names = StringListContainer::GetInstance();
    return names ? names->GetAllTaskUniqueNames(story) : std::vector<std::string>{};
}

const std::vector<std::string>& StringListContainer::GetAllEntrantUniqueTags(MainStoryName story) const {
    return NamesOf(_storyEntrantTagsList, story);
}
const std::vector<std::string>& StringListContainer::GetAllItemUniqueNames(MainStoryName story) const {
    return NamesOf(_storyItemUniqueNamesList, story);
}
const std::vector<std::string>& StringListContainer::GetAllTaskUniqueNames(MainStoryName story) const {
    return NamesOf(_storyTaskUniqueNamesList, story);
}
const std::vector<std::string>& StringListContainer::GetAllERequestPopupUniqueTags(
    MainStoryName story) const {
    return NamesOf(_storyRequestPopupUniqueTagList, story);
}
const std::vector<std::string>& StringListContainer::GetAllCollectionUniqueNames() const {
    static const std::vector<std::string> kEmpty;
    return CollectionUniqueNames ? CollectionUniqueNames->List : kEmpty;
}
// Items come first, then collections, and a name found in both appears twice. The copy into out
// keeps the insert from growing the asset's own item list.
std::vector<std::string> StringListContainer::GetAllItemAndCollectionUniqueNames(MainStoryName story) const {
    std::vector<std::string> out = GetAllItemUniqueNames(story);
    const auto& collections = GetAllCollectionUniqueNames();
    out.insert(out.end(), collections.begin(), collections.end());
    return out;
}

// Running this twice gives the same logging state: the first run stores the implied value in
// LogEnabledAtBuild, which stays true after IsTestMode is cleared.
void GameConfig::OnEnable() {
    // Test mode implies logging, and test mode itself stays off until the first menu switches it on: this
    // program is never the editor.
    if (IsTestMode) LogEnabledAtBuild = true;
    Log::SetEnabled(LogEnabledAtBuild);
    // Must come after the test above, which needs the value the asset was loaded with.
    IsTestMode = false;
}

// The second argument is the base; Date has none and names itself there.
VK_TYPE(Date, Date, Day, Month, Year);
VK_TYPE(IntRange, IntRange, Min, Max);
VK_TYPE(FloatRange, FloatRange, Min, Max);
VK_TYPE(IntVariable, Asset, Value);
VK_TYPE(FloatVariable, Asset, Value);
VK_TYPE(BoolVariable, Asset, Value);
VK_TYPE(StringVariable, Asset, Value);
VK_TYPE(DateContainer, Asset, _date);
VK_TYPE(StringList, Asset, List);
VK_TYPE(SceneData, Asset, Scene);
VK_TYPE(SceneDataList, Asset, SceneList);
VK_TYPE(StoryUniqueNamesData, StoryUniqueNamesData, MainStoryName, Names);
VK_TYPE(StringListContainer, Asset, CollectionUniqueNames, _storyEntrantTagsList, _storyItemUniqueNamesList,
        _storyTaskUniqueNamesList, _storyRequestPopupUniqueTagList);
VK_TYPE(GameConfig, Asset, WaiteForPlayerDecisionOnRequestPopup, IsTestMode, _isBot,
        ExtraPeopleAreActiveInTestMode, LogEnabledAtBuild, ForPerFaMarket, ChosenPerfaMarket,
        IsAdSupportedBuild, ShowGDPRAndAdMobeAds, ShowAdsBetweenLevels, InterrogationRoomIsComingAfterDays,
        ServiceSettings);

VK_ENUM(MainStoryName, Casual, Endless, DirectText, Common, Ristova, TessuqeVirus, StraitofKelvora);
VK_ENUM(PerfaMarketType, RegionalMarketOne, RegionalMarketTwo, InternationalStore);

}  // namespace vk
