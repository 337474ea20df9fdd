#pragma once
// A player story: one tree of plain records, written by the story editor as one story file and handed to the
// game scene for a test play, where the booth day, the rules, the papers and the country tables read it. The
// field names, their order, types and enum numbers are the story file's format. Records start empty (every
// number 0, every flag false, texts and lists empty); a designed face and a person's entrant details may be
// absent (null). The story editor's file store names each record inside YSSaveDataManager.

#include <memory>
#include <string>
#include <vector>

#include "core/SerializableValues.h"
#include "papers/ConversationType.h"
#include "papers/CountryInfo.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/EntrantCreatorEnums.h"
#include "papers/EntrantEnums.h"
#include "papers/Gender.h"
#include "papers/WorkingTimeType.h"
#include "papers/YSCharPartType.h"

namespace vk {

// Who speaks a line of a player-story conversation (the editor's bubble's owner).
enum class BubbleTextOwner : int { Inspector = 0, Entrant = 1 };
// Whether a brief rule of the regulation letter holds for the rest of the story or for its day only.
enum class BriefRuleType : int { AllDay = 0, OnlyAtThisDay = 1 };

// One element of a designed face part.
struct YSCharElementSaveData {
    int Number = 0;  // 1-based within its part
    std::string ChoosedSpriteName;
    SerializableVector3 Position;
    SerializableVector3 Scale;
    SerializableVector3 Rotation;
    SerializableColor Color;
};

struct YSCharPartSaveData {
    YSCharPartType Type{};
    std::vector<YSCharElementSaveData> CharElements;
};

// A face designed in the face designer.
struct FaceInfoSaveData {
    std::string Name;         // given when saved as a preset
    double TotalSeconds = 0;  // seconds since local midnight when saved as a preset
    std::vector<YSCharPartSaveData> CharParts;
};

struct CharactersPresetSaveData {
    std::vector<FaceInfoSaveData> FaceInfoList;
};

struct FirstStoryPageSaveData {
    int PageNumber = 0;
    std::string Text;
    std::string SpriteName;  // a page picture, matched by name
};

struct ConditionalNewspaperSaveData {
    std::string MainTitle;
    std::string MainDescription;
    std::string SubTitle1;
    std::string SubDescription1;
    std::string SubTitle2;
    std::string SubDescription2;
    std::string SubTitle3;
    std::string SubDescription3;
    int Number = 0;
};

struct BriefRuleSaveData {
    BriefRuleType Type{};
    std::string Text;
};

struct OfficialLetterSaveData {
    bool IsInited = false;
    BriefRuleSaveData BriefRule1;
    std::vector<BriefRuleSaveData> OtherBriefRules;
    std::string Page1Text;
    std::vector<std::string> OtherPageTexts;
};

struct RequiredDocumentsSaveData {
    bool IsInited = false;
    DocumentType Documents{};  // the sum of the ordinary kinds required (1 to 512); 0 is no paper
};

// One entrant filter row of a day; the warning is the player's own text, shown as written.
struct ChooseEntrantsSaveData {
    int ChooseEntrantsNumber = 0;
    std::string Warning;
    std::string CountryName;
    std::string CountryWarning;
    ::vk::Gender Gender = ::vk::Gender::All;
    std::string GenderWarning;
    int CitiesIdx = 0;  // 0 to 6: all cities, one of three, or a pair
    std::string CitiesWarning;
    int MinAge = 0;
    int MaxAge = 0;
    std::string AgeWarning;
    int MinHeight = 0;
    int MaxHeight = 0;
    std::string HeightWarning;
    int MinWeight = 0;
    int MaxWeight = 0;
    std::string WeightWarning;
};

struct AuthorizedEntrantsSaveData {
    bool IsInited = false;
    // Everybody may enter but those a row of UnallowedEntrantsList bans; otherwise only those a row of
    // CustomeAllowedEntrantsList admits.
    bool AllEntrantsAreAllowed = true;
    std::vector<ChooseEntrantsSaveData> CustomeAllowedEntrantsList;
    std::vector<ChooseEntrantsSaveData> UnallowedEntrantsList;
};

struct RulesSaveData {
    OfficialLetterSaveData OfficialLetter;
    RequiredDocumentsSaveData RequiredDocuments;
    AuthorizedEntrantsSaveData AuthorizedEntrants;
};

// A person's entrant details. Each HasRandom flag leaves the value after it to the game. The booth reads all
// but IsInited, HasUniqueTag, the birth-day fields and HasDiscrepancy.
struct EntrantInfoSaveData {
    bool IsInited = false;
    bool HasUniqueTag = false;
    std::string UniqueTag;
    InspectorAppearanceType AppearanceType{};  // EntrantCreator::InspectorAppearanceType
    EntrantAppearanceGroup AppearanceGroup{};
    bool HasCustomAppearance = false;
    ::vk::Sex Sex{};
    // Shared with the entrant and his papers, which only read it.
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

struct MessageSaveData {
    int BubbleNumber = 0;
    std::string Text;
    BubbleTextOwner Owner{};
};

struct ConversationSaveData {
    int RowNumber = 0;
    ::vk::ConversationType ConversationType{};
    std::vector<MessageSaveData> Messages;
};

struct PersonSaveData {
    int PersonNumber = 0;
    SerializableColor Color;
    std::string Description;
    bool IsRandomPerson = false;
    bool HasDoc = false;
    std::shared_ptr<EntrantInfoSaveData> EntrantInfo;  // null: a person without details of his own
    std::vector<ConversationSaveData> Conversations;
};

struct DayAdvancedSaveData {
    bool IsInited = false;
    ::vk::WorkingTimeType WorkingTimeType{};
    float ClockTime = 0;
    int MinEntrant = 0;
    bool HasTerroristAttak = false;
    int SalaryPerPerson = 0;
    int MistakeWithoutFine = 0;
    int Fine = 0;
};

struct DaySaveData {
    int DayNumber = 0;  // 0-based; the day index of a test play
    SerializableColor Color;
    std::string Description;
    std::vector<ConditionalNewspaperSaveData> Newspapers;
    RulesSaveData Rules;
    std::vector<PersonSaveData> Persons;
    DayAdvancedSaveData Advanced;
};

// The story's countries; the editor makes six, the first is the home country.
struct StoryAdvancedCountriesSaveData {
    bool IsInited = false;
    std::vector<CountryInfo> CountriesInfo;
};

struct CostOfLivingClassSaveData {
    int Price = 0;
    int RefundValue = 0;
    int SuggestionDay = 0;
    int Rent = 0;
    int Heat = 0;
    int Food = 0;
    int Medicine = 0;
};

struct StoryAdvancedCostOfLivingSaveData {
    bool IsInited = false;
    CostOfLivingClassSaveData CostOfLivingClass4;
    CostOfLivingClassSaveData CostOfLivingClass3;
    CostOfLivingClassSaveData CostOfLivingClass2;
    CostOfLivingClassSaveData CostOfLivingClass1;
};

struct StoryAdvancedSaveData {
    StoryAdvancedCountriesSaveData Countries;
    StoryAdvancedCostOfLivingSaveData CostOfLiving;
};

struct StorySaveData {
    std::string Name;
    std::vector<FirstStoryPageSaveData> FirstStoryPages;
    std::vector<DaySaveData> Days;
    StoryAdvancedSaveData Advanced;
};

}  // namespace vk
