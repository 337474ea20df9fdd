#pragma once
// The player-story records the booth reads: a person's entrant details, his designed face and the story's
// countries. Only the records are here; the editor's save manager grows around them.

#include <memory>
#include <string>
#include <vector>

#include "booth/CountryInfo.h"
#include "booth/DiscrepancyType.h"
#include "booth/EntrantCreatorEnums.h"
#include "booth/EntrantEnums.h"
#include "desk/AuthorizedEntrantsSaveData.h"
#include "editor/YSCharPartType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vk {

class YSSaveDataManager {
public:
    // A day's entrant filters; the desk's player-story rule reads them, so the records live with it.
    using ChooseEntrantsSaveData = ::vk::ChooseEntrantsSaveData;
    using AuthorizedEntrantsSaveData = ::vk::AuthorizedEntrantsSaveData;

    // One sprite of a designed face part.
    struct CharElementSaveData {
        std::string SpriteName;
        ::vk::Color Color;
        Vector3 LocalPosition;
        Vector3 Scale{1.0f, 1.0f, 1.0f};
        Vector3 Rotation;
    };

    struct CharPartSaveData {
        YSCharPartType PartType{};
        std::vector<CharElementSaveData> Elements;
    };

    // A face designed in the face designer: one record per part kind.
    struct FaceInfoSaveData {
        std::vector<CharPartSaveData> CharParts;
    };

    // A person's entrant details. The booth reads all but IsInited, HasUniqueTag, the birth-day fields and
    // HasDiscrepancy.
    struct EntrantInfoSaveData {
        bool IsInited = false;
        bool HasUniqueTag = false;
        std::string UniqueTag;
        InspectorAppearanceType AppearanceType{};  // EntrantCreator::InspectorAppearanceType
        EntrantAppearanceGroup AppearanceGroup{};
        bool HasCustomAppearance = false;
        ::vk::Sex Sex{};
        std::shared_ptr<const FaceInfoSaveData> FaceInfo;
        bool HasRandomCitizen = false;
        ::vk::CitizenType CitizenType{};
        bool HasRandomForeignCountry = false;
        std::string ForeignCountry;
        bool HasRandomState = false;
        std::string State;
        bool HasRandomName = false;
        std::string Name;
        bool HasRandomBirthDay = false;
        int BirthDayYear = 0;
        int BirthDayMonth = 0;
        int BirthDayDay = 0;
        bool HasRandomHeight = false;
        int Height = 0;
        bool HasRandomWeight = false;
        int Weight = 0;
        bool HasDiscrepancy = false;
        ::vk::RandomDiscrepancyType RandomDiscrepancyType{};
        ::vk::DiscrepancyType DiscrepancyType{};
        bool IsWhitlistBlacklist = false;
        EntrantListType WhitlistBlacklistType{};
        bool IsWarSoldior = false;
    };

    // The story's countries; the editor makes six, the first is the home country.
    struct StoryAdvancedCountriesSaveData {
        bool IsInited = false;
        std::vector<CountryInfo> CountriesInfo;
    };
};

}  // namespace vk
