// Registrations of the player-story records, so the story file reads and writes through the save codec.

#include "papers/StorySaveData.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(BubbleTextOwner, Inspector, Entrant);
VK_ENUM(BriefRuleType, AllDay, OnlyAtThisDay);
// All has no counterpart in Sex, where the first value is None, so the two enumerations should not
// be converted into each other by name.
VK_ENUM(Gender, All, Male, Female);
// The three Other parts are separate kinds and not numbered in a row: Cloth stands between Other1
// and Other2.
VK_ENUM(YSCharPartType, Face, Hair, Beard, Hat, Glasses, Other1, Cloth, Other2, Other3, Special);

// Of a country the story file keeps the seven fields a story is made with.
VK_TYPE(CountryInfo, CountryInfo, CountryName, IsForeign, Location, States, MaleNames, FemaleNames,
        PersonLastNames);

// The face records nest from here up: elements make a part, parts make a face, and faces make a
// preset. A member added to one of these structs also has to be added to its list to be
// registered.
VK_TYPE(YSCharElementSaveData, YSCharElementSaveData, Number, ChoosedSpriteName, Position, Scale, Rotation,
        Color);
VK_TYPE(YSCharPartSaveData, YSCharPartSaveData, Type, CharElements);
// A passport can hold this same record as its YSFaceInfo.
VK_TYPE(FaceInfoSaveData, FaceInfoSaveData, Name, TotalSeconds, CharParts);
VK_TYPE(CharactersPresetSaveData, CharactersPresetSaveData, FaceInfoList);
VK_TYPE(FirstStoryPageSaveData, FirstStoryPageSaveData, PageNumber, Text, SpriteName);
// The page has fixed slots, one main article and three smaller ones, each a title with its
// description. A fourth would need new fields here.
VK_TYPE(ConditionalNewspaperSaveData, ConditionalNewspaperSaveData, MainTitle, MainDescription, SubTitle1,
        SubDescription1, SubTitle2, SubDescription2, SubTitle3, SubDescription3, Number);
VK_TYPE(BriefRuleSaveData, BriefRuleSaveData, Type, Text);
// The first rule and the first page have fields of their own, and further ones go into the two
// Other lists, so code that wants all of them must read both places.
VK_TYPE(OfficialLetterSaveData, OfficialLetterSaveData, IsInited, BriefRule1, OtherBriefRules, Page1Text,
        OtherPageTexts);
VK_TYPE(RequiredDocumentsSaveData, RequiredDocumentsSaveData, IsInited, Documents);
// Each filter has its own warning beside it, as with MinAge, MaxAge and AgeWarning, and Warning
// stands apart from them. A new filter should bring its warning along.
VK_TYPE(ChooseEntrantsSaveData, ChooseEntrantsSaveData, ChooseEntrantsNumber, Warning, CountryName,
        CountryWarning, Gender, GenderWarning, CitiesIdx, CitiesWarning, MinAge, MaxAge, AgeWarning,
        MinHeight, MaxHeight, HeightWarning, MinWeight, MaxWeight, WeightWarning);
VK_TYPE(AuthorizedEntrantsSaveData, AuthorizedEntrantsSaveData, IsInited, AllEntrantsAreAllowed,
        CustomeAllowedEntrantsList, UnallowedEntrantsList);
// The rules have no IsInited of their own; each of the three parts carries one.
VK_TYPE(RulesSaveData, RulesSaveData, OfficialLetter, RequiredDocuments, AuthorizedEntrants);
// Many values come in pairs, a HasRandom flag and the value itself, as with HasRandomHeight and
// Height. The birth date is split into year, month and day under a single flag. FaceInfo nests the
// face record registered above.
VK_TYPE(EntrantInfoSaveData, EntrantInfoSaveData, IsInited, HasUniqueTag, UniqueTag, AppearanceType,
        AppearanceGroup, HasCustomAppearance, Sex, FaceInfo, HasRandomCitizen, CitizenType,
        HasRandomForeignCountry, ForeignCountry, HasRandomState, State, HasRandomName, Name,
        HasRandomBirthDay, BirthDayYear, BirthDayMonth, BirthDayDay, HasRandomHeight, Height, HasRandomWeight,
        Weight, HasDiscrepancy, RandomDiscrepancyType, DiscrepancyType, IsWhitlistBlacklist,
        WhitlistBlacklistType, IsWarSoldior);
VK_TYPE(MessageSaveData, MessageSaveData, BubbleNumber, Text, Owner);
VK_TYPE(ConversationSaveData, ConversationSaveData, RowNumber, ConversationType, Messages);
// A person holds the entrant's details together with the conversations, which in turn hold the
// messages.
VK_TYPE(PersonSaveData, PersonSaveData, PersonNumber, Color, Description, IsRandomPerson, HasDoc, EntrantInfo,
        Conversations);
VK_TYPE(DayAdvancedSaveData, DayAdvancedSaveData, IsInited, WorkingTimeType, ClockTime, MinEntrant,
        HasTerroristAttak, SalaryPerPerson, MistakeWithoutFine, Fine);
// A day gathers its newspapers, rules, persons and advanced settings, so everything that belongs
// to one day is reached through this record.
VK_TYPE(DaySaveData, DaySaveData, DayNumber, Color, Description, Newspapers, Rules, Persons, Advanced);
// PassportTemplateObjList takes this record when a player story is loaded.
VK_TYPE(StoryAdvancedCountriesSaveData, StoryAdvancedCountriesSaveData, IsInited, CountriesInfo);
VK_TYPE(CostOfLivingClassSaveData, CostOfLivingClassSaveData, Price, RefundValue, SuggestionDay, Rent, Heat,
        Food, Medicine);
// The classes are listed from 4 down to 1, so they should be matched by name and not by position.
VK_TYPE(StoryAdvancedCostOfLivingSaveData, StoryAdvancedCostOfLivingSaveData, IsInited, CostOfLivingClass4,
        CostOfLivingClass3, CostOfLivingClass2, CostOfLivingClass1);
VK_TYPE(StoryAdvancedSaveData, StoryAdvancedSaveData, Countries, CostOfLiving);
// This is the root of a story: the other records are reached from it through the first pages, the
// days and the advanced settings, apart from the face preset, which no record here lists as a
// field.
VK_TYPE(StorySaveData, StorySaveData, Name, FirstStoryPages, Days, Advanced);

}  // namespace vk
