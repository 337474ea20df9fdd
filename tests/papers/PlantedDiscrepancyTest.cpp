// Each planted discrepancy changes the paper it names, in the way it names, and nothing else, on dates around
// month and year ends; and the makers' own edge cases.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "papers/BodyDiscrepancies.h"
#include "papers/ExpiredDocumentDiscrepancies.h"
#include "papers/MismatchDiscrepancies.h"
#include "papers/PaperTestSupport.h"
#include "papers/PictureDiscrepancies.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {
namespace {

using PlantedDiscrepancy = PaperTest;

// One scenario: a main and a minor discrepancy set on an entrant of the given citizen type. The
// two are separate fields, so a row can plant both at once, as the WeightAndXRay row does with
// Weight.
struct Case {
    DiscrepancyType Discrepancy;
    TrivialDiscrepancyType Minor;
    CitizenType Citizen;
};

// Each row is generated on each edge date and compared with a search for disagreements over the
// finished papers. What the search finds has to match what the entrant's own record says was
// planted, so a side effect on another paper fails the test just as a missing discrepancy does.
TEST_F(PlantedDiscrepancy, EachKindChangesOnlyItsPaperOnEveryEdgeDate) {
    using X = DiscrepancyType;
    using T = TrivialDiscrepancyType;
    using C = CitizenType;
    // The citizen type in a row has to be one who carries the paper named. For a paper he does not
    // carry the generator resets the discrepancy on his record, and the row would then check clean
    // papers only. The first row, with nothing planted, checks clean papers on purpose.
    const Case cases[] = {
        {X::None, T::None, C::InternalCitizen},
        {X::NoPassport, T::None, C::OtherForeign},
        {X::NoIdCard, T::None, C::InternalCitizen},
        {X::NoEntryTicket, T::None, C::OtherForeign},
        {X::NoEntryPermit, T::None, C::OtherForeign},
        {X::NoIdentitySupplement, T::None, C::OtherForeign},
        {X::NoWorkPass, T::None, C::OtherForeign},
        {X::NoVaccineCard, T::None, C::InternalCitizen},
        {X::NoShippingBill, T::None, C::OtherForeign},
        {X::NoShipEntryPermit, T::None, C::OtherForeign},
        {X::NoVesselSafetyCertificate, T::None, C::OtherForeign},
        {X::ExpiredPassport, T::None, C::InternalCitizen},
        {X::ExpiredEntryPermit, T::None, C::OtherForeign},
        {X::ExpiredEntryTicket, T::None, C::OtherForeign},
        {X::ExpiredIdentitySupplement, T::None, C::OtherForeign},
        {X::ExpiredWorkPass, T::None, C::OtherForeign},
        {X::ExpiredVaccineCard, T::None, C::InternalCitizen},
        {X::Code, T::None, C::OtherForeign},
        {X::Code, T::None, C::ForeignDiplomat},
        {X::PassportPicture, T::None, C::InternalCitizen},
        {X::IdCardPicture, T::None, C::InternalCitizen},
        {X::Sex, T::None, C::OtherForeign},
        {X::Height, T::None, C::InternalCitizen},
        {X::Height, T::None, C::OtherForeign},
        {X::WeightAndXRay, T::Weight, C::InternalCitizen},
        {X::None, T::Weight, C::OtherForeign},
        {X::None, T::Weight_Has_Toy, C::ForeignDiplomat},
        {X::None, T::NameInIdCardAndPassport, C::InternalCitizen},
        {X::None, T::NameInWorkPassAndPassport, C::OtherForeign},
        {X::None, T::NameInDiplomaticAuthorizationAndPassport, C::ForeignDiplomat},
        {X::None, T::NameInEntryPermitAndPassport, C::OtherForeign},
        {X::NameAndFingerprint, T::None, C::OtherForeign},
    };
    const auto day = EveryPaper();
    for (const auto& c : cases) {
        for (Date today : EdgeDates()) {
            // Generation draws at random, so each combination is made several times to meet more
            // than one draw.
            for (int repeat = 0; repeat < 8; ++repeat) {
                // "Alanan" is the home country here, the same name that is handed to
                // FindDisagreements below, so an internal citizen comes from it and everybody else
                // from "Denber".
                Entrant e = MakeEntrant(c.Citizen, c.Citizen == C::InternalCitizen ? "Alanan" : "Denber");
                e.Purpose = PurposeType::Work;
                e.WorkField = WorkField::Doctor;
                e.DiscrepancyType = c.Discrepancy;
                e.TrivialDiscrepancyTypes = c.Minor;
                // Taken before the papers are made, because GenerateDocuments writes to the
                // entrant: it can reset both of his discrepancy fields.
                const auto carried = CarriedKinds(day, e);
                const auto papers = assets.generator->GenerateDocuments(e, today, assets.looks, day, nullptr);
                const auto found = FindDisagreements(e, carried, papers, today, assets.generator->_code,
                                                     "Alanan", assets.looks);
                // The expectation is read from the entrant after generation, so it follows the
                // record as the generator left it. One assertion serves the whole loop, hence the
                // enum numbers and the date in the message.
                EXPECT_TRUE(Matches(found, ExpectedDisagreements(e)))
                    << "discrepancy " << static_cast<int>(c.Discrepancy) << ", minor "
                    << static_cast<int>(c.Minor) << " on " << today.Year << "-" << today.Month << "-"
                    << today.Day << ": " << Describe(found);
            }
        }
    }
}

// A designer's discrepancy on a paper the entrant does not carry today is not planted, and his record drops
// it too: the day's rule then asks for the approval his clean papers deserve, not a denial.
TEST_F(PlantedDiscrepancy, ADiscrepancyOnAPaperNotCarriedLeavesTheRecordClean) {
    using X = DiscrepancyType;
    using T = TrivialDiscrepancyType;
    // None of these papers is in the day's list built below. The last row does the same for the
    // minor field, which the generator has to clear as well.
    const Case cases[] = {
        {X::ExpiredWorkPass, T::None, CitizenType::InternalCitizen},
        {X::ExpiredEntryPermit, T::None, CitizenType::InternalCitizen},
        {X::None, T::NameInWorkPassAndPassport, CitizenType::InternalCitizen},
    };
    ExpectLogError provoked{"it was not planted"};
    Entries day;  // the passport and the ID card only
    for (const auto& entry : EveryPaper())
        if (entry.Doc == DocumentType::Passport || entry.Doc == DocumentType::IdCard) day.push_back(entry);
    const Date today(2021, 3, 1);
    for (const auto& c : cases) {
        // Packs both enum values into one number for the failure trace: main 7 with minor 2 would
        // print 702.
        SCOPED_TRACE(static_cast<int>(c.Discrepancy) * 100 + static_cast<int>(c.Minor));
        Entrant e = MakeEntrant(c.Citizen, "Alanan");
        e.DiscrepancyType = c.Discrepancy;
        e.TrivialDiscrepancyTypes = c.Minor;
        const auto carried = CarriedKinds(day, e);
        const auto papers = assets.generator->GenerateDocuments(e, today, assets.looks, day, nullptr);
        // The entrant was passed by reference and set to the row's values above, so None here
        // shows that the generator itself cleared the record.
        EXPECT_EQ(e.DiscrepancyType, X::None);
        EXPECT_EQ(e.TrivialDiscrepancyTypes, T::None);
        const auto found =
            FindDisagreements(e, carried, papers, today, assets.generator->_code, "Alanan", assets.looks);
        EXPECT_TRUE(found.empty()) << Describe(found);
    }
}

// A designer's date is written as it stands when it lies before the day; one that is unset or not in the
// past would leave the paper valid, so it gets a random past date instead, with a warning.
TEST_F(PlantedDiscrepancy, ADesignersExpiryDateIsWrittenOnlyWhenItIsARealPastDay) {
    // The first of March in a year without a leap day puts the day before at 28 February, the
    // latest date that may still be kept.
    const Date today(2021, 3, 1);
    struct Row {
        Date set;
        bool kept;
    };
    // Today itself is the boundary and is refused, since a paper dated today has not expired. 30
    // February would sort before 1 March if only the numbers were compared, but no such day
    // exists, so it is replaced too.
    const Row rows[] = {{Date(2020, 4, 5), true},  {Date(2021, 2, 28), true}, {today, false},
                        {Date(2030, 4, 5), false}, {Date(), false},           {Date(2021, 2, 30), false}};
    for (const Row& row : rows) {
        Entrant e = MakeEntrant(CitizenType::OtherForeign, "Bost");
        // With the random date switched off, the makers turn to the designer's date set on the
        // next line.
        e.HasRandomDiscrepancyExpirationDatess = false;
        e.DiscrepancyExpirationDate = row.set;
        Passport passport;
        EntryTicket ticket;
        VaccineCard card;
        // The log keeps its entries from row to row, so the warnings of this row are counted as a
        // difference.
        const int warnings = log.Count(LogLevel::Warning);
        ExpiredPassportDiscrepancy().Change(passport, today, e);
        ExpiredEntryTicketDiscrepancy().Change(ticket, today, e);
        ExpiredVaccineCardDiscrepancy().Change(card, today, e);
        // The ticket has no expiry date of its own: its day of validity is the date that has to
        // lie in the past.
        for (Date written : {passport.ExpirationDate, ticket.ValidOnDate, card.ExpirationDate}) {
            ASSERT_TRUE(written.IsValid()) << row.set.Year << "-" << row.set.Month << "-" << row.set.Day;
            EXPECT_LT(written, today);
            if (row.kept) {
                EXPECT_EQ(written, row.set);
            }
        }
        // Each of the three makers warns once for a date it replaces, which gives 3 for a refused
        // row and 0 for a kept one.
        EXPECT_EQ(log.Count(LogLevel::Warning) - warnings, row.kept ? 0 : 3);
    }
}

// A card that cannot be dated (a day that does not exist) reports a Critical data fault and still gets a
// real date before the day.
TEST_F(PlantedDiscrepancy, AnUndatableExpiredVaccineCardIsReportedAsACriticalFault) {
    // The fake has to exist before Change runs, so that there is something to receive the report.
    auto* analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    e.HasRandomDiscrepancyExpirationDatess = true;
    VaccineCard card;
    // Here the current day itself is the impossible one, so no past date can be worked out from it
    // in the usual way.
    ExpiredVaccineCardDiscrepancy().Change(card, Date(2021, 2, 30), e);
    EXPECT_EQ(analytics->Count(AnalyticsErrorSeverity::Critical), 1);
    EXPECT_TRUE(card.ExpirationDate.IsValid());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The dates are chosen where simple arithmetic on the day or month goes wrong: the first of a
// month, the first of a year, and a 31st that follows a shorter month. The date is random, so each
// day is drawn 50 times.
TEST_F(PlantedDiscrepancy, AnExpiredVaccineCardOnTheFirstOrAfterAShortMonthGetsARealPastDate) {
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    for (Date today :
         {Date(2021, 3, 1), Date(2021, 5, 31), Date(2021, 3, 31), Date(2021, 1, 1), Date(2021, 1, 31)}) {
        for (int i = 0; i < 50; ++i) {
            VaccineCard card;  // made with the empty date
            ExpiredVaccineCardDiscrepancy().Change(card, today, e);
            ASSERT_TRUE(card.ExpirationDate.IsValid());
            EXPECT_LT(card.ExpirationDate, today);
            // The oldest date allowed is 31 days back. For 1 March 2021 the range runs from 29
            // January to 28 February.
            EXPECT_GE(card.ExpirationDate, Date::AddDay(today, -31));
        }
    }
    // No draw may have needed the fallback for an undatable card, which logs an error as the test
    // before this one shows.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A mismatch maker draws until it gets a value that differs from the present one. These sources
// can give one value only, so the draw has to stop at its limit of 100, log an error and leave
// both papers as they were.
TEST_F(PlantedDiscrepancy, AMismatchWhoseNamePoolHoldsOneNameStopsAndLogsInsteadOfDrawingForEver) {
    ::vk::test::ExpectLogError provoked0{
        "No code other than \"\" came up in 100 draws; the mismatch was not plant"};
    // Whatever sex or country is asked for, the answer is the name already on both papers, so no
    // draw can differ.
    class OneName : public TestCountrySource {
    public:
        OneName() : TestCountrySource(CountriesOf(MainStoryName::Ristova)) {}
        std::string GetRandomName(Sex, const std::string&) override { return "Arman Orlan"; }
    };
    PaperCountries::SetSource(std::make_shared<OneName>());
    Passport passport;
    IDCard card;
    passport.Name = card.Name = "Arman Orlan";
    // The maker returns the alias it has written; an empty result means that nothing was planted.
    EXPECT_EQ(NameInIdCardAndPassportDiscrepancy().Change(passport, card, Sex::Male, "Alanan"), "");
    EXPECT_EQ(passport.Name, "Arman Orlan");
    EXPECT_EQ(card.Name, "Arman Orlan");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the mismatch was not planted"));

    // The same dead end for codes: with no characters in a group, each draw gives the same code
    // again.
    CodeGenerator noCodes;
    noCodes.CharCount = 0;  // only the empty code exists
    noCodes.GroupCount = 1;
    EntryPermit permit;
    CodeInEntryPermitAndPassportDiscrepancy().Change(passport, permit, &noCodes);
    EXPECT_EQ(passport.Code, permit.Code);
}

TEST_F(PlantedDiscrepancy,
       AnEntryPermitNameOnAnInternalCitizenWithoutPermitPlantsNothingWhenThePermitIsChosen) {
    // The maker picks at random which of the two papers gets the alias. The loop sorts the
    // outcomes by the returned name, and the check after it makes sure that the side with the null
    // permit came up at all.
    int permitChosen = 0;
    for (int i = 0; i < 40; ++i) {
        Passport passport;
        passport.Name = "Arman Orlan";
        const auto alias =
            NameInEntryPermitAndPassportDiscrepancy().Change(passport, nullptr, Sex::Male, "Alanan");
        if (alias.empty()) {
            ++permitChosen;
            // With no permit to write on, the maker must not fall back to the passport.
            EXPECT_EQ(passport.Name, "Arman Orlan");
        } else {
            EXPECT_EQ(passport.Name, alias);
        }
    }
    EXPECT_GT(permitChosen, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "person is internal and does not have entryPermit"));
}

TEST_F(PlantedDiscrepancy, WrongPicturesShowAnotherExistingLookAndOppositeSexForMenIsFemale) {
    EXPECT_EQ(PassportPictureDiscrepancy::GetFemalEntranteAppearanceGroupList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(PassportPictureDiscrepancy::GetMalEntranteAppearanceGroupList(),
              (std::vector<int>{2, 3, 4, 5}));
    // The position in the list is the group and the number is how many looks it has: group 0 has
    // two, groups 2 and 3 have three each, group 5 has one, and groups 1 and 4 are empty.
    const LookTemplateGroups looks{{2, 0, 3, 3, 0, 1}};  // two groups without looks
    for (int i = 0; i < 200; ++i) {
        Passport p;
        p.IsCustomEntrant = true;  // a scripted look: the wrong picture is a generated one
        p.AppearanceGroup = 3;
        p.AppearanceId = static_cast<int>(CustomApearnceType::Professor);
        // The last argument asks for the opposite sex. For a man that leaves groups 0 and 1, and
        // as group 1 is empty, each draw must end in group 0 with look 0 or 1.
        PassportPictureDiscrepancy().Change(p, EntrantAppearanceGroup::YoungNormalMale, looks, Sex::Male,
                                            true);
        EXPECT_EQ(p.AppearanceGroup, 0);  // OldFemale has no looks
        EXPECT_FALSE(p.IsCustomEntrant);
        EXPECT_LT(p.AppearanceId, 2);

        IDCard card;
        card.AppearanceGroup = 2;
        IdCardPictureDiscrepancy().Change(card, EntrantAppearanceGroup::YoungBlackMale, looks);
        EXPECT_NE(card.AppearanceGroup, 2);
        // The look has to exist in the group chosen. An empty group fails this for look 0 already,
        // and in group 5 look 0 is the only one that passes.
        EXPECT_GT(looks.Count(card.AppearanceGroup), card.AppearanceId);
    }
}

TEST_F(PlantedDiscrepancy, SexFlipsMaleToFemaleAndEverythingElseToMale) {
    // The first pair is written with its type so that the type of the braced pairs after it can be
    // deduced.
    for (auto [before, after] :
         {std::pair{Sex::Male, Sex::Female}, {Sex::Female, Sex::Male}, {Sex::None, Sex::Male}}) {
        Passport p;
        p.Sex = before;
        SexDiscrepacy().Change(p);
        EXPECT_EQ(p.Sex, after);
    }
    // A missing identity paper is accepted: the maker logs a line at Info level and changes
    // nothing.
    WeightDiscrepacyInIdentity().Change(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "there is no identity doc"));
}

}  // namespace
}  // namespace vk::test
