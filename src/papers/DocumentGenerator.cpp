/*
 * Turns one entrant's record into the list of papers he hands over. GenerateDocuments first deals
 * with entrants who get a single substitute paper or none, then fills a PaperSet kind by kind,
 * spoils it in PlantDiscrepancies, empties one slot in RemoveMissingPaper and moves the rest into
 * the list. The passport is made before the papers that copy its code through _code, and planting
 * waits until the set is full because several discrepancies need two papers at once. The entrant's
 * record is changed on the way: his discrepancy, name mismatch and purpose can differ after the
 * call.
 */
#include "papers/DocumentGenerator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/BodyDiscrepancies.h"
#include "papers/DocumentExpiry.h"
#include "papers/Entrant.h"
#include "papers/EntryTicket.h"
#include "papers/ExpiredDocumentDiscrepancies.h"
#include "papers/IDCard.h"
#include "papers/MismatchDiscrepancies.h"
#include "papers/PictureDiscrepancies.h"
#include "papers/VaccineCard.h"

namespace vk {

// _code and _alias are left out of this list: they are working values of the last set made, not
// part of the generator's set-up.
VK_TYPE(DocumentGenerator, Asset, _codeGenerator, _passportGenerator, _entryPermitGenerator,
        _diplomaticAuthorizationGenerator, _workPassGenerator, _identitySupplementGenerator,
        _shippingBillGenerator, _shipEntryPermitGenerator, _vesselSafetyGenerator);

namespace {

// The papers of one entrant while they are being made, by kind.
struct PaperSet {
    // An empty pointer means the entrant does not carry that paper. Planting, removal and
    // TakeInOrder all rely on this, so a paper that could not be made must leave its slot empty.
    std::unique_ptr<Passport> passport;
    std::unique_ptr<IDCard> idCard;
    std::unique_ptr<EntryTicket> entryTicket;
    std::unique_ptr<EntryPermit> entryPermit;
    std::unique_ptr<VaccineCard> vaccineCard;
    std::unique_ptr<DiplomaticAuthorization> diplomaticAuthorization;
    std::unique_ptr<IdentitySupplement> identitySupplement;
    std::unique_ptr<WorkPass> workPass;
    std::unique_ptr<ShippingBill> shippingBill;
    std::unique_ptr<ShipEntryPermit> shipEntryPermit;
    std::unique_ptr<VesselSafety> vesselSafety;

    // The fixed order of the list handed to the desk.
    DocumentGenerator::DocumentList TakeInOrder() {
        // The papers are moved out, which leaves the set empty, so this has to be the last use of
        // it.
        DocumentGenerator::DocumentList list;
        auto add = [&](auto& paper) {
            // Each slot has its own type and converts to a pointer to the Document base here.
            // Empty slots are skipped, so the list holds no nulls: a set with a passport, an entry
            // permit and a work pass gives three entries in that order.
            if (paper) list.push_back(std::move(paper));
        };
        add(passport);
        add(idCard);
        add(entryTicket);
        add(entryPermit);
        add(vaccineCard);
        add(diplomaticAuthorization);
        add(identitySupplement);
        add(workPass);
        add(shippingBill);
        add(shipEntryPermit);
        add(vesselSafety);
        return list;
    }
};

// Searches the entrant's own list of withheld kinds. With an empty list the answer is false and
// the paper is not marked as withheld.
bool IsGivenLater(const Entrant& entrant, DocumentType kind) {
    return std::find(entrant.GivenLaterDocs.begin(), entrant.GivenLaterDocs.end(), kind) !=
           entrant.GivenLaterDocs.end();
}

// Fetches a generator for a paper that is already known to be wanted. When the reference is empty
// the error is logged and null comes back; the caller then skips that paper and the rest of the
// set is still made. The pointer is borrowed, not owned.
template <typename T>
T* Generator(const Ref<T>& ref, const DocumentGenerator& owner, const char* paper) {
    T* generator = ref.Get();
    if (!generator)
        Log::Error("The paper generator '{}' has no {} generator; the entrant carries no {}", owner.path(),
                   paper, paper);
    return generator;
}

// A discrepancy planted on papers the entrant does not carry today is a content error: nothing is planted,
// and the entrant's record (`named`: his discrepancy or his name mismatch) no longer names it, so the day's
// rule judges the clean papers he does carry.
template <typename Kind>
bool Carries(Kind& named, bool carried, const char* discrepancy) {
    // This is more than a test, as it can change the entrant. Callers therefore put it behind the
    // check of the discrepancy kind in an && chain; called for a kind he does not have, it would
    // wipe the one he does have.
    if (!carried) {
        Log::Error("The entrant's {} discrepancy needs a paper he does not carry today; it was not planted",
                   discrepancy);
        // Works for both the main discrepancy and the minor one, since each enum has a None value.
        named = Kind::None;
    }
    return carried;
}

// From today to the 15th of next month (January of next year for a card made in December).
Date RandomVaccineExpiry(Date currentDate) {
    // On 20 June the limit is 15 July of the same year. On 20 December it is 15 January of the
    // next year; the case is split off because adding one to month 12 would give month 13.
    const Date limit = currentDate.Month == 12 ? Date(currentDate.Year + 1, 1, 15)
                                               : Date(currentDate.Year, currentDate.Month + 1, 15);
    return Date::GetRandomDate(currentDate, limit);
}

// Fills a paper that stands in for the whole set. T can be any paper type with these fields, which
// is how the fake passport and the soldier's visa share the code. Everything except the code and
// the expiry is copied from the arguments, so the paper agrees with the person it is made for.
template <typename T>
std::unique_ptr<T> MakeSubstitutePassport(const std::string& name, Sex sex, const std::string& stateName,
                                          const std::string& countryName, Date birthDate,
                                          bool isCustomEntrant, int appearanceGroup, int appearanceId,
                                          Date currentDate, const CodeGenerator* codeGenerator,
                                          bool givenLater) {
    auto paper = std::make_unique<T>();
    paper->GivenLater = givenLater;
    paper->Code = GeneratePaperCode(codeGenerator);
    // With a current year of 2030 the limit is 1 January 2035. The specific expiry dates an
    // entrant may have are not looked at for substitute papers.
    paper->ExpirationDate = Date::GetRandomDate(currentDate, Date(currentDate.Year + 5, 1, 1));
    paper->Name = name;
    paper->Sex = sex;
    paper->StateName = stateName;
    paper->CountryName = countryName;
    paper->BirthDate = birthDate;
    paper->IsCustomEntrant = isCustomEntrant;
    paper->AppearanceGroup = appearanceGroup;
    paper->AppearanceId = appearanceId;
    return paper;
}

// Each case needs the passport and one other paper, because the mismatch lies between the two
// names. If either is absent, Carries clears the entrant's minor inconsistency and the empty
// result says that there is no alias. Otherwise the string from Change is the false name, which
// travels up through PlantDiscrepancies into _alias.
std::string PlantNameMismatch(PaperSet& set, Entrant& entrant) {
    const Sex sex = entrant.Sex;
    const std::string& country = entrant.CountryName;
    switch (entrant.TrivialDiscrepancyTypes) {
        case TrivialDiscrepancyType::NameInIdCardAndPassport:
            if (!Carries(entrant.TrivialDiscrepancyTypes, set.passport && set.idCard, "ID-card name"))
                return {};
            return NameInIdCardAndPassportDiscrepancy().Change(*set.passport, *set.idCard, sex, country);
        case TrivialDiscrepancyType::NameInWorkPassAndPassport:
            if (!Carries(entrant.TrivialDiscrepancyTypes, set.passport && set.workPass, "work-pass name"))
                return {};
            return NameInWorkPassAndPassportDiscrepancy().Change(*set.passport, *set.workPass, sex, country);
        case TrivialDiscrepancyType::NameInDiplomaticAuthorizationAndPassport:
            if (!Carries(entrant.TrivialDiscrepancyTypes, set.passport && set.diplomaticAuthorization,
                         "diplomatic-authorization name"))
                return {};
            return NameInDiplomaticAuthorizationAndPassportDiscrepancy().Change(
                *set.passport, *set.diplomaticAuthorization, sex, country);
        case TrivialDiscrepancyType::NameInEntryPermitAndPassport:
            if (!Carries(entrant.TrivialDiscrepancyTypes, set.passport && set.entryPermit,
                         "entry-permit name"))
                return {};
            // Here the second paper is passed as a pointer, unlike in the other cases; the check
            // above has already ruled out null.
            return NameInEntryPermitAndPassportDiscrepancy().Change(*set.passport, set.entryPermit.get(), sex,
                                                                    country);
        // None and the two weight kinds end up here. Weight involves no second name and is handled
        // by PlantDiscrepancies before this function is called.
        default:
            return {};
    }
}

// Returns the false name planted (empty without a name mismatch).
std::string PlantDiscrepancies(PaperSet& set, Entrant& entrant, Date today, const LookTemplateGroups& looks,
                               const CodeGenerator* codes) {
    // A copy taken before anything is planted. Carries may set the entrant's field to None further
    // down, but the tests keep comparing the original value, and as that is a single value at most
    // one of the main discrepancies is planted.
    const auto type = entrant.DiscrepancyType;
    const auto citizen = entrant.CitizenType;
    // The six expiry kinds follow one pattern: check the kind, make sure the paper is carried,
    // then let the matching class change that paper using today's date. The kind test has to stay
    // first because of what Carries does to the record.
    if (type == DiscrepancyType::ExpiredPassport &&
        Carries(entrant.DiscrepancyType, set.passport != nullptr, "expired passport"))
        ExpiredPassportDiscrepancy().Change(*set.passport, today, entrant);
    if (type == DiscrepancyType::ExpiredEntryTicket &&
        Carries(entrant.DiscrepancyType, set.entryTicket != nullptr, "expired entry ticket"))
        ExpiredEntryTicketDiscrepancy().Change(*set.entryTicket, today, entrant);
    if (type == DiscrepancyType::ExpiredWorkPass &&
        Carries(entrant.DiscrepancyType, set.workPass != nullptr, "expired work pass"))
        ExpiredWorkPassDiscrepancy().Change(*set.workPass, today, entrant);
    if (type == DiscrepancyType::ExpiredIdentitySupplement &&
        Carries(entrant.DiscrepancyType, set.identitySupplement != nullptr, "expired identity supplement"))
        ExpiredIdentitySupplementDiscrepancy().Change(*set.identitySupplement, today, entrant);
    if (type == DiscrepancyType::ExpiredEntryPermit &&
        Carries(entrant.DiscrepancyType, set.entryPermit != nullptr, "expired entry permit"))
        ExpiredEntryPermitDiscrepancy().Change(*set.entryPermit, today, entrant);
    if (type == DiscrepancyType::ExpiredVaccineCard &&
        Carries(entrant.DiscrepancyType, set.vaccineCard != nullptr, "expired vaccine card"))
        ExpiredVaccineCardDiscrepancy().Change(*set.vaccineCard, today, entrant);
    // The citizen type decides which paper is set against the passport: the entry permit for
    // OtherForeign, the diplomatic authorization for ForeignDiplomat. The code generator is handed
    // over as well, since a code is involved.
    if (type == DiscrepancyType::Code) {
        if (citizen == CitizenType::OtherForeign &&
            Carries(entrant.DiscrepancyType, set.passport && set.entryPermit, "entry-permit code"))
            CodeInEntryPermitAndPassportDiscrepancy().Change(*set.passport, *set.entryPermit, codes);
        else if (citizen == CitizenType::ForeignDiplomat &&
                 Carries(entrant.DiscrepancyType, set.passport && set.diplomaticAuthorization,
                         "diplomatic-authorization code"))
            CodeInDiplomaticAuthorizationAndPassportDiscrepancy().Change(*set.passport,
                                                                         *set.diplomaticAuthorization, codes);
    }
    // The minor inconsistency is stored apart from the main discrepancy, so one set can carry
    // both, for example a false name on the work pass together with a wrong passport picture.
    const auto trivial = entrant.TrivialDiscrepancyTypes;
    if (trivial == TrivialDiscrepancyType::Weight || trivial == TrivialDiscrepancyType::Weight_Has_Toy) {
        if (citizen != CitizenType::InternalCitizen)
            WeightDiscrepacyInIdentity().Change(set.identitySupplement.get());
        else if (Carries(entrant.DiscrepancyType, set.idCard != nullptr, "ID-card weight"))
            WeightDiscrepacyInIdCard().Change(*set.idCard);
    }
    // The alias is held until the end because the picture, sex and height steps still have to run
    // after it.
    std::string alias = PlantNameMismatch(set, entrant);
    if (type == DiscrepancyType::PassportPicture &&
        Carries(entrant.DiscrepancyType, set.passport != nullptr, "passport picture"))
        PassportPictureDiscrepancy().Change(*set.passport, entrant.AppearanceGroup, looks, entrant.Sex,
                                            entrant.OppositeSexPicture);
    if (type == DiscrepancyType::IdCardPicture &&
        Carries(entrant.DiscrepancyType, set.idCard != nullptr, "ID-card picture"))
        IdCardPictureDiscrepancy().Change(*set.idCard, entrant.AppearanceGroup, looks);
    if (type == DiscrepancyType::Sex && Carries(entrant.DiscrepancyType, set.passport != nullptr, "sex"))
        SexDiscrepacy().Change(*set.passport);
    // Height is written on the ID card of an internal citizen and on the identity supplement of
    // everyone else. Both papers received the entrant's own height when they were made, so the
    // change here is what sets paper and person apart.
    if (type == DiscrepancyType::Height) {
        if (citizen == CitizenType::InternalCitizen) {
            if (Carries(entrant.DiscrepancyType, set.idCard != nullptr, "ID-card height"))
                HeightDiscrepacyInIdCard().Change(*set.idCard);
        } else if (Carries(entrant.DiscrepancyType, set.identitySupplement != nullptr,
                           "identity-supplement height")) {
            HeightDiscrepacyInIdentity().Change(*set.identitySupplement);
        }
    }
    return alias;
}

// Takes out the paper that a missing-paper discrepancy names. Resetting a slot that is already
// empty does nothing, so it does not matter whether the day required that paper.
void RemoveMissingPaper(PaperSet& set, DiscrepancyType type) {
    switch (type) {
        case DiscrepancyType::NoPassport:
            set.passport.reset();
            break;
        case DiscrepancyType::NoIdCard:
            set.idCard.reset();
            break;
        case DiscrepancyType::NoEntryTicket:
            set.entryTicket.reset();
            break;
        case DiscrepancyType::NoEntryPermit:
            set.entryPermit.reset();
            break;
        case DiscrepancyType::NoIdentitySupplement:
            set.identitySupplement.reset();
            break;
        case DiscrepancyType::NoVaccineCard:
            set.vaccineCard.reset();
            break;
        case DiscrepancyType::NoShippingBill:
            set.shippingBill.reset();
            break;
        case DiscrepancyType::NoShipEntryPermit:
            set.shipEntryPermit.reset();
            break;
        case DiscrepancyType::NoVesselSafetyCertificate:
            set.vesselSafety.reset();
            break;
        case DiscrepancyType::NoWorkPass:
            // Without his work pass he still says he comes to work.
            set.workPass.reset();
            // He may not carry an entry permit that day, so the slot is tested before it is
            // written to.
            if (set.entryPermit) set.entryPermit->Purpose = PurposeType::Work;
            break;
        // Discrepancies that do not name a missing paper leave the set as it is. NoDocument is not
        // expected here, as GenerateDocuments returns before building a set for it.
        default:
            break;
    }
}

}  // namespace

// The caller owns the returned papers. _alias is overwritten by every call and _code by every
// passport made for a full set, so whoever needs the alias must read it before the next entrant is
// processed.
DocumentGenerator::DocumentList DocumentGenerator::GenerateDocuments(
    Entrant& entrant, Date currentDate, const LookTemplateGroups& appearanceGroupTemplates,
    const std::vector<RequiredDocumentsInDay::DocConstrain>& requiredDocuments,
    std::shared_ptr<const FaceInfoSaveData> ysFaceInfo) {
    DocumentList documents;
    // The fingerprint record knows this entrant's alias only; whatever the last entrant left goes first, so
    // no paper set (a substitute passport, no papers at all) keeps it.
    _alias.clear();
    const CodeGenerator* codes = _codeGenerator.Get();
    // Both substitute papers are withheld under the Passport kind. Listing FakePassport or
    // SoldierTempVisa in the entrant's GivenLaterDocs has no effect here.
    const bool passportLater = IsGivenLater(entrant, DocumentType::Passport);
    // The three early returns have an order of precedence: a fake passport comes before a
    // soldier's visa, and the visa before NoDocument. A war soldier whose discrepancy is
    // NoDocument therefore still gets his visa. None of the three plants anything, so the
    // entrant's record stays unchanged and _alias stays empty.
    if (entrant.DiscrepancyType == DiscrepancyType::FakePassport) {
        documents.push_back(GenerateFakePassport(
            entrant.Name, entrant.Sex, entrant.StateName, entrant.CountryName, entrant.BirthDate,
            entrant.HasCustomApearance, static_cast<int>(entrant.AppearanceGroup), entrant.AppearanceId,
            currentDate, codes, passportLater));
        return documents;
    }
    if (entrant.IsWarSoldier) {
        documents.push_back(GenerateSoldierTempVisa(
            entrant.Name, entrant.Sex, entrant.StateName, entrant.CountryName, entrant.BirthDate,
            entrant.HasCustomApearance, static_cast<int>(entrant.AppearanceGroup), entrant.AppearanceId,
            currentDate, codes, passportLater));
        return documents;
    }
    if (entrant.DiscrepancyType == DiscrepancyType::NoDocument) return documents;

    const auto& required = requiredDocuments;
    // Asks the day's list and the entrant's record at the moment of the call, not once at the
    // start. The entry permit step below can change his purpose, so kinds asked about after it are
    // judged on the changed record.
    auto wanted = [&](DocumentType kind) {
        return RequiredDocumentsInDay::IsRequiredAndAllowed(required, kind, entrant);
    };
    auto later = [&](DocumentType kind) { return IsGivenLater(entrant, kind); };
    PaperSet set;

    if (wanted(DocumentType::Passport)) {
        if (auto* g = Generator(_passportGenerator, *this, "passport")) {
            set.passport = g->Generate(entrant, entrant.DiscrepancyType, entrant.Name, entrant.Sex,
                                       entrant.StateName, entrant.CountryName, entrant.BirthDate, entrant.Age,
                                       entrant.HasCustomApearance, static_cast<int>(entrant.AppearanceGroup),
                                       entrant.AppearanceId, currentDate, codes, passportLater, ysFaceInfo);
            // Has to be stored before the entry permit, diplomatic authorization and vaccine card
            // are made, because they read _code. Moving this block below them would give them the
            // code of an earlier passport.
            _code = set.passport->Code;
        }
    }
    if (wanted(DocumentType::IdCard)) {
        // The ID card has no generator of its own. Its fields are copied straight from the
        // entrant, so it matches him until something is planted on it.
        set.idCard = std::make_unique<IDCard>();
        set.idCard->GivenLater = later(DocumentType::IdCard);
        set.idCard->Name = entrant.Name;
        set.idCard->BirthDate = entrant.BirthDate;
        set.idCard->Height = entrant.Height;
        set.idCard->Weight = entrant.Weight;
        set.idCard->IsCustomEntrant = entrant.HasCustomApearance;
        set.idCard->DiscrepancyType = entrant.DiscrepancyType;
        set.idCard->AppearanceGroup = static_cast<int>(entrant.AppearanceGroup);
        set.idCard->AppearanceId = entrant.AppearanceId;
        // The passport and the ID card get the same face data through a shared pointer to const,
        // so neither can alter it for the other.
        set.idCard->YSFaceInfo = ysFaceInfo;
    }
    if (wanted(DocumentType::EntryTicket)) {
        set.entryTicket = std::make_unique<EntryTicket>();
        set.entryTicket->GivenLater = later(DocumentType::EntryTicket);
        // The ticket is dated for today alone. An ExpiredEntryTicket discrepancy is applied to it
        // later, during planting.
        set.entryTicket->ValidOnDate = currentDate;
    }
    if (wanted(DocumentType::EntryPermit)) {
        if (auto* g = Generator(_entryPermitGenerator, *this, "entry permit")) {
            set.entryPermit =
                g->Generate(entrant, entrant.Name, _code, currentDate, later(DocumentType::EntryPermit),
                            entrant.Purpose, entrant.TraveledCountries);
            // His work pass must agree with his permit.
            if (entrant.TrivialDiscrepancyTypes == TrivialDiscrepancyType::NameInWorkPassAndPassport ||
                entrant.DiscrepancyType == DiscrepancyType::ExpiredWorkPass) {
                // The permit was generated from the earlier purpose, so both it and the record
                // need the new value. Changing only one of them would leave the entrant and his
                // own permit in disagreement.
                entrant.Purpose = PurposeType::Work;
                set.entryPermit->Purpose = PurposeType::Work;
            }
        }
    }
    if (wanted(DocumentType::WorkPass)) {
        if (auto* g = Generator(_workPassGenerator, *this, "work pass"))
            set.workPass = g->Generate(entrant, entrant.Name, currentDate, later(DocumentType::WorkPass),
                                       entrant.WorkField);
    }
    if (wanted(DocumentType::IdentitySupplement)) {
        if (auto* g = Generator(_identitySupplementGenerator, *this, "identity supplement"))
            set.identitySupplement = g->Generate(entrant, entrant.Weight, entrant.Height, currentDate,
                                                 later(DocumentType::IdentitySupplement));
    }
    // Being on the day's list is not enough for this paper: an entrant of another citizen type
    // does not get one even when the list and its conditions would allow it.
    if (wanted(DocumentType::DiplomaticAuthorization) &&
        entrant.CitizenType == CitizenType::ForeignDiplomat) {
        if (auto* g = Generator(_diplomaticAuthorizationGenerator, *this, "diplomatic authorization"))
            set.diplomaticAuthorization = g->Generate(entrant.Name, _code, entrant.CountryName,
                                                      later(DocumentType::DiplomaticAuthorization));
    }
    if (wanted(DocumentType::VaccineCard)) {
        set.vaccineCard = std::make_unique<VaccineCard>();
        set.vaccineCard->GivenLater = later(DocumentType::VaccineCard);
        // The same order of choices as in DocumentExpiry::WorkOut: planted as expired, then the
        // entrant's own date, then a random one. It is written out here because the random range
        // ends in the middle of next month instead of on a 1 January. The date check stands last,
        // so its warning appears only when both switches are on.
        if (entrant.DiscrepancyType == DiscrepancyType::ExpiredVaccineCard)
            set.vaccineCard->ExpirationDate = Date();  // its maker dates it below
        else if (entrant.HasAnySpecificExpirationDates && entrant.VaccineCardHasSpecificExpirationDate &&
                 DocumentExpiry::IsUsableSpecificDate(entrant.VaccineCardExpirationDate, currentDate))
            set.vaccineCard->ExpirationDate = entrant.VaccineCardExpirationDate;
        else
            set.vaccineCard->ExpirationDate = RandomVaccineExpiry(currentDate);
        set.vaccineCard->Name = entrant.Name;
        set.vaccineCard->Code = _code;
        set.vaccineCard->VaccineType = entrant.VaccineType;
    }
    if (wanted(DocumentType::ShippingBill)) {
        if (auto* g = Generator(_shippingBillGenerator, *this, "shipping bill"))
            set.shippingBill = g->Generate(entrant, currentDate, later(DocumentType::ShippingBill));
    }
    // Does in separate steps what wanted does in one, so that the log can show whether the paper
    // was missing from the day's list or its conditions failed. The conditions are looked at only
    // when an entry was found.
    const auto* shipPermitEntry = RequiredDocumentsInDay::FindEntry(required, DocumentType::ShipEntryPermit);
    Log::Info("requiredShipEntryPermit: {}", shipPermitEntry ? "True" : "False");
    if (shipPermitEntry) {
        const bool holds = RequiredDocumentsInDay::ConditionsHold(*shipPermitEntry, entrant);
        Log::Info("requiredShipEntryPermitConditionsIsTrue: {}", holds ? "True" : "False");
        if (holds) {
            if (auto* g = Generator(_shipEntryPermitGenerator, *this, "ship entry permit"))
                set.shipEntryPermit = g->Generate(entrant, currentDate, later(DocumentType::ShipEntryPermit));
        }
    }
    if (wanted(DocumentType::VesselSafetyCertificate)) {
        if (auto* g = Generator(_vesselSafetyGenerator, *this, "vessel safety certificate"))
            set.vesselSafety =
                g->Generate(entrant, currentDate, later(DocumentType::VesselSafetyCertificate));
    }

    // The entrant goes in by reference because planting may clear a discrepancy that has no paper
    // to sit on. His record must be read again afterwards, not from a value saved earlier.
    _alias = PlantDiscrepancies(set, entrant, currentDate, appearanceGroupTemplates, codes);
    // A discrepancy that could not be planted is gone from the record: the papers that name it follow.
    if (set.passport) set.passport->DiscrepancyType = entrant.DiscrepancyType;
    if (set.idCard) set.idCard->DiscrepancyType = entrant.DiscrepancyType;
    // Comes after planting and after all copying of codes. With NoPassport, for example, the
    // passport is made, lends its code to the entry permit and is dropped only now, so the permit
    // still shows a code from this visit.
    RemoveMissingPaper(set, entrant.DiscrepancyType);
    // The set is empty from here on; the papers now belong to the list.
    documents = set.TakeInOrder();
    Log::Info("documents.Count: {}", documents.size());
    return documents;
}

// Only picks the paper type for the shared helper. The new code goes into the paper alone: _code
// and _alias are not touched.
std::unique_ptr<FakePassport> DocumentGenerator::GenerateFakePassport(
    const std::string& name, Sex sex, const std::string& stateName, const std::string& countryName,
    Date birthDate, bool isCustomEntrant, int appearanceGroup, int appearanceId, Date currentDate,
    const CodeGenerator* codeGenerator, bool givenLater) {
    return MakeSubstitutePassport<FakePassport>(name, sex, stateName, countryName, birthDate, isCustomEntrant,
                                                appearanceGroup, appearanceId, currentDate, codeGenerator,
                                                givenLater);
}

// Filled exactly like the fake passport, so a change to the shared helper affects both papers.
std::unique_ptr<SoldierTempVisa> DocumentGenerator::GenerateSoldierTempVisa(
    const std::string& name, Sex sex, const std::string& stateName, const std::string& countryName,
    Date birthDate, bool isCustomEntrant, int appearanceGroup, int appearanceId, Date currentDate,
    const CodeGenerator* codeGenerator, bool givenLater) {
    return MakeSubstitutePassport<SoldierTempVisa>(name, sex, stateName, countryName, birthDate,
                                                   isCustomEntrant, appearanceGroup, appearanceId,
                                                   currentDate, codeGenerator, givenLater);
}

// The fields are assigned one by one, so a field added to the class has to be added here too. The
// working values come along as well: this generator's last code and alias are replaced by those of
// the other.
void DocumentGenerator::ResetToRandomData(const DocumentGenerator& other) {
    _codeGenerator = other._codeGenerator;
    _passportGenerator = other._passportGenerator;
    _entryPermitGenerator = other._entryPermitGenerator;
    _diplomaticAuthorizationGenerator = other._diplomaticAuthorizationGenerator;
    _workPassGenerator = other._workPassGenerator;
    _identitySupplementGenerator = other._identitySupplementGenerator;
    _shippingBillGenerator = other._shippingBillGenerator;
    _shipEntryPermitGenerator = other._shipEntryPermitGenerator;
    _vesselSafetyGenerator = other._vesselSafetyGenerator;
    _code = other._code;
    _alias = other._alias;
}

}  // namespace vk
