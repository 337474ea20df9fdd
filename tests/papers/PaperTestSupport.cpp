/*
 * Builds the inputs of the paper tests and judges the papers a generator hands out. PaperAssets
 * owns the generators and conditions, wires them together by raw pointer and fills the day tables
 * of each mode, which AllModes then copies out. For one entrant, CarriedKinds works out from a
 * day's entries what he should hold, FindDisagreements turns each deviation in the real papers
 * into a short label, and ExpectedDisagreements lists the label sets his planted fault permits.
 * Matches compares the two by exact equality, so the label spellings are a contract between
 * checker and expectation.
 */
#include "papers/PaperTestSupport.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/Random.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/FakePassport.h"
#include "papers/IDCard.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"
#include "papers/ShipEntryPermit.h"
#include "papers/ShippingBill.h"
#include "papers/SoldierTempVisa.h"
#include "papers/VaccineCard.h"
#include "papers/VesselSafety.h"
#include "papers/WorkPass.h"

namespace vk::test {
namespace {

const std::vector<std::string> kMale = {"Arman", "Bodo", "Cyrus", "Dario", "Emil", "Faris"};
const std::vector<std::string> kFemale = {"Ana", "Bela", "Cora", "Dina", "Elif", "Fara"};
const std::vector<std::string> kLast = {"Orlan", "Petrov", "Qadim", "Rostam", "Sava", "Toma", "Ulas"};

// The list must not be empty, and the index stays in range because Range is taken to exclude its
// upper bound, which is the size itself.
template <typename T>
const T& Pick(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Random::Range(0, static_cast<int>(v.size())))];
}

using DocConstrain = RequiredDocumentsInDay::DocConstrain;
using DocList = RequiredDocumentsInDay::DocList;

// Leaving the conditions out makes the entry apply to everyone, since CarriedKinds starts from
// true and can only be turned down by a condition. The pointers come from objects held by
// PaperAssets, so an entry built with conditions must not be used after its PaperAssets is gone.
DocConstrain Entry(DocumentType doc, std::vector<BaseCondition*> conditions = {}) {
    DocConstrain e;
    e.Doc = doc;
    for (auto* c : conditions) e.Conditions.emplace_back(c);
    return e;
}

// The position in the outer vector becomes the day index, counted from 0, so inserting a list in
// the middle shifts all later days.
std::vector<DocList> Days(std::vector<std::vector<DocConstrain>> days) {
    std::vector<DocList> lists;
    for (std::size_t i = 0; i < days.size(); ++i) lists.push_back({static_cast<int>(i), std::move(days[i])});
    return lists;
}

// CarriedKinds and EveryPaper walk this array. A kind left out of it is never counted as carried,
// and a paper of that kind would then be reported as extra.
const DocumentType kAllKinds[] = {
    DocumentType::Passport,
    DocumentType::IdCard,
    DocumentType::EntryTicket,
    DocumentType::EntryPermit,
    DocumentType::WorkPass,
    DocumentType::IdentitySupplement,
    DocumentType::DiplomaticAuthorization,
    DocumentType::VaccineCard,
    DocumentType::ShippingBill,
    DocumentType::ShipEntryPermit,
    DocumentType::VesselSafetyCertificate,
};

// The fixed list order of the paper set.
int OrderOf(DocumentType kind) {
    // This sequence is deliberately separate from kAllKinds: the vaccine card is fifth here but
    // eighth there. The order check in FindDisagreements depends on this one.
    const DocumentType order[] = {DocumentType::Passport,
                                  DocumentType::IdCard,
                                  DocumentType::EntryTicket,
                                  DocumentType::EntryPermit,
                                  DocumentType::VaccineCard,
                                  DocumentType::DiplomaticAuthorization,
                                  DocumentType::IdentitySupplement,
                                  DocumentType::WorkPass,
                                  DocumentType::ShippingBill,
                                  DocumentType::ShipEntryPermit,
                                  DocumentType::VesselSafetyCertificate};
    // The bound repeats the length of the array above, so both change together when a kind is
    // added.
    for (int i = 0; i < 11; ++i)
        if (order[i] == kind) return i;
    // An unlisted kind sorts behind all the listed ones. A second unlisted paper would also get 99
    // and be reported as out of order, because the order must strictly rise.
    return 99;
}

// Labels carry the numeric enum value, so a missing entry permit reads "missing:8".
// ExpectedDisagreements spells these numbers out by hand and has to follow if the enum values
// change.
std::string Kind(DocumentType t) {
    return std::to_string(static_cast<int>(t));
}

bool Has(const std::set<DocumentType>& s, DocumentType t) {
    return s.count(t) != 0;
}

// Validity is tested first so that a broken date gets its own label and is never compared. The
// expiry day itself still counts as good: with today at 1 March 2021, 1 March passes and 28
// February is expired.
void CheckExpiry(std::set<std::string>& out, Date expiry, Date today, const char* paper) {
    if (!expiry.IsValid())
        out.insert(std::string("invalid-date:") + paper);
    else if (expiry < today)
        out.insert(std::string("expired:") + paper);
}

// A wrong picture must show another generated look that exists.
void CheckPicture(std::set<std::string>& out, const Entrant& e, bool isCustom, int group, int id,
                  const LookTemplateGroups& looks, const char* paper, bool passport) {
    // Custom flag, group and id must all agree for the picture to count as his own.
    if (isCustom == e.HasCustomApearance && group == static_cast<int>(e.AppearanceGroup) &&
        id == e.AppearanceId)
        return;
    out.insert(std::string("picture:") + paper);
    // A planted wrong picture has to come from a different group, with an id inside that group's
    // count. With a count of 4 the ids 0 to 3 pass. Another id within his own group is still a bad
    // picture, because it could look too much like him to be a clear fault.
    bool ok = !isCustom && id >= 0 && id < looks.Count(group) && group != static_cast<int>(e.AppearanceGroup);
    // When the entrant is flagged for an opposite-sex picture, a man's passport must show a female
    // group and a woman's a male one. ID card pictures are not held to this.
    if (passport && e.OppositeSexPicture)
        ok = ok && IsFemaleGroup(static_cast<EntrantAppearanceGroup>(group)) == (e.Sex == Sex::Male);
    // The "bad-" labels never appear in ExpectedDisagreements, so a badly made fault fails the
    // match even where a fault of that kind was planted.
    if (!ok) out.insert(std::string("bad-picture:") + paper);
}

// A planted height is off by 10 to 14 in either direction. For a real height of 175 the paper may
// read 161 to 165 or 185 to 189; anything else that differs adds the bad label.
void CheckHeight(std::set<std::string>& out, int paper, int real, const char* what) {
    if (paper == real) return;
    out.insert(std::string("height:") + what);
    const int d = std::abs(paper - real);
    if (d < 10 || d > 14) out.insert(std::string("bad-height:") + what);
}

// Unlike height, the direction matters: the paper must understate the weight by 3 to 6. For a real
// weight of 80 it may read 74 to 77, while 84 gives a difference of -4 and is bad.
void CheckWeight(std::set<std::string>& out, int paper, int real, const char* what) {
    if (paper == real) return;
    out.insert(std::string("weight:") + what);
    const int d = real - paper;
    if (d < 3 || d > 6) out.insert(std::string("bad-weight:") + what);
}

// The comparison is with the entrant and not with another paper, so a name mismatch between two
// papers is pinned on the one that is wrong.
void CheckName(std::set<std::string>& out, const std::string& paper, const Entrant& e, const char* what) {
    if (paper != e.Name) out.insert(std::string("name:") + what);
}

// Handles the cases where a single paper of type T replaces the whole set. Its fields must all
// repeat the entrant's own, picture included.
template <typename T>
void CheckSubstitute(std::set<std::string>& out, const DocumentGenerator::DocumentList& papers,
                     const Entrant& e, Date today, const char* what) {
    // A wrong count or a wrong type both leave the pointer null and end the check with one "set"
    // label, as there is nothing further to compare.
    const T* p = papers.size() == 1 ? dynamic_cast<const T*>(papers[0].get()) : nullptr;
    if (!p) {
        out.insert(std::string("set:") + what);
        return;
    }
    // The code is tested for length alone: 11 characters is the size of the form "00000-00000". It
    // is not compared with the passport code.
    if (p->Name != e.Name || p->Sex != e.Sex || p->StateName != e.StateName ||
        p->CountryName != e.CountryName || p->BirthDate != e.BirthDate ||
        p->IsCustomEntrant != e.HasCustomApearance ||
        p->AppearanceGroup != static_cast<int>(e.AppearanceGroup) || p->AppearanceId != e.AppearanceId ||
        p->Code.size() != 11)
        out.insert(std::string("fields:") + what);
    CheckExpiry(out, p->ExpirationDate, today, what);
}

}  // namespace

// The order matters to the callers: the first name is the home country and the rest are foreign.
// Stories without a case of their own, Ristova and Casual among them, share the default list.
TestCountryList CountriesOf(MainStoryName story) {
    switch (story) {
        case MainStoryName::TessuqeVirus:
            return {{"Jorboma", "Talis", "Dosavor", "Yerova", "Nasut", "Chavi"}};
        case MainStoryName::StraitofKelvora:
            return {{"Iran", "SoudiArabia", "China", "UnitedStates", "Oman", "India"}};
        default:
            return {{"Alanan", "Artaguana", "Bost", "Denber", "Ezireta", "Partakna"}};
    }
}

// The country is ignored, so names do not depend on it. Each sex has 6 first names and 7 last
// names, giving 42 combinations, and two entrants can share a name.
std::string TestCountrySource::GetRandomName(Sex sex, const std::string&) {
    return Pick(sex == Sex::Female ? kFemale : kMale) + " " + Pick(kLast);
}

// Skips the home country at the front, which requires a list with at least one name.
std::vector<std::string> TestCountrySource::GetForeignCountryNames() {
    return {_list.Names.begin() + 1, _list.Names.end()};
}

// The initializer list creates all the objects before the body runs, so the body can link them and
// fill the tables in one pass.
PaperAssets::PaperAssets()
    : codes(std::make_unique<CodeGenerator>()),
      passport(std::make_unique<PassportGenerator>()),
      entryPermit(std::make_unique<EntryPermitGenerator>()),
      diplomatic(std::make_unique<DiplomaticAuthorizationGenerator>()),
      workPass(std::make_unique<WorkPassGenerator>()),
      identity(std::make_unique<IdentitySupplementGenerator>()),
      shippingBill(std::make_unique<ShippingBillGenerator>()),
      shipEntryPermit(std::make_unique<ShipEntryPermitGenerator>()),
      vesselSafety(std::make_unique<VesselSafetyGenerator>()),
      generator(std::make_unique<DocumentGenerator>()),
      alwaysTrue(std::make_unique<AlwaysTrueCondition>()),
      alananCitizens(std::make_unique<ReqDocCountriesCondition>()),
      ristovaForeigners(std::make_unique<ReqDocCountriesCondition>()),
      jorbomaCitizens(std::make_unique<ReqDocCountriesCondition>()),
      virusForeigners(std::make_unique<ReqDocCountriesCondition>()),
      purposeIsWork(std::make_unique<ReqDocEntryPermitPurposeIsWorkCondition>()),
      dangerousCargo(std::make_unique<ReqDocCargoCondition>()),
      required(std::make_unique<RequiredDocumentsInDay>()) {
    passport->_hasRandomCode = true;
    passport->_defaultCode = "00000-00000";
    entryPermit->_hasRandomDuration = true;
    entryPermit->_defaultDurationInDays = 30;
    diplomatic->_hasRandomCountries = true;
    // The document generator receives plain pointers while ownership stays with the unique_ptr
    // members. Replacing one of those members later would leave the generator with a stale pointer
    // unless it is linked again.
    generator->_codeGenerator = codes.get();
    generator->_passportGenerator = passport.get();
    generator->_entryPermitGenerator = entryPermit.get();
    generator->_diplomaticAuthorizationGenerator = diplomatic.get();
    generator->_workPassGenerator = workPass.get();
    generator->_identitySupplementGenerator = identity.get();
    generator->_shippingBillGenerator = shippingBill.get();
    generator->_shipEntryPermitGenerator = shipEntryPermit.get();
    generator->_vesselSafetyGenerator = vesselSafety.get();

    // Sets a condition to one side of a story's country list. For Ristova, home gives Alanan alone
    // and the other choice gives Artaguana to Partakna, so the two conditions never name the same
    // country.
    auto countries = [](ReqDocCountriesCondition& c, MainStoryName story, bool home) {
        auto names = CountriesOf(story).Names;
        c._allCountriesRequiresThisDoc = false;
        c._mainStoryName = story;
        if (home)
            c._countriesRequireThisDoc = {names.front()};
        else
            c._countriesRequireThisDoc.assign(names.begin() + 1, names.end());
    };
    countries(*alananCitizens, MainStoryName::Ristova, true);
    countries(*ristovaForeigners, MainStoryName::Ristova, false);
    countries(*jorbomaCitizens, MainStoryName::TessuqeVirus, true);
    countries(*virusForeigners, MainStoryName::TessuqeVirus, false);
    // The Food cargo that MakeEntrant loads is not in this list, so a test that needs a vessel
    // safety certificate under this condition has to change the cargo.
    dangerousCargo->_cargoCats = {ECargoCat::Military, ECargoCat::Chemicals, ECargoCat::Radioactive};
    required->_alwaysTrueCondition = alwaysTrue.get();

    // The tables of resources/data/booth/required/RequiredDocumentsInDay.json.
    using D = DocumentType;
    // Entries are copied into many days below, but the copies keep pointing to the same condition
    // objects.
    const auto p = Entry(D::Passport);
    const auto id = Entry(D::IdCard, {alananCitizens.get()});
    const auto permit = Entry(D::EntryPermit, {ristovaForeigners.get()});
    const auto work = Entry(D::WorkPass, {purposeIsWork.get()});
    const auto ticket = Entry(D::EntryTicket);
    const auto supplement = Entry(D::IdentitySupplement, {ristovaForeigners.get()});
    // It has no condition because CarriedKinds itself restricts this paper to foreign diplomats.
    const auto diplomat = Entry(D::DiplomaticAuthorization);
    const std::vector<DocConstrain> full = {p, id, permit, work, ticket, supplement, diplomat};
    // Ten days, indexes 0 to 9. One paper is added per day until the seventh, index 6, when the
    // diplomatic authorization completes the set.
    required->_casualRequiredDocuments = Days({{p},
                                               {p, id},
                                               {p, id, permit},
                                               {p, id, permit, work},
                                               {p, id, permit, work, ticket},
                                               {p, id, permit, work, ticket, supplement},
                                               full,
                                               full,
                                               full,
                                               full});
    // Endless mode has a single list, at index 0, holding the complete set.
    required->_endlessRequiredDocuments = Days({full});
    // The main story never asks for a diplomatic authorization, so that kind is absent here and
    // from the supplemented list made from it.
    const std::vector<DocConstrain> ristovaFull = {p, id, permit, ticket, work};
    std::vector<DocConstrain> ristovaSupplemented = ristovaFull;
    ristovaSupplemented.push_back(Entry(D::IdentitySupplement, {ristovaForeigners.get()}));
    // From its seventh day to the war on its twenty-ninth the main story asks for the same papers.
    std::vector<std::vector<DocConstrain>> ristovaDays = {
        {p}, {p, id}, {p, id, permit}, {p, id, permit, ticket}, ristovaFull, ristovaFull};
    // Six lists are written out above, and the resize pads indexes 6 to 28 with the supplemented
    // list. The number of lists written out therefore decides on which day the supplement starts.
    ristovaDays.resize(29, ristovaSupplemented);
    const auto vaccine = Entry(D::VaccineCard);
    // The virus story has its own country list, so its entries need conditions built on Jorboma
    // and its neighbours instead of reusing the Ristova ones.
    const auto virusId = Entry(D::IdCard, {jorbomaCitizens.get()});
    const auto virusPermit = Entry(D::EntryPermit, {virusForeigners.get()});
    const auto virusSupplement = Entry(D::IdentitySupplement, {virusForeigners.get()});
    // The virus chapter asks from its fourth day to its last what it asks on the fourth.
    const std::vector<DocConstrain> virusFull = {p, virusId, virusPermit, vaccine, virusSupplement};
    const auto bill = Entry(D::ShippingBill);
    const auto shipPermit = Entry(D::ShipEntryPermit);
    // The one ship paper that depends on the entrant: the bill and the ship permit are asked of
    // everyone on their days, this one by cargo category.
    const auto safety = Entry(D::VesselSafetyCertificate, {dangerousCargo.get()});
    required->_storyRequiredDocuments = {
        // The main story adds a paper every day up to its fifth, and the identity supplement of foreigners
        // from its seventh.
        {MainStoryName::Ristova, Days(ristovaDays)},
        {MainStoryName::TessuqeVirus, Days({{p, vaccine},
                                            {p, virusId, vaccine},
                                            {p, virusId, virusPermit, vaccine},
                                            virusFull,
                                            virusFull,
                                            virusFull,
                                            virusFull,
                                            virusFull,
                                            virusFull,
                                            virusFull})},
        {MainStoryName::StraitofKelvora,
         // From day index 2 to the last war every day asks for the same papers.
         Days({{bill, p},
               {bill, p, shipPermit},
               {bill, p, shipPermit, safety},
               {bill, p, shipPermit, safety},
               {bill, p, shipPermit, safety},
               {bill, p, shipPermit, safety},
               {bill, p, shipPermit, safety},
               {bill, p, shipPermit, safety}})},
    };
}

// With no conditions attached, CarriedKinds yields all 11 kinds for a foreign diplomat and 10 for
// anybody else.
Entries EveryPaper() {
    Entries e;
    for (auto kind : kAllKinds) e.push_back(Entry(kind));
    return e;
}

// Fixed values keep the tests repeatable, and a test overrides what it needs. The ship fields are
// filled for every citizen type so that ship papers can be checked for any entrant. Fields not set
// here keep the defaults of Entrant.
Entrant MakeEntrant(CitizenType citizen, const std::string& country) {
    Entrant e;
    e.CitizenType = citizen;
    e.CountryName = country;
    e.StateName = "ESPAD";
    e.Sex = Sex::Male;
    e.Purpose = PurposeType::Visit;
    e.WorkField = WorkField::None;
    e.TraveledCountries = {"Bost"};
    e.VaccineType = VaccineType::LOP;
    e.Name = "Arman Orlan";
    e.Height = 175;
    e.Weight = 80;
    e.BirthDate = Date(1980, 5, 17);
    // Age is set by hand and not worked out from the birth date, so a test that changes one should
    // consider the other.
    e.Age = 40;
    e.AppearanceGroup = EntrantAppearanceGroup::YoungNormalMale;
    e.AppearanceId = 2;
    e.HasRandomDiscrepancyExpirationDatess = true;
    e.TrivialDiscrepancyTypes = TrivialDiscrepancyType::None;
    e.CustumThing = XRayCustumThing::None;
    e.EntrantListType = EntrantListType::None;
    e.CustomEntrantType = CustomApearnceType::None;
    e.ShipCode = "KV-204";
    e.ShipCountrySource = "China";
    e.ShipCountryDestination = "Iran";
    e.ShipCargoes = {{ECargoCat::Food, "cargo/food/rice", 12}};
    return e;
}

std::vector<PaperMode> AllModes(PaperAssets& a) {
    // Loading a story changes the shared table object, so the lambda returns a copy of the list
    // before the next load replaces it. After AllModes the object is left with the StraitofKelvora
    // tables loaded.
    auto story = [&](MainStoryName s) {
        a.required->LoadMainStoryRequiredDocuments(s);
        return a.required->RequiredDocuments;
    };
    // Casual and Endless share a story value and are told apart by the casual flag and their
    // tables.
    return {
        {"Casual", MainStoryName::Casual, true, a.required->CasualRequiredDocuments()},
        {"Endless", MainStoryName::Casual, false, a.required->EendlessRequiredDocuments()},
        {"Ristova", MainStoryName::Ristova, false, story(MainStoryName::Ristova)},
        {"TessuqeVirus", MainStoryName::TessuqeVirus, false, story(MainStoryName::TessuqeVirus)},
        {"StraitofKelvora", MainStoryName::StraitofKelvora, false, story(MainStoryName::StraitofKelvora)}};
}

// Gives the kinds he should hold before a planted fault removes one. A removed paper therefore
// shows up as missing in FindDisagreements.
std::set<DocumentType> CarriedKinds(const Entries& entries, const Entrant& entrant) {
    std::set<DocumentType> carried;
    for (auto kind : kAllKinds) {
        // Applied before the entry is looked up, since neither the tables nor EveryPaper attach a
        // condition to this paper.
        if (kind == DocumentType::DiplomaticAuthorization &&
            entrant.CitizenType != CitizenType::ForeignDiplomat)
            continue;
        const auto* entry = RequiredDocumentsInDay::FindEntry(entries, kind);
        if (!entry) continue;
        bool holds = true;
        // All conditions must hold. The entrant is set before IsTrue is asked and cleared straight
        // afterwards, because the condition objects are shared between tables and must not keep a
        // pointer to an entrant that may be gone.
        for (const auto& c : entry->Conditions) {
            c->SetEntrant(&entrant);
            holds = holds && c->IsTrue();
            c->SetEntrant(nullptr);
        }
        if (holds) carried.insert(kind);
    }
    return carried;
}

// Collects labels instead of stopping at the first problem, so a planted fault with a side effect
// on another paper is seen. An empty result means that the papers agree.
std::set<std::string> FindDisagreements(const Entrant& e, const std::set<DocumentType>& carried,
                                        const DocumentGenerator::DocumentList& papers, Date today,
                                        const std::string& passportCode, const std::string& mainCountry,
                                        const LookTemplateGroups& looks) {
    std::set<std::string> out;
    // A fake passport or a soldier's visa stands in for the whole set, so these cases return
    // before the comparison with the carried kinds, which would otherwise report the ordinary
    // papers as missing.
    if (e.DiscrepancyType == DiscrepancyType::FakePassport) {
        CheckSubstitute<FakePassport>(out, papers, e, today, "fake");
        return out;
    }
    if (e.IsWarSoldier) {
        CheckSubstitute<SoldierTempVisa>(out, papers, e, today, "soldier");
        return out;
    }
    std::set<DocumentType> present;
    int lastOrder = -1;
    for (const auto& p : papers) {
        // Two passports in a row yield both a duplicate and an order label, as the position has to
        // rise strictly.
        if (!present.insert(p->Type).second) out.insert("duplicate:" + Kind(p->Type));
        if (OrderOf(p->Type) <= lastOrder) out.insert("order");
        lastOrder = OrderOf(p->Type);
        // The flag must agree in both directions: a paper held back without being listed is as
        // wrong as a listed one handed over at once.
        const bool later =
            std::find(e.GivenLaterDocs.begin(), e.GivenLaterDocs.end(), p->Type) != e.GivenLaterDocs.end();
        if (p->GivenLater != later) out.insert("given-later:" + Kind(p->Type));
    }
    // With the NoDocument fault an empty set is the right answer, so nothing is reported missing
    // and the loop below treats whatever is present as extra.
    if (e.DiscrepancyType != DiscrepancyType::NoDocument) {
        for (auto k : carried)
            if (!Has(present, k)) out.insert("missing:" + Kind(k));
    }
    for (auto k : present)
        if (e.DiscrepancyType == DiscrepancyType::NoDocument || !Has(carried, k))
            out.insert("extra:" + Kind(k));

    if (auto* p = Find<Passport>(papers)) {
        CheckName(out, p->Name, e, "passport");
        // Sex has a label of its own because it can be the planted fault, while the fields grouped
        // below are never allowed to differ.
        if (p->Sex != e.Sex) out.insert("sex");
        if (p->StateName != e.StateName || p->CountryName != e.CountryName || p->BirthDate != e.BirthDate ||
            p->Age != e.Age || p->DiscrepancyType != e.DiscrepancyType || p->YSFaceInfo != e.YSFaceInfo)
            out.insert("fields:passport");
        CheckExpiry(out, p->ExpirationDate, today, "passport");
        // The caller's code is the reference for all the papers that carry one, which shows which
        // of two papers holds a planted wrong code.
        if (p->Code != passportCode) out.insert("code:passport");
        CheckPicture(out, e, p->IsCustomEntrant, p->AppearanceGroup, p->AppearanceId, looks, "passport",
                     true);
    }
    if (auto* p = Find<IDCard>(papers)) {
        CheckName(out, p->Name, e, "idcard");
        if (p->BirthDate != e.BirthDate || p->DiscrepancyType != e.DiscrepancyType)
            out.insert("fields:idcard");
        CheckHeight(out, p->Height, e.Height, "idcard");
        CheckWeight(out, p->Weight, e.Weight, "idcard");
        CheckPicture(out, e, p->IsCustomEntrant, p->AppearanceGroup, p->AppearanceId, looks, "idcard", false);
    }
    if (auto* p = Find<EntryTicket>(papers)) {
        // A ticket is good for today alone. A past date counts as expired, the fault that can be
        // planted, and a future date is a plain field error.
        if (!p->ValidOnDate.IsValid())
            out.insert("invalid-date:ticket");
        else if (p->ValidOnDate < today)
            out.insert("expired:ticket");
        else if (p->ValidOnDate != today)
            out.insert("fields:ticket");
    }
    if (auto* p = Find<EntryPermit>(papers)) {
        CheckName(out, p->Name, e, "entrypermit");
        if (p->Code != passportCode) out.insert("code:entrypermit");
        // An entrant without a purpose is expected to have a permit that reads Visit. A missing
        // work pass makes sense only for a worker, so that fault demands Work whatever the entrant
        // says.
        PurposeType purpose = e.Purpose == PurposeType::None ? PurposeType::Visit : e.Purpose;
        if (e.DiscrepancyType == DiscrepancyType::NoWorkPass) purpose = PurposeType::Work;
        if (p->Purpose != purpose) out.insert("purpose");
        // A work-pass fault turns him into a worker after his permit was made: an immigrant's permit then
        // reads Work and keeps its immigrant's duration.
        const bool madeAWorker =
            e.DiscrepancyType == DiscrepancyType::ExpiredWorkPass ||
            e.TrivialDiscrepancyTypes == TrivialDiscrepancyType::NameInWorkPassAndPassport;
        // A visitor's stay runs from 2 to 180 days, and 100000 is the value for immigration. Where
        // a fault made him a worker his earlier purpose can no longer be read from the entrant, so
        // either form is accepted.
        const bool visitorDuration = p->DurationInDays >= 2 && p->DurationInDays <= 180;
        const bool durationOk = e.Purpose == PurposeType::Immigration ? p->DurationInDays == 100000
                                : madeAWorker ? visitorDuration || p->DurationInDays == 100000
                                              : visitorDuration;
        if (!durationOk || p->TraveledCountries != e.TraveledCountries) out.insert("fields:entrypermit");
        CheckExpiry(out, p->ExpirationDate, today, "entrypermit");
    }
    if (auto* p = Find<WorkPass>(papers)) {
        CheckName(out, p->Name, e, "workpass");
        // A pass for an entrant without a work field is expected to read Student.
        if (p->Field != (e.WorkField == WorkField::None ? WorkField::Student : e.WorkField))
            out.insert("fields:workpass");
        CheckExpiry(out, p->ExpirationDate, today, "workpass");
    }
    if (auto* p = Find<DiplomaticAuthorization>(papers)) {
        CheckName(out, p->Name, e, "diplomatic");
        if (p->Code != passportCode) out.insert("code:diplomatic");
        const auto& list = p->CountryNameList;
        const std::set<std::string> unique(list.begin(), list.end());
        // The size is tested first so that the short circuit protects list[0] and list[1]. The
        // home country comes first, his own second, and up to two more may follow without repeats.
        if (list.size() < 2 || list.size() > 4 || unique.size() != list.size() || list[0] != mainCountry ||
            list[1] != e.CountryName)
            out.insert("fields:diplomatic");
    }
    if (auto* p = Find<IdentitySupplement>(papers)) {
        CheckHeight(out, p->Height, e.Height, "identity");
        CheckWeight(out, p->Weight, e.Weight, "identity");
        CheckExpiry(out, p->ExpirationDate, today, "identity");
    }
    if (auto* p = Find<VaccineCard>(papers)) {
        CheckName(out, p->Name, e, "vaccine");
        // A wrong code here goes under the field label, because the planted code fault sits on the
        // passport, the entry permit or the diplomatic authorization and never on this card.
        if (p->Code != passportCode || p->VaccineType != e.VaccineType) out.insert("fields:vaccine");
        CheckExpiry(out, p->ExpirationDate, today, "vaccine");
    }
    if (auto* p = Find<ShippingBill>(papers)) {
        // Cargo is compared by number of items, not by content.
        if (p->ShipCode != e.ShipCode || p->ShipCountrySource != e.ShipCountrySource ||
            p->ShipCountryDestination != e.ShipCountryDestination ||
            p->ShipCargoes.size() != e.ShipCargoes.size())
            out.insert("fields:shippingbill");
    }
    if (auto* p = Find<ShipEntryPermit>(papers)) {
        if (p->ShipCode != e.ShipCode || p->CountryName != e.CountryName)
            out.insert("fields:shipentrypermit");
    }
    if (auto* p = Find<VesselSafety>(papers)) {
        if (p->ShipCode != e.ShipCode || p->CountryName != e.CountryName) out.insert("fields:vesselsafety");
    }
    return out;
}

// Builds the expectation from the entrant's two fault fields alone, without looking at the papers.
// Each inner set is one complete acceptable result, and the outer list holds the alternatives.
std::vector<std::set<std::string>> ExpectedDisagreements(const Entrant& e) {
    using X = DiscrepancyType;
    const bool internal = e.CitizenType == CitizenType::InternalCitizen;
    // Starts with one empty set, which means no findings. Faults without a case, such as
    // NoDocument and FakePassport, keep it, since FindDisagreements has no label for them when
    // they are planted properly.
    std::vector<std::set<std::string>> main = {{}};
    switch (e.DiscrepancyType) {
        case X::NoPassport:
            main = {{"missing:1"}};
            break;
        case X::NoIdCard:
            main = {{"missing:2"}};
            break;
        case X::NoEntryTicket:
            main = {{"missing:4"}};
            break;
        case X::NoEntryPermit:
            main = {{"missing:8"}};
            break;
        case X::NoWorkPass:
            main = {{"missing:16"}};
            break;
        case X::NoIdentitySupplement:
            main = {{"missing:64"}};
            break;
        case X::NoVaccineCard:
            main = {{"missing:512"}};
            break;
        case X::NoShippingBill:
            main = {{"missing:1001"}};
            break;
        case X::NoShipEntryPermit:
            main = {{"missing:1002"}};
            break;
        case X::NoVesselSafetyCertificate:
            main = {{"missing:1003"}};
            break;
        case X::ExpiredPassport:
            main = {{"expired:passport"}};
            break;
        case X::ExpiredEntryPermit:
            main = {{"expired:entrypermit"}};
            break;
        case X::ExpiredEntryTicket:
            main = {{"expired:ticket"}};
            break;
        case X::ExpiredIdentitySupplement:
            main = {{"expired:identity"}};
            break;
        case X::ExpiredWorkPass:
            main = {{"expired:workpass"}};
            break;
        case X::ExpiredVaccineCard:
            main = {{"expired:vaccine"}};
            break;
        case X::PassportPicture:
            main = {{"picture:passport"}};
            break;
        case X::IdCardPicture:
            main = {{"picture:idcard"}};
            break;
        case X::Sex:
            main = {{"sex"}};
            break;
        case X::Height:
            // An internal citizen's measurements are expected on his ID card and anyone else's on
            // the identity supplement. The weight cases below follow the same split.
            main = {{internal ? "height:idcard" : "height:identity"}};
            break;
        case X::Code:
            // Either paper may hold the wrong code, but not both. The partner of the passport is
            // the diplomatic authorization for a diplomat and the entry permit for others.
            main = {{"code:passport"},
                    {e.CitizenType == CitizenType::ForeignDiplomat ? "code:diplomatic" : "code:entrypermit"}};
            break;
        default:
            break;
    }
    using T = TrivialDiscrepancyType;
    std::vector<std::set<std::string>> minor = {{}};
    switch (e.TrivialDiscrepancyTypes) {
        case T::Weight:
        case T::Weight_Has_Toy:
            minor = {{internal ? "weight:idcard" : "weight:identity"}};
            break;
        case T::NameInIdCardAndPassport:
            minor = {{"name:passport"}, {"name:idcard"}};
            break;
        case T::NameInWorkPassAndPassport:
            minor = {{"name:passport"}, {"name:workpass"}};
            break;
        case T::NameInDiplomaticAuthorizationAndPassport:
            minor = {{"name:passport"}, {"name:diplomatic"}};
            break;
        case T::NameInEntryPermitAndPassport:
            minor = {{"name:passport"}, {"name:entrypermit"}};
            break;
        default:
            break;
    }
    // Every main alternative is joined with every minor one. A foreigner with a code fault and a
    // name fault on the entry permit gets 2 x 2 = 4 sets, one being code:passport with
    // name:entrypermit. An empty list on either side would leave no alternatives at all, which is
    // why both start with an empty set inside.
    std::vector<std::set<std::string>> all;
    for (const auto& a : main)
        for (const auto& b : minor) {
            auto s = a;
            s.insert(b.begin(), b.end());
            all.push_back(s);
        }
    return all;
}

// The whole set must be equal to one alternative, so an extra finding fails just as a missing one
// does.
bool Matches(const std::set<std::string>& found, const std::vector<std::set<std::string>>& expected) {
    return std::find(expected.begin(), expected.end(), found) != expected.end();
}

// The set keeps its labels sorted, so equal findings print the same text. The size test skips the
// comma while s holds only the opening brace, and no findings give "{}".
std::string Describe(const std::set<std::string>& findings) {
    std::string s = "{";
    for (const auto& f : findings) s += (s.size() > 1 ? ", " : "") + f;
    return s + "}";
}

// Besides first and last days of months it includes a leap day, 29 February 2020, and a plain
// mid-month date, 15 June 2021, for contrast.
std::vector<Date> EdgeDates() {
    return {Date(2021, 1, 1),   Date(2021, 1, 2),   Date(2021, 1, 28),  Date(2021, 1, 31),
            Date(2021, 3, 1),   Date(2021, 3, 2),   Date(2021, 3, 31),  Date(2020, 2, 29),
            Date(2021, 2, 28),  Date(2021, 5, 31),  Date(2021, 7, 1),   Date(2021, 7, 30),
            Date(2021, 12, 1),  Date(2021, 12, 2),  Date(2021, 12, 28), Date(2021, 12, 29),
            Date(2021, 12, 30), Date(2021, 12, 31), Date(2021, 6, 15),  Date(2024, 10, 31)};
}

}  // namespace vk::test
