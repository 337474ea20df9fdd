// Candidate tables: which discrepancies an entrant may get, by citizenship, carried papers, tools and day.

#include <gtest/gtest.h>

#include <algorithm>

#include "papers/DiscrepancyCandidates.h"
#include "papers/Entrant.h"
#include "papers/ReqDocConditions.h"

namespace vk {
namespace {

using D = DiscrepancyType;
using P = DocumentType;
using T = TrivialDiscrepancyType;

// Runs the table builder on plain inputs, with no entrant or day rules involved. Each row fixes
// citizenship, papers, tools, day and story kind, and neighbouring rows vary these so that a
// difference in the result points to the rule behind it.
TEST(DiscrepancyCandidates, TablesFollowCitizenshipPapersToolsAndDay) {
    struct Case {
        const char* what;
        CitizenType citizen;
        std::vector<P> papers;
        bool fingerprint, xray;
        // Counted from zero, so the third day is 2.
        int day;
        bool playerStory;
        // Compared as a whole vector, so order counts as well as content, and a kind listed twice
        // would fail.
        std::vector<D> expected;
    };
    // In the built-in stories NoPassport is absent on days 0 and 1 and present from day 2 in these
    // rows, provided a passport is carried. Fingerprints add NameAndFingerprint; the scanner adds
    // WeightAndXRay for the internal citizen with an ID card, but nothing for the foreigner
    // holding the same card. Code appears where a passport is joined by an entry permit or a
    // diplomatic authorization.
    const Case cases[] = {
        {"foreigner, passport only, day 0",
         CitizenType::OtherForeign,
         {P::Passport},
         false,
         false,
         0,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex}},
        {"foreigner, passport only, third day, fingerprints",
         CitizenType::OtherForeign,
         {P::Passport},
         true,
         false,
         2,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex, D::NoPassport, D::NameAndFingerprint}},
        {"internal citizen with ID card and scanner",
         CitizenType::InternalCitizen,
         {P::Passport, P::IdCard},
         false,
         true,
         1,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex, D::NoIdCard, D::IdCardPicture, D::Height,
          D::WeightAndXRay}},
        {"foreigner with every foreign paper",
         CitizenType::OtherForeign,
         {P::Passport, P::EntryPermit, P::EntryTicket, P::IdentitySupplement, P::WorkPass},
         false,
         false,
         5,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex, D::NoPassport, D::NoEntryPermit, D::Code,
          D::ExpiredEntryPermit, D::NoEntryTicket, D::ExpiredEntryTicket, D::NoIdentitySupplement, D::Height,
          D::ExpiredIdentitySupplement, D::NoWorkPass, D::ExpiredWorkPass}},
        {"diplomat with his authorization",
         CitizenType::ForeignDiplomat,
         {P::Passport, P::DiplomaticAuthorization},
         false,
         false,
         0,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex, D::Code}},
        {"player story: NoPassport needs another paper, not the day",
         CitizenType::OtherForeign,
         {P::Passport, P::EntryTicket},
         false,
         false,
         0,
         true,
         {D::ExpiredPassport, D::PassportPicture, D::Sex, D::NoPassport, D::NoEntryTicket,
          D::ExpiredEntryTicket}},
        {"player story with the passport alone",
         CitizenType::OtherForeign,
         {P::Passport},
         false,
         false,
         9,
         true,
         {D::ExpiredPassport, D::PassportPicture, D::Sex}},
        // Without a passport nothing may name one; an entry permit alone has no code to compare.
        {"foreigner without passport",
         CitizenType::OtherForeign,
         {P::EntryPermit},
         false,
         false,
         4,
         false,
         {D::NoEntryPermit, D::ExpiredEntryPermit}},
        {"internal citizen's ID card on a foreigner's day",
         CitizenType::OtherForeign,
         {P::Passport, P::IdCard},
         false,
         true,
         0,
         false,
         {D::ExpiredPassport, D::PassportPicture, D::Sex}},
        {"no citizenship", CitizenType::None, {P::Passport}, true, true, 5, false, {}},
    };
    for (const auto& c : cases) {
        const auto got = DiscrepancyCandidates::Discrepancies(c.citizen, CarriedPapers{c.papers},
                                                              c.fingerprint, c.xray, c.day, c.playerStory);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// A name mismatch compares two papers, so an ID card without a passport yields nothing.
// Citizenship filters as well: a foreigner with both a passport and an ID card gets no ID card
// mismatch, because that pair belongs to internal citizens.
TEST(DiscrepancyCandidates, NameMismatchesNeedThePassportAndTheOtherPaper) {
    struct Case {
        CitizenType citizen;
        std::vector<P> papers;
        std::vector<T> expected;
    };
    const Case cases[] = {
        {CitizenType::InternalCitizen, {P::Passport, P::IdCard}, {T::NameInIdCardAndPassport}},
        {CitizenType::InternalCitizen, {P::IdCard}, {}},
        {CitizenType::OtherForeign,
         {P::Passport, P::EntryPermit, P::WorkPass},
         {T::NameInEntryPermitAndPassport, T::NameInWorkPassAndPassport}},
        {CitizenType::OtherForeign, {P::Passport, P::IdCard}, {}},
        {CitizenType::ForeignDiplomat,
         {P::Passport, P::DiplomaticAuthorization},
         {T::NameInDiplomaticAuthorizationAndPassport}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscrepancyCandidates::NameMismatches(c.citizen, CarriedPapers{c.papers}), c.expected);
}

// Follows one entrant through changes of country, purpose and citizenship. PapersCarriedBy is
// called again after each change, because its result describes the entrant as he was at the call.
TEST(DiscrepancyCandidates, CarriedPapersApplyEachEntrantsConditions) {
    ReqDocEntryPermitPurposeIsWorkCondition work;
    ReqDocCountriesCondition bostOnly;
    // Turned off so that the list of countries decides; Bost is then the only one that needs the
    // entry permit.
    bostOnly._allCountriesRequiresThisDoc = false;
    bostOnly._countriesRequireThisDoc = {"Bost"};
    // The conditions are locals declared before this list, so they outlive the references it
    // holds. A paper with no conditions is still subject to citizenship, as the diplomatic
    // authorization shows below.
    const std::vector<RequiredDocumentsInDay::DocConstrain> day = {
        {{}, P::Passport},
        {{Ref<BaseCondition>(&work)}, P::WorkPass},
        {{Ref<BaseCondition>(&bostOnly)}, P::EntryPermit},
        {{}, P::DiplomaticAuthorization},
    };
    auto e = std::make_shared<Entrant>();
    e->CitizenType = CitizenType::OtherForeign;
    e->CountryName = "Denber";
    e->Purpose = PurposeType::Visit;
    // A visitor from Denber fails both conditions, and the authorization is not for an ordinary
    // foreigner, so of four rules the passport alone remains.
    EXPECT_EQ(DiscrepancyCandidates::PapersCarriedBy(day, e).Kinds, std::vector<P>{P::Passport});
    e->CountryName = "Bost";
    e->Purpose = PurposeType::Work;
    // Both conditions now hold. The entry permit comes before the work pass although the day lists
    // them the other way round, so the result does not follow the order of the rules.
    EXPECT_EQ(DiscrepancyCandidates::PapersCarriedBy(day, e).Kinds,
              (std::vector<P>{P::Passport, P::EntryPermit, P::WorkPass}));
    e->CitizenType = CitizenType::ForeignDiplomat;
    // The authorization's rule has been in the day from the start; the change of citizenship alone
    // brings it in.
    EXPECT_TRUE(DiscrepancyCandidates::PapersCarriedBy(day, e).Has(P::DiplomaticAuthorization));

    // A visitor with an entry permit carries no work pass, but a work-pass fault would make him a worker on
    // his permit and give him one: the work-pass faults are his to draw. Without a permit they are not.
    e->CitizenType = CitizenType::OtherForeign;
    // The country is still Bost, so he keeps the entry permit while the work condition stops
    // applying.
    e->Purpose = PurposeType::Visit;
    const auto visitor = DiscrepancyCandidates::PapersCarriedBy(day, e);
    EXPECT_FALSE(visitor.Has(P::WorkPass));
    EXPECT_TRUE(visitor.CanCarryWorkPass());
    // Has is false for the work pass, yet its faults must be offered, so Discrepancies has to
    // consult CanCarryWorkPass and not just the papers in hand.
    const auto kinds =
        DiscrepancyCandidates::Discrepancies(CitizenType::OtherForeign, visitor, false, false, 4, false);
    for (D d : {D::NoWorkPass, D::ExpiredWorkPass})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), d), kinds.end()) << static_cast<int>(d);
    // The name table must follow the same rule, or a visitor could draw a missing or expired work
    // pass but never a wrong name on one.
    const auto names = DiscrepancyCandidates::NameMismatches(CitizenType::OtherForeign, visitor);
    EXPECT_NE(std::find(names.begin(), names.end(), T::NameInWorkPassAndPassport), names.end());
    // Once NoWorkPass is drawn, the papers that remain no longer count as able to include a work
    // pass, so a second fault cannot require the very paper the first one took away.
    EXPECT_FALSE(DiscrepancyCandidates::Remaining(visitor, D::NoWorkPass).CanCarryWorkPass());
    e->CountryName = "Denber";  // no entry permit for him
    EXPECT_FALSE(DiscrepancyCandidates::PapersCarriedBy(day, e).CanCarryWorkPass());
}

}  // namespace
}  // namespace vk
