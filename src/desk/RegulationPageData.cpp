/*
 * Registers the regulation letter's data types and answers the questions asked of them: which
 * wanted names suit the build, which pages make up a day's letter, and which prefab serves a page
 * type. ChoosePages gives the page data, and FindTemplate finds a prefab for a page's type by
 * reading its document, without creating an object.
 */
#include "desk/RegulationPageData.h"

#include "core/EnumHelper.h"
#include "core/GameConfig.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(RegulationPageType, None, FirstPage, Rules, Passport, RefBook, Microphone, XRay, Weapon, Wanted,
        Newspaper, Normal, EndWithSeal, DetainTatto, DutyImageToturial, DutyTextToturial);
VK_TYPE(PageSectionData, Asset, _mainStoryNameEditorUse, TitleKey, DescriptionKey);
VK_TYPE(RegulationPageData, Asset, RegulationPageType, Sections, HasCustomApearnces, WantedCustomApearnces,
        WantedCustomNames, PerfaWantedCustomNames);
VK_TYPE(ConditionalPage, ConditionalPage, Condition, Pages);
VK_TYPE(OfficialRegulationData, Asset, DayNumber, HasCondition, Pages, ConditionalPages);
VK_TYPE(RegulationPageDatabase, Asset, PageTemplates);
VK_TYPE(StoryRegulationPaper, StoryRegulationPaper, MainStoryName, Data);

const std::vector<std::string>& RegulationPageData::LocalizedWantedCustomNames() const {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->ForPerFaMarket ? PerfaWantedCustomNames : WantedCustomNames;
}

std::vector<RegulationPageData*> OfficialRegulationData::ChoosePages() const {
    const std::vector<Ref<RegulationPageData>>* chosen = &Pages;
    if (HasCondition) {
        // From here the plain Pages list is out of play: if no condition holds, the result is
        // empty.
        chosen = nullptr;
        for (const auto& entry : ConditionalPages) {
            IBaseCondition* condition = entry.Condition.Get();
            // There is no break, so a later true condition replaces an earlier one: if entries 0
            // and 2 hold, entry 2's pages are used.
            if (condition && condition->IsTrue()) chosen = &entry.Pages;
        }
    }
    std::vector<RegulationPageData*> pages;
    // Empty references are dropped, so callers get no null pages, but positions may shift against
    // the stored list.
    if (chosen)
        for (const auto& p : *chosen)
            if (p) pages.push_back(p.Get());
    return pages;
}

const Prefab* RegulationPageDatabase::FindTemplate(::vk::RegulationPageType type) const {
    for (const auto& t : PageTemplates) {
        const Prefab* prefab = t.Get();
        if (!prefab) continue;
        // value() returns a copy, which the const reference keeps alive through the loop. A prefab
        // without a root yields an empty object and thus no components to search.
        const auto& root = prefab->document().value("Root", nlohmann::json::object());
        for (const auto& c : root.value("Components", nlohmann::json::array())) {
            if (c.value("$type", "") != "RegulationPageView" || !c.contains("_regulationPageType")) continue;
            const auto& v = c["_regulationPageType"];
            // The type may be written as a name or as a number. If neither form gives a value this
            // stays empty and equals no type, not even None.
            std::optional<::vk::RegulationPageType> written;
            if (v.is_string()) written = EnumHelper::TryParse<::vk::RegulationPageType>(v.get<std::string>());
            if (v.is_number_integer()) written = static_cast<::vk::RegulationPageType>(v.get<int>());
            if (written == type) return prefab;
        }
    }
    return nullptr;
}

}  // namespace vk
