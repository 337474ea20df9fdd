/*
 * Turns designer settings into Entrant records, for ordinary and for wanted entrants. The ordinary
 * path draws a look, builds an identity that fits it, copies both and the remaining settings into
 * a record, draws the discrepancies if the settings ask for it, and adds the ship code last. The
 * wanted path takes the look from its caller and sets the discrepancy itself, but shares the
 * identity, record and ship code steps. The order matters because later steps read what earlier
 * ones produced. State shared outside the creator is the active country list, the running mode and
 * the random generator. A few further methods change the settings themselves, by loading a person,
 * copying a template or converting old values.
 */
#include "papers/EntrantCreator.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameConfig.h"
#include "core/MathUtility.h"
#include "core/RandomStringGenerator.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/BoothEnumDraw.h"
#include "papers/Countries.h"
#include "papers/DiscrepancyCandidates.h"
#include "papers/PictureDiscrepancies.h"

namespace vk {

using ExtraDate = EntrantCreatorData::ExtraDate;
// The alias above lets this nested struct be registered under a plain name. It holds the offsets
// that ExpiryOf adds to the origin date.
VK_TYPE(ExtraDate, ExtraDate, extraDay, extraMonth, extraYear);
// Cargo and DecideSideEffectData are the element types of the cargo and side effect lists in the
// creator's settings, so they are registered along with it.
VK_TYPE(Cargo, Cargo, Category, Item, Number);
VK_TYPE(DecideSideEffectData, DecideSideEffectData, Parameter, DirectSet, EffectValue, DirectEffectValue);
// The designer settings; the face of a player-story person and the fixed body tables are not data.
VK_TYPE(EntrantCreator, Asset, _mainStoryNameEditorUse, _uniqueTag, _inspectorAppearanceType,
        _appearanceGroup, _hasCustomApearance, _sex, _customApearanceType, _hasRandomEntrantRank,
        _entrantRank, _mainStoryName, _hasRandomCitizenType, _citizenType, _hasRandomForeignCountry,
        _countryName, _hasRandomState, _stateName, _hasRandomPurpose, _purpose, _hasRandomWorkFeild,
        _workField, _hasRandomTraveledCountries, _traveledCountries, _hasRandomVaccine, _vaccineType,
        _equippedByChip, _givenLaterDocs, _hasAnySpecificExpirationDates, _passportHasSpecificExpirationDate,
        _passExpireType, _extraPassDate, _passportExpirationDate, _entryPermitHasSpecificExpirationDate,
        _entryPermitExpireType, _extraEntryPermitDate, _entryPermitExpirationDate,
        _workPassHasSpecificExpirationDate, _workPassExpireType, _extraWorkPassDate, _workPassExpirationDate,
        _vaccineCardHasSpecificExpirationDate, _vaccineCardExpireType, _extraVaccineCardDate,
        _vaccineCardExpirationDate, _identitySupplementHasSpecificExpirationDate, _iDSupplementExpireType,
        _extraIDSupplementDate, _identitySupplementExpirationDate, _hasRandomName, _name, _namePerfa,
        _hasBirthDateBasedOnApearanceGroup, _age, _hasHeightBasedOnApearanceGroup, _height,
        _hasWeightBasedOnApearanceGroup, _weight, _hasRandomShipCode, _shipCode, _shipCountrySource,
        _shipCountryDestination, _shipMainContainerType, _shipCargoItems, _sideEffectExecutionMode,
        _approveSideEffects, _rejectSideEffects, _randomDiscrepancyType, _trivialDiscrepancyType,
        _caringCustomThing, _custumThing, _discrepancyType, _oppositeSexPicture,
        _hasRandomDiscrepancyExpirationDatess, _discrepancysExpireType, _extraDiscrepancyDate,
        _discrepancyExpirationDate, _lessCargoesDutyType, _percentDecreasedFromOriginCargoesDuty,
        _entrantListType, _isWarSoldier);

namespace {

// Decides two things: whether BuildIdentity may draw a foreign country, and whether LoadDataYS
// takes over the country a player story names.
bool IsForeigner(CitizenType c) {
    return c == CitizenType::OtherForeign || c == CitizenType::ForeignDiplomat;
}

// The creator's own story list is used only when no list is active yet, so a creator of one story never
// switches the list of the day being played.
void EnsureAnActiveList(MainStoryName story) {
    if (Countries::CountryInfoList().empty()) Countries::LoadMainStoryData(story);
}

// The upper bound of the integer Range is exclusive, so size() reaches the last element and no
// further. The list must not be empty, as there would be no element to index.
EntrantAppearanceGroup AnyOf(const std::vector<int>& groups) {
    return static_cast<EntrantAppearanceGroup>(
        groups[static_cast<std::size_t>(Random::Range(0, static_cast<int>(groups.size())))]);
}

// With type Extra the date is relative: an originDate of 5 March and extra.Days() of 10 give 15
// March. With any other type the designer's direct date is returned and extra is ignored.
Date ExpiryOf(EditorDateType type, EntrantCreatorData::ExtraDate extra, Date direct, Date originDate) {
    return type == EditorDateType::Extra ? Date::AddDay(originDate, extra.Days()) : direct;
}

}  // namespace

// Read afresh at each call, so a creator follows a change of mode without being told. The
// configuration is looked up only while an engine exists; without one the market flag is false.
EntrantCreationContext EntrantCreator::Context() {
    const RunningMode mode = RunningMode::Current();
    const GameConfig* config = Engine::TryCurrent() ? GameConfig::GetInstance() : nullptr;
    return {mode.IsCasual, mode.IsPlayerStoryUnderTest(), config && config->ForPerFaMarket};
}

// Returns a reference into the creator, so a later LoadDataYS or ResetToRandomData changes what
// the caller sees. Copy the string to keep it.
const std::string& EntrantCreator::Name() const {
    return Context().ForPerFaMarket && !_namePerfa.empty() ? _namePerfa : EntrantCreatorData::_name;
}

// The custom flag may still be set while the look type is a random one, and then it does not
// count. DrawLook applies the same rule by testing the flag in its Manual case alone.
bool EntrantCreator::HasCustomApearance() const {
    return _inspectorAppearanceType == InspectorAppearanceType::Manual && _hasCustomApearance;
}

// Picks the two ranges by group, draws the weight and derives the height from it, so the two
// belong together instead of being drawn independently.
HeightWeightData EntrantCreator::GetHeightWeight(EntrantAppearanceGroup group) const {
    IntRange height, weight;
    switch (group) {
        case EntrantAppearanceGroup::YoungFemale:
        case EntrantAppearanceGroup::OldFemale:
            height = _femaleHeightRange;
            weight = _femaleWeightRange;
            break;
        case EntrantAppearanceGroup::YoungBlackMale:
        case EntrantAppearanceGroup::YoungNormalMale:
            height = _normalMaleHeightRange;
            weight = _normalMaleWeightRange;
            break;
        case EntrantAppearanceGroup::YoungFatMale:
            height = _fatMaleHeightRange;
            weight = _fatMaleWeightRange;
            break;
        case EntrantAppearanceGroup::OldMale:
            height = _oldMaleHeightRange;
            weight = _oldMaleWeightRange;
            break;
        // Also catches None and numbers that came in through a cast, such as the GroupId of a
        // wanted person. The throw comes before the draw, so no body is made from default ranges.
        default:
            throw std::invalid_argument("EntrantCreator: no body ranges for appearance group " +
                                        std::to_string(static_cast<int>(group)));
    }
    HeightWeightData data;
    // The integer upper bound is exclusive, so weight.Max itself is not drawn.
    data.Weight = Random::Range(weight.Min, weight.Max);
    data.Height = MathUtility::Map(weight, height, data.Weight);
    return data;
}

// Settles the group first, then an index from that group's pool. The pools are only read, so two
// calls with the same lists can return the same look; removing a used index is up to the caller.
EntrantCreator::Look EntrantCreator::DrawLook(
    const std::vector<std::vector<int>>& appearanceGroupIdList) const {
    using G = EntrantAppearanceGroup;
    // In this story the random choices leave out YoungFatMale. A Manual setting can still name
    // that group.
    const bool kelvora = _mainStoryName == MainStoryName::StraitofKelvora;
    Look look;
    switch (_inspectorAppearanceType) {
        case InspectorAppearanceType::Manual:
            look.group = _appearanceGroup;
            // A custom look returns before the pool check because its index is the custom type's
            // value, not an entry of the pools. The group is still filled in, since body and age
            // depend on it.
            if (_hasCustomApearance) {
                look.custom = true;
                look.index = static_cast<int>(_customApearanceType);
                return look;
            }
            break;
        case InspectorAppearanceType::RandomFemale:
            look.group = AnyOf(PassportPictureDiscrepancy::GetFemalEntranteAppearanceGroupList());
            break;
        case InspectorAppearanceType::RandomMale: {
            // This is a copy, so the erase below shortens the local list and leaves the shared one
            // as it was.
            auto male = PassportPictureDiscrepancy::GetMalEntranteAppearanceGroupList();
            if (kelvora) std::erase(male, static_cast<int>(G::YoungFatMale));
            look.group = AnyOf(male);
            break;
        }
        default:
            // The plain draw casts a number from 0 to the count minus one, which relies on the
            // group values running from 0 without gaps. The story with an excluded group needs the
            // value list instead.
            look.group = kelvora ? GetRandomEnumValue(kEntrantAppearanceGroupValues, {G::YoungFatMale})
                                 : static_cast<G>(Random::Range(0, kEntrantAppearanceGroupCount));
            break;
    }
    const int g = static_cast<int>(look.group);
    // A group without a pool, or with an empty one, throws and is not drawn again. The caller must
    // therefore keep at least one index for every group the settings can yield.
    if (g < 0 || g >= static_cast<int>(appearanceGroupIdList.size()) || appearanceGroupIdList[g].empty())
        throw std::runtime_error("EntrantCreator: no look index left for appearance group " +
                                 std::to_string(g));
    const auto& pool = appearanceGroupIdList[g];
    look.index = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
    return look;
}

// Casual mode returns before the random draw, so it uses up no random number and ignores the day's
// papers.
CitizenType EntrantCreator::DrawCitizenType(const std::vector<DocConstrain>& requiredDocs) const {
    if (Context().IsCasualMode) return CitizenType::OtherForeign;
    // One draw is split into shares. With probabilities of 0.5 and 0.3, 0.4 gives an internal
    // citizen, 0.7 another foreigner, and 0.9 falls into the remainder.
    const float r = Random::Range(0.0f, 1.0f);
    if (r <= _internalCitizenProbability) return CitizenType::InternalCitizen;
    if (r <= _internalCitizenProbability + _otherForeignProbability) return CitizenType::OtherForeign;
    // The remainder becomes a diplomat only if the day asks for the diplomatic paper; otherwise
    // its share goes to ordinary foreigners.
    return RequiredDocumentsInDay::IsRequired(requiredDocs, DocumentType::DiplomaticAuthorization)
               ? CitizenType::ForeignDiplomat
               : CitizenType::OtherForeign;
}

// Fills the identity in order of dependence: citizenship decides the country, the country decides
// state and name, and the sex must be known before the name. The rank leaves through a reference
// because it is a field of Entrant, not of EntrantInfo.
EntrantInfo EntrantCreator::BuildIdentity(EntrantAppearanceGroup group, bool customLook,
                                          const std::vector<DocConstrain>& requiredDocs, Date originDate,
                                          Date currentDate, ShipEntrantRank& rank) const {
    const auto context = Context();
    // A. Ship rank.
    rank = _hasRandomEntrantRank ? GetRandomEnumValue(kShipEntrantRankValues) : _entrantRank;

    // B. Citizenship, country and state. The switches a drawn citizenship turns on hold for this entrant
    // only.
    EntrantInfo info;
    // A starting value only. An internal citizen or a drawn foreign country replaces it below, so
    // it lasts just for a fixed country. Under test it is the name LoadDataYS stored.
    info.CountryName = context.IsPlayerStoryUnderTest ? _loadedYSsCountryName : _countryName;
    info.StateName = _stateName;
    info.CitizenType = _citizenType;
    bool randomForeignCountry = _hasRandomForeignCountry;
    bool randomState = _hasRandomState;
    if (_hasRandomCitizenType) {
        info.CitizenType = DrawCitizenType(requiredDocs);
        // The designer's country and state may not suit the citizenship just drawn, so both are
        // drawn to match it.
        randomForeignCountry = randomState = true;
    }
    // In a player story under test the active list is left alone, so it must already be loaded.
    if (!context.IsPlayerStoryUnderTest) EnsureAnActiveList(_mainStoryName);
    if (info.CitizenType == CitizenType::InternalCitizen) {
        // The pointer is null when the list has no home country. An internal citizen cannot be
        // built without one, so creation stops here.
        const CountryInfo* home = Countries::GetMainCountry();
        if (!home) throw std::runtime_error("EntrantCreator: the active country list has no home country");
        info.CountryName = home->CountryName;
    } else if (IsForeigner(info.CitizenType) && randomForeignCountry) {
        info.CountryName = Countries::GetRandomForeignCountry().CountryName;
    }
    // A fixed state could lie in another country than the one just drawn, so a fixed OtherForeign
    // citizen with a random country gets a new state even when _hasRandomState is off. The draw
    // must follow the country choice because it uses info.CountryName.
    if (randomState ||
        (!_hasRandomCitizenType && info.CitizenType == CitizenType::OtherForeign && randomForeignCountry))
        info.StateName = Countries::GetRandomStateByCountry(info.CountryName);

    // C. Sex, dates, body, name, purpose, work field, travels, vaccine.
    info.Sex = customLook ? _sex : (IsFemaleGroup(group) ? Sex::Female : Sex::Male);
    if (_hasBirthDateBasedOnApearanceGroup) {
        // Birth years count back from originDate, while the age is taken at currentDate. With an
        // origin year of 2020, old groups are born between 1 January 1964 and 1 January 1974, the
        // others between 1 January 1983 and 1 January 1996.
        const int y = originDate.Year;
        info.BirthDate = IsOldGroup(group) ? Date::GetRandomDate(Date(y - 56, 1, 1), Date(y - 46, 1, 1))
                                           : Date::GetRandomDate(Date(y - 37, 1, 1), Date(y - 24, 1, 1));
        info.Age = Date::GetAge(currentDate, info.BirthDate);
    } else {
        // In the year of (today - age), on or after today's month and day, so the age rule gives that age;
        // from the 29th on, the day is kept inside the drawn month.
        info.Age = _age;
        // For a current date of 10 November 2020 and an age of 30, the year is 1990, the month 11
        // or 12 and the day 10 to 28.
        const int year = currentDate.Year - _age;
        const int month = Random::Range(currentDate.Month, 13);
        const int day = std::min(Random::Range(currentDate.Day, 29), Date::DaysInMonth(year, month));
        info.BirthDate = Date(year, month, day);
    }
    // Drawn even if height and weight are both fixed, so a group without body ranges throws in
    // that case too.
    const HeightWeightData body = GetHeightWeight(group);
    // Height and weight have separate switches, so one may come from the group and the other from
    // the settings. Zero in a fixed setting means not set: the height is then drawn from 175 to
    // 188, the weight from 72 to 98.
    info.Height =
        _hasHeightBasedOnApearanceGroup ? body.Height : (_height != 0 ? _height : Random::Range(175, 189));
    info.Weight =
        _hasWeightBasedOnApearanceGroup ? body.Weight : (_weight != 0 ? _weight : Random::Range(72, 99));
    // Must come after sex and country, which the random name is chosen by. The fixed name goes
    // through Name(), so the market variant applies.
    info.Name = _hasRandomName ? Countries::GetRandomName(info.Sex, info.CountryName) : Name();
    info.Purpose =
        _hasRandomPurpose ? static_cast<PurposeType>(Random::Range(0, kPurposeTypeCount)) : _purpose;
    // The work field has a meaning only for the purpose Work. For other purposes it stays None,
    // even if the designer has set _workField.
    info.WorkField = WorkField::None;
    if (info.Purpose == PurposeType::Work)
        info.WorkField = _hasRandomWorkFeild ? static_cast<::vk::WorkField>(Random::Range(0, kWorkFieldCount))
                                             : _workField;
    // The random case yields a list of exactly one country; the fixed case copies the designer's
    // whole list, which may be empty.
    info.TraveledCountries = _hasRandomTraveledCountries
                                 ? std::vector<std::string>{Countries::GetRandomCountryName()}
                                 : _traveledCountries;
    info.VaccineType = _hasRandomVaccine ? static_cast<::vk::VaccineType>(Random::Range(0, kVaccineTypeCount))
                                         : _vaccineType;
    return info;
}

// Gathers identity, look and settings into a new record that the caller owns. The ship code is not
// set here, so both creation paths must call FinishRecord afterwards.
std::shared_ptr<Entrant> EntrantCreator::BuildRecord(const EntrantInfo& info, ShipEntrantRank rank,
                                                     const Look& look, Date originDate) const {
    auto e = std::make_shared<Entrant>();
    e->IsWanted = false;
    e->HasDiscrepancyCompletelyRandom =
        _randomDiscrepancyType == ::vk::RandomDiscrepancyType::CompletelyRandom;
    // Asks the settings instead of look.custom, because CreateWantedEntrant builds its Look by
    // hand and leaves that flag false.
    e->HasCustomApearance = HasCustomApearance();
    e->CustomEntrantType = _customApearanceType;
    e->EntrantRank = rank;
    e->YSFaceInfo = _faceInfoYS;
    e->UniqueTag = _uniqueTag;
    // Assigning through the base reference replaces just the EntrantInfo part, so the Entrant
    // fields set above keep their values.
    static_cast<EntrantInfo&>(*e) = info;
    e->EquippedByChip = _equippedByChip;
    e->AppearanceGroup = look.group;
    e->AppearanceId = look.index;
    // The designer's fixed discrepancies. They stand unless CreateEntrant draws new ones or
    // CreateWantedEntrant puts its own in their place.
    e->DiscrepancyType = _discrepancyType;
    e->TrivialDiscrepancyTypes = _trivialDiscrepancyType;
    e->OppositeSexPicture = _oppositeSexPicture;
    e->HasRandomDiscrepancyExpirationDatess = _hasRandomDiscrepancyExpirationDatess;
    e->CaringCustomThing = _caringCustomThing;
    e->CustumThing = _custumThing;
    e->EntrantListType = _entrantListType;
    e->IsWarSoldier = _isWarSoldier;
    e->GivenLaterDocs = _givenLaterDocs;

    // D. Expiry dates, computed whatever the switches say; the switches decide whether papers use them.
    Log::Info("Befoer SetExpirationDateDocs");
    e->HasAnySpecificExpirationDates = _hasAnySpecificExpirationDates;
    e->PassportHasSpecificExpirationDate = _passportHasSpecificExpirationDate;
    e->PassportExpirationDate =
        ExpiryOf(_passExpireType, _extraPassDate, _passportExpirationDate, originDate);
    e->EntryPermitHasSpecificExpirationDate = _entryPermitHasSpecificExpirationDate;
    e->EntryPermitExpirationDate =
        ExpiryOf(_entryPermitExpireType, _extraEntryPermitDate, _entryPermitExpirationDate, originDate);
    e->WorkPassHasSpecificExpirationDate = _workPassHasSpecificExpirationDate;
    e->WorkPassExpirationDate =
        ExpiryOf(_workPassExpireType, _extraWorkPassDate, _workPassExpirationDate, originDate);
    e->VaccineCardHasSpecificExpirationDate = _vaccineCardHasSpecificExpirationDate;
    e->VaccineCardExpirationDate =
        ExpiryOf(_vaccineCardExpireType, _extraVaccineCardDate, _vaccineCardExpirationDate, originDate);
    e->IdentitySupplementHasSpecificExpirationDate = _identitySupplementHasSpecificExpirationDate;
    e->IdentitySupplementExpirationDate = ExpiryOf(_iDSupplementExpireType, _extraIDSupplementDate,
                                                   _identitySupplementExpirationDate, originDate);
    // Worked out for the designer's discrepancy; CreateEntrant repeats this step when it draws a
    // different one.
    e->DiscrepancyExpirationDate = DiscrepancyExpiry(_discrepancyType, originDate);

    e->ShipCountrySource = _shipCountrySource;
    e->ShipCountryDestination = _shipCountryDestination;
    e->ShipMainContainerType = _shipMainContainerType;
    e->ShipCargoes = _shipCargoItems;
    e->SideEffectExecutionMode = _sideEffectExecutionMode;
    e->ApproveSideEffects = _approveSideEffects;
    e->RejectSideEffects = _rejectSideEffects;
    e->LessCargoesDutyType = _lessCargoesDutyType;
    e->PercentDecreasedFromOriginCargoesDuty = _percentDecreasedFromOriginCargoesDuty;
    return e;
}

// Takes the type as a parameter because a drawn discrepancy is kept in the record and not in the
// settings. With an Extra offset of 5 days and an origin of 1 March, an expiry discrepancy gives 6
// March; another kind gives the set date, without the offset.
Date EntrantCreator::DiscrepancyExpiry(::vk::DiscrepancyType type, Date originDate) const {
    if (!IsExpiryDiscrepancy(type) || _hasRandomDiscrepancyExpirationDatess)
        return _discrepancyExpirationDate;
    return ExpiryOf(_discrepancysExpireType, _extraDiscrepancyDate, _discrepancyExpirationDate, originDate);
}

// The ship code is the record's last draw.
void EntrantCreator::FinishRecord(Entrant& e) const {
    // Keeping this draw last means that it cannot shift the random numbers the other properties
    // receive. A fixed code uses up no draw.
    e.ShipCode = _hasRandomShipCode
                     ? RandomStringGenerator::GenerateRandomString(8, 2, "-", CharacterType::AlphaNumeric)
                     : _shipCode;
}

std::shared_ptr<Entrant> EntrantCreator::CreateEntrant(
    const std::vector<std::vector<int>>& appearanceGroupIdList, const std::vector<DocConstrain>& requiredDocs,
    bool hasFingerprintSystem, bool hasXraySystem, int dayNumber, Date originDate, Date currentDate) {
    // The look comes first because the group decides sex, birth years and body.
    const Look look = DrawLook(appearanceGroupIdList);
    ShipEntrantRank rank{};
    const EntrantInfo info =
        BuildIdentity(look.group, look.custom, requiredDocs, originDate, currentDate, rank);
    auto e = BuildRecord(info, rank, look, originDate);

    // In any other mode the discrepancy, the trivial one and the expiry date stay as BuildRecord
    // copied them from the settings.
    if (_randomDiscrepancyType == ::vk::RandomDiscrepancyType::CompletelyRandom ||
        _randomDiscrepancyType == ::vk::RandomDiscrepancyType::RandomBetweenDiscrepancy) {
        // Which papers he carries is worked out from the record, so the identity must be complete
        // by now.
        const auto papers = DiscrepancyCandidates::PapersCarriedBy(requiredDocs, e);
        const auto candidates =
            DiscrepancyCandidates::Discrepancies(e->CitizenType, papers, hasFingerprintSystem, hasXraySystem,
                                                 dayNumber, Context().IsPlayerStoryUnderTest);
        // Both random modes share this call; the boolean tells them apart.
        e->DiscrepancyType = DiscrepancyCandidates::DrawDiscrepancy(
            candidates, _randomDiscrepancyType == ::vk::RandomDiscrepancyType::CompletelyRandom,
            _discrepancyProbability);
        // The designer's date for an expired paper is worked out for the discrepancy he really has.
        e->DiscrepancyExpirationDate = DiscrepancyExpiry(e->DiscrepancyType, originDate);
        // Comes after the main draw because Remaining needs the chosen discrepancy to work out
        // which papers are left for a trivial one.
        e->TrivialDiscrepancyTypes = DiscrepancyCandidates::DrawTrivial(
            e->DiscrepancyType, e->CitizenType, DiscrepancyCandidates::Remaining(papers, e->DiscrepancyType),
            hasXraySystem);
    }
    FinishRecord(*e);
    return e;
}

std::shared_ptr<Entrant> EntrantCreator::CreateEntrant(
    const std::vector<std::vector<int>>& appearanceGroupIdList, const std::vector<DocumentType>& requiredDocs,
    bool hasFingerprintSystem, bool hasXraySystem, int dayNumber, Date originDate, Date currentDate) {
    // The plain list is turned into requirements without conditions, so both overloads follow the
    // same rules and make the same draws.
    return CreateEntrant(appearanceGroupIdList, RequiredDocumentsInDay::Unconditional(requiredDocs),
                         hasFingerprintSystem, hasXraySystem, dayNumber, originDate, currentDate);
}

// The look is given, so DrawLook and its pool check are skipped. The group number is cast as it
// stands; one outside the known groups ends in the exception of GetHeightWeight.
std::shared_ptr<Entrant> EntrantCreator::CreateWantedEntrant(AppearanceInfo appearanceInfo,
                                                             const std::vector<DocConstrain>& requiredDocs,
                                                             Date originDate, Date currentDate) {
    Look look;
    look.group = static_cast<EntrantAppearanceGroup>(appearanceInfo.GroupId);
    look.index = appearanceInfo.EntrantId;
    ShipEntrantRank rank{};
    // The custom flag is asked of the settings because look.custom is false here. If it is set,
    // the sex comes from _sex and not from the group.
    const auto info =
        BuildIdentity(look.group, HasCustomApearance(), requiredDocs, originDate, currentDate, rank);
    auto e = BuildRecord(info, rank, look, originDate);
    // These assignments must follow BuildRecord, which fills the same fields from the settings.
    // Being wanted is then his one problem: the trivial discrepancy and the X-ray item are
    // cleared.
    e->IsWanted = true;
    e->HasDiscrepancyCompletelyRandom = false;
    e->DiscrepancyType = DiscrepancyType::IsWanted;
    e->TrivialDiscrepancyTypes = TrivialDiscrepancyType::None;
    e->CaringCustomThing = false;
    e->CustumThing = XRayCustumThing::None;
    FinishRecord(*e);
    return e;
}

std::shared_ptr<Entrant> EntrantCreator::CreateWantedEntrant(AppearanceInfo appearanceInfo,
                                                             const std::vector<DocumentType>& requiredDocs,
                                                             Date originDate, Date currentDate) {
    return CreateWantedEntrant(appearanceInfo, RequiredDocumentsInDay::Unconditional(requiredDocs),
                               originDate, currentDate);
}

// Settings not assigned here, such as purpose, vaccine and ship data, keep their earlier values,
// so a creator loaded for one person after another carries them along.
void EntrantCreator::LoadDataYS(const EntrantInfoSaveData& d) {
    _uniqueTag = d.UniqueTag;
    _inspectorAppearanceType = d.AppearanceType;
    _appearanceGroup = d.AppearanceGroup;
    _faceInfoYS = d.FaceInfo;
    _hasCustomApearance = d.HasCustomAppearance;
    _sex = d.Sex;
    _hasRandomCitizenType = d.HasRandomCitizen;
    _citizenType = d.CitizenType;
    _hasRandomForeignCountry = d.HasRandomForeignCountry;
    // Stored apart from _countryName and read by BuildIdentity only under test. An internal
    // citizen gets the home country and a random foreigner a drawn one, so neither needs this
    // name.
    if (IsForeigner(d.CitizenType) && !d.HasRandomForeignCountry) _loadedYSsCountryName = d.ForeignCountry;
    _hasRandomState = d.HasRandomState;
    _stateName = d.State;
    _hasRandomName = d.HasRandomName;
    EntrantCreatorData::_name = d.Name;  // Object has a _name of its own
    // Birth dates of player-story people come from the appearance group, so _age plays no part for
    // them.
    _hasBirthDateBasedOnApearanceGroup = true;
    // The random switches become the switches for values based on the group. With one off and a
    // stored value of 0, BuildIdentity still draws from its default range.
    _hasHeightBasedOnApearanceGroup = d.HasRandomHeight;
    _height = d.Height;
    _hasWeightBasedOnApearanceGroup = d.HasRandomWeight;
    _weight = d.Weight;
    _randomDiscrepancyType = d.RandomDiscrepancyType;
    _discrepancyType = d.DiscrepancyType;
    // The stored list type counts only with its flag on, so a leftover choice is dropped.
    _entrantListType = d.IsWhitlistBlacklist ? d.WhitlistBlacklistType : EntrantListType::None;
    _isWarSoldier = d.IsWarSoldior;
}

void EntrantCreator::ResetToRandomData(const EntrantCreator& templateCreator) {
    // Assigns the settings part alone and leaves the Asset part, such as the object's name,
    // untouched. EntrantCreator has no fields of its own, so this covers every setting.
    static_cast<EntrantCreatorData&>(*this) = templateCreator;
}

// Runs from OnEnable and may run again without effect, since a converted name is longer than one
// character. Stories other than these two keep their value.
void EntrantCreator::FixLegacyCountryNumber() {
    if (_mainStoryName != MainStoryName::Common && _mainStoryName != MainStoryName::Ristova) return;
    static constexpr const char* names[] = {"Partakna", "Artaguana", "Bost", "Denber", "Ezireta"};
    // The length test comes first, so an empty name is never indexed. "3" gives index 2 and
    // becomes "Bost".
    if (_countryName.size() == 1 && _countryName[0] >= '1' && _countryName[0] <= '5')
        _countryName = names[_countryName[0] - '1'];
}

void EntrantCreator::SetAgeBaForTessuqeVirus() {
    // Draws 25 to 64 and, unlike a creation, writes it into the settings. BuildIdentity uses _age
    // only when the birth date is not based on the appearance group.
    if (_mainStoryName == MainStoryName::TessuqeVirus) _age = Random::Range(25, 65);
}

}  // namespace vk
