/*
 * Stores one entrant creator's choices as plain values with defaults and no checks, so a
 * combination is kept exactly as it was set. A flag or mode sits beside the values it concerns,
 * and a paper's date is a set of flag, kind, offset and direct date. Copying the struct copies its
 * strings and lists, while the copies share one face record. The only calculation turns an offset
 * into days; adding them to the origin date is left to the user of the data.
 */
#pragma once
// The settings of an entrant creator, as designer data. Kept apart from the asset so a creator can take every
// setting of a template at once. Fields are public for the asset loader and tests; play uses EntrantCreator.

#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "core/IntRange.h"
#include "core/MainStoryName.h"
#include "papers/Cargo.h"
#include "papers/CustomApearnceType.h"
#include "papers/DecideSideEffectData.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"
#include "papers/EntrantCreatorEnums.h"
#include "papers/EntrantEnums.h"
#include "papers/StorySaveData.h"

namespace vk {

struct EntrantCreatorData {
    // extraDay + 30 x extraMonth + 365 x extraYear days after the story's origin date.
    struct ExtraDate {
        int extraDay = 0;
        int extraMonth = 0;
        int extraYear = 0;
        // Months count a flat 30 days and years 365: 5 days, 2 months and 1 year give 5 + 60 + 365
        // = 430. Twelve months give 360, so they do not equal one year.
        constexpr int Days() const { return extraDay + 30 * extraMonth + 365 * extraYear; }
    };

    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string _uniqueTag;
    InspectorAppearanceType _inspectorAppearanceType = InspectorAppearanceType::RandomCompletely;
    EntrantAppearanceGroup _appearanceGroup = EntrantAppearanceGroup::YoungFemale;
    bool _hasCustomApearance = false;
    // Held apart from _appearanceGroup: the defaults pair a female group with Male, so neither
    // field can be inferred from the other.
    Sex _sex = Sex::Male;
    CustomApearnceType _customApearanceType = CustomApearnceType::SillyMan;
    bool _hasRandomEntrantRank = false;
    ShipEntrantRank _entrantRank = ShipEntrantRank::Sailor;
    // Null until set. Copies of the data point to the same record, which is const here so that one
    // creator cannot change another's face through it.
    std::shared_ptr<const FaceInfoSaveData> _faceInfoYS;
    MainStoryName _mainStoryName = MainStoryName::Ristova;
    bool _hasRandomCitizenType = false;
    CitizenType _citizenType = CitizenType::InternalCitizen;
    bool _hasRandomForeignCountry = false;
    std::string _countryName;
    std::string _loadedYSsCountryName;
    bool _hasRandomState = false;
    std::string _stateName;
    bool _hasRandomPurpose = true;
    PurposeType _purpose = PurposeType::Visit;
    bool _hasRandomWorkFeild = true;
    WorkField _workField = WorkField::Teacher;
    bool _hasRandomTraveledCountries = true;
    std::vector<std::string> _traveledCountries;
    bool _hasRandomVaccine = true;
    VaccineType _vaccineType = VaccineType::ZLP;
    bool _equippedByChip = false;
    std::vector<DocumentType> _givenLaterDocs;
    // Stored on its own: setting one of the per-paper flags below does not change it.
    bool _hasAnySpecificExpirationDates = false;
    bool _passportHasSpecificExpirationDate = false;
    // Extra goes with the offset and Direct with the Date below it. The default is Extra with a
    // zero offset, which means the origin date itself.
    EditorDateType _passExpireType = EditorDateType::Extra;
    ExtraDate _extraPassDate;
    Date _passportExpirationDate;
    bool _entryPermitHasSpecificExpirationDate = false;
    EditorDateType _entryPermitExpireType = EditorDateType::Extra;
    ExtraDate _extraEntryPermitDate;
    Date _entryPermitExpirationDate;
    bool _workPassHasSpecificExpirationDate = false;
    EditorDateType _workPassExpireType = EditorDateType::Extra;
    ExtraDate _extraWorkPassDate;
    Date _workPassExpirationDate;
    bool _vaccineCardHasSpecificExpirationDate = false;
    EditorDateType _vaccineCardExpireType = EditorDateType::Extra;
    ExtraDate _extraVaccineCardDate;
    Date _vaccineCardExpirationDate;
    bool _identitySupplementHasSpecificExpirationDate = false;
    EditorDateType _iDSupplementExpireType = EditorDateType::Extra;
    ExtraDate _extraIDSupplementDate;
    Date _identitySupplementExpirationDate;
    bool _hasRandomName = true;
    std::string _name;
    std::string _namePerfa;
    bool _hasBirthDateBasedOnApearanceGroup = true;
    int _age = 0;
    bool _hasHeightBasedOnApearanceGroup = true;
    int _height = 0;  // 0: a random default
    bool _hasWeightBasedOnApearanceGroup = true;
    int _weight = 0;  // 0: a random default
    bool _hasRandomShipCode = true;
    std::string _shipCode;
    std::string _shipCountrySource;
    std::string _shipCountryDestination;
    ECargoCat _shipMainContainerType = ECargoCat::Food;
    std::vector<Cargo> _shipCargoItems;
    DecideSideEffectExecutionMode _sideEffectExecutionMode = DecideSideEffectExecutionMode::Custom;
    std::vector<DecideSideEffectData> _approveSideEffects;
    std::vector<DecideSideEffectData> _rejectSideEffects;
    RandomDiscrepancyType _randomDiscrepancyType = RandomDiscrepancyType::None;
    TrivialDiscrepancyType _trivialDiscrepancyType = TrivialDiscrepancyType::None;
    bool _caringCustomThing = false;
    XRayCustumThing _custumThing = XRayCustumThing::None;
    DiscrepancyType _discrepancyType = DiscrepancyType::None;
    bool _oppositeSexPicture = false;
    // When the entrant's flag of this name is false, the expired-paper makers try his set date
    // first, and still draw a random one if that date is invalid or not before the current day.
    bool _hasRandomDiscrepancyExpirationDatess = true;
    EditorDateType _discrepancysExpireType = EditorDateType::Extra;
    ExtraDate _extraDiscrepancyDate;
    Date _discrepancyExpirationDate;
    LessCargoesDutyType _lessCargoesDutyType = LessCargoesDutyType::Random;
    int _percentDecreasedFromOriginCargoesDuty = 50;
    EntrantListType _entrantListType = EntrantListType::None;
    bool _isWarSoldier = false;

    // Fixed body ranges and probabilities (not designer data).
    IntRange _fatMaleHeightRange{165, 180};
    // There are four pairs of body ranges against six look groups; both female groups have just
    // one pair between them.
    IntRange _fatMaleWeightRange{100, 130};
    IntRange _normalMaleHeightRange{165, 200};
    IntRange _normalMaleWeightRange{60, 90};
    IntRange _oldMaleHeightRange{160, 175};
    IntRange _oldMaleWeightRange{60, 85};
    IntRange _femaleHeightRange{150, 175};
    IntRange _femaleWeightRange{50, 80};
    float _discrepancyProbability = 0.5f;
    // This and the next value add up to 0.8, not 1; the third real citizen type, ForeignDiplomat,
    // has no probability of its own here.
    float _internalCitizenProbability = 0.35f;
    float _otherForeignProbability = 0.45f;
};

}  // namespace vk
