#pragma once
// The day's official regulation letter as designer data: the letter of a mode and day (optionally chosen by
// conditions), its pages and their text sections, and the page templates the letter is built from.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/CustomApearnceType.h"
#include "papers/IBaseCondition.h"

namespace vk {

enum class RegulationPageType : int {
    None = -1,
    FirstPage = 0,
    Rules = 1,
    Passport = 2,
    RefBook = 3,
    Microphone = 4,
    XRay = 5,
    Weapon = 6,
    Wanted = 7,
    Newspaper = 8,
    Normal = 9,
    EndWithSeal = 10,
    DetainTatto = 11,
    DutyImageToturial = 40,
    DutyTextToturial = 41,
};

// One text section: localization keys of a story's table (a player story's own texts as they stand).
class PageSectionData : public Asset {
    VK_REFLECTABLE;

public:
    std::string TitleKey;
    std::string DescriptionKey;

    ::vk::MainStoryName MainStoryName() const { return _mainStoryNameEditorUse; }
    void SetMainStoryName(::vk::MainStoryName name) { _mainStoryNameEditorUse = name; }

private:
    ::vk::MainStoryName _mainStoryNameEditorUse = ::vk::MainStoryName::Common;
};

class RegulationPageData : public Asset {
public:
    ::vk::RegulationPageType RegulationPageType = ::vk::RegulationPageType::None;
    std::vector<Ref<PageSectionData>> Sections;
    bool HasCustomApearnces = false;
    std::vector<CustomApearnceType> WantedCustomApearnces;
    std::vector<std::string> WantedCustomNames;
    std::vector<std::string> PerfaWantedCustomNames;

    // The Persian names in the Persian-market build.
    const std::vector<std::string>& LocalizedWantedCustomNames() const;
};

struct ConditionalPage {
    Ref<IBaseCondition> Condition;
    std::vector<Ref<RegulationPageData>> Pages;
};

// One day's letter.
class OfficialRegulationData : public Asset {
public:
    int DayNumber = 0;
    bool HasCondition = false;
    std::vector<Ref<RegulationPageData>> Pages;
    std::vector<ConditionalPage> ConditionalPages;

    // The pages of today: without conditions its pages; with them, those of the last entry whose condition
    // holds (none: empty).
    std::vector<RegulationPageData*> ChoosePages() const;
};

// The page templates, each a prefab whose root carries a RegulationPageView of one page type.
class RegulationPageDatabase : public Asset {
public:
    std::vector<Ref<Prefab>> PageTemplates;

    // The first template of that type, or null.
    const Prefab* FindTemplate(::vk::RegulationPageType type) const;
};

struct StoryRegulationPaper {
    ::vk::MainStoryName MainStoryName{};
    std::vector<Ref<OfficialRegulationData>> Data;  // by day index
};

}  // namespace vk
