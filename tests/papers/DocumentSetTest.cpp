// The paper set of a day: who carries which papers, the substitute branches, the shared code, the order, the
// required papers written as a sum of kinds, and the generators' own rules.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "papers/EntryTicket.h"
#include "papers/IDCard.h"
#include "papers/PaperTestSupport.h"
#include "papers/VaccineCard.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Fixture for the paper set as a whole. Each test builds an entrant with a known identity, runs
// the real generator and reads three things: the papers, the entrant afterwards and the
// generator's own state. One generator serves all the calls in a test, so its last code and alias
// carry over from one Make to the next, and several tests depend on that order.
class DocumentSet : public PaperTest {
protected:
    // Pinned so that the expiry checks can compare against known dates.
    const Date today{2021, 6, 15};

    // The entrant is taken by reference because generation can write to him: a work pass
    // discrepancy turns his Purpose to Work, and the tests read that back.
    DocumentGenerator::DocumentList Make(Entrant& e, const Entries& day) {
        return assets.generator->GenerateDocuments(e, today, assets.looks, day, nullptr);
    }
    // Keeps the list's order, so comparing the result checks which papers were made, how many and
    // in what sequence. The numbers are DocumentType values, such as 1 for the passport, 2 for the
    // ID card and 4 for the entry ticket.
    static std::vector<int> Kinds(const DocumentGenerator::DocumentList& papers) {
        std::vector<int> kinds;
        for (const auto& p : papers) kinds.push_back(static_cast<int>(p->Type));
        return kinds;
    }
    // Counts casual days from 0 and returns a copy of that day's entries.
    Entries Day(int casualDay) { return assets.required->CasualRequiredDocuments()[casualDay].Documents; }
};

TEST_F(DocumentSet, PapersFollowCitizenshipAndTheDaysRequiredPapers) {
    struct Row {
        CitizenType Citizen;
        const char* Country;
        PurposeType Purpose;
        int Day;
        std::vector<int> Kinds;
    };
    // Neighbouring rows change one thing at a time. On day 6 the citizen of Alanan goes from {1,
    // 2, 4} to {1, 2, 4, 16} when only his purpose becomes Work, so 16 hangs on the purpose. The
    // diplomat gains 32 between days 5 and 6, so that one hangs on the day. Kinds stand in the
    // generator's order, not by value: 16 comes after 64.
    const Row rows[] = {
        {CitizenType::InternalCitizen, "Alanan", PurposeType::Visit, 0, {1}},
        {CitizenType::InternalCitizen, "Alanan", PurposeType::Visit, 6, {1, 2, 4}},
        {CitizenType::InternalCitizen, "Alanan", PurposeType::Work, 6, {1, 2, 4, 16}},
        {CitizenType::OtherForeign, "Bost", PurposeType::Visit, 2, {1, 8}},
        {CitizenType::OtherForeign, "Bost", PurposeType::Work, 6, {1, 4, 8, 64, 16}},
        {CitizenType::ForeignDiplomat, "Denber", PurposeType::Transit, 5, {1, 4, 8, 64}},
        {CitizenType::ForeignDiplomat, "Denber", PurposeType::Transit, 6, {1, 4, 8, 32, 64}},
    };
    for (const auto& r : rows) {
        Entrant e = MakeEntrant(r.Citizen, r.Country);
        e.Purpose = r.Purpose;
        EXPECT_EQ(Kinds(Make(e, Day(r.Day))), r.Kinds) << r.Country << " day " << r.Day;
    }
}

TEST_F(DocumentSet, SubstituteBranchesReplaceTheWholeSet) {
    Entrant fake = MakeEntrant(CitizenType::OtherForeign, "Bost");
    fake.DiscrepancyType = DiscrepancyType::FakePassport;
    fake.IsWarSoldier = true;  // the forged passport wins
    // Withholding the passport must also withhold the forged one that stands in for it, although
    // its kind is 128 and not the listed 1.
    fake.GivenLaterDocs = {DocumentType::Passport};
    auto papers = Make(fake, EveryPaper());
    ASSERT_EQ(Kinds(papers), std::vector<int>{128});
    EXPECT_TRUE(papers[0]->GivenLater);
    EXPECT_EQ(Find<FakePassport>(papers)->Name, fake.Name);

    Entrant soldier = MakeEntrant(CitizenType::OtherForeign, "Bost");
    soldier.IsWarSoldier = true;
    papers = Make(soldier, EveryPaper());
    ASSERT_EQ(Kinds(papers), std::vector<int>{256});
    EXPECT_FALSE(papers[0]->GivenLater);
    // Eleven characters is the length of a passport code such as 00000-00000.
    EXPECT_EQ(Find<SoldierTempVisa>(papers)->Code.size(), 11u);

    Entrant nothing = MakeEntrant(CitizenType::OtherForeign, "Bost");
    // This branch gives an empty list even though every paper is asked for.
    nothing.DiscrepancyType = DiscrepancyType::NoDocument;
    EXPECT_TRUE(Make(nothing, EveryPaper()).empty());
}

TEST_F(DocumentSet, CodesAreSharedWithThePassportEvenWhenItIsTakenOutOrNotMade) {
    Entrant e = MakeEntrant(CitizenType::ForeignDiplomat, "Denber");
    e.DiscrepancyType = DiscrepancyType::NoPassport;
    auto papers = Make(e, EveryPaper());
    EXPECT_EQ(Find<Passport>(papers), nullptr);
    // Copied by value, because later calls may change the generator's code and the permit made
    // below is compared with this one.
    const std::string code = assets.generator->_code;
    EXPECT_EQ(Find<EntryPermit>(papers)->Code, code);
    EXPECT_EQ(Find<DiplomaticAuthorization>(papers)->Code, code);
    EXPECT_EQ(Find<VaccineCard>(papers)->Code, code);

    // A day without passports: the permit carries the last passport code this generator made.
    Entrant next = MakeEntrant(CitizenType::OtherForeign, "Bost");
    papers = Make(next, {RequiredDocumentsInDay::DocConstrain{{}, DocumentType::EntryPermit}});
    EXPECT_EQ(Find<EntryPermit>(papers)->Code, code);

    // Two passports in a row with a fixed code carry it; random codes are redrawn.
    assets.passport->_hasRandomCode = false;
    // With random codes off, the passport resets the shared code to the fixed one, so nothing of
    // the code kept above remains.
    EXPECT_EQ(Find<Passport>(Make(next, Day(0)))->Code, "00000-00000");
    EXPECT_EQ(Find<Passport>(Make(next, Day(0)))->Code, "00000-00000");
    assets.passport->_hasRandomCode = true;
    // Both lists are temporaries that live until the whole expression ends, so the two Code
    // references are still valid when they are compared.
    EXPECT_NE(Find<Passport>(Make(next, Day(0)))->Code, Find<Passport>(Make(next, Day(0)))->Code);
}

// Kinds combine as bits: 1 | 2 gives 3, and an entry holding 3 asks for both passport and ID card.
// Ship papers must be matched by equality instead. 1001 is 512+256+128+64+32+8+1, so a bit test
// would take a shipping bill for a request for the passport and several other papers too.
TEST_F(DocumentSet, ARequiredEntryHoldingSeveralKindsCountsForEachButShipPapersMatchOnlyThemselves) {
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    const int passportAndId =
        static_cast<int>(DocumentType::Passport) | static_cast<int>(DocumentType::IdCard);
    EXPECT_EQ(Kinds(Make(e, {{{}, static_cast<DocumentType>(passportAndId)}})), (std::vector<int>{1, 2}));
    // 1001 has the passport's bit among its digits, yet it is a ship paper only.
    EXPECT_EQ(Kinds(Make(e, {{{}, DocumentType::ShippingBill}})), std::vector<int>{1001});

    // The player-story table: each story day asks for its own set, later days for none.
    assets.required->LoadYSRequiredDocuments(
        {static_cast<DocumentType>(passportAndId), DocumentType::Passport, DocumentType::EntryTicket});
    const auto& days = assets.required->RequiredDocuments;
    // Stops the test here on a shorter table, since the lines below index up to 99. The table has
    // 100 days although only three were given.
    ASSERT_EQ(days.size(), 100u);
    EXPECT_EQ(days[99].Day, 99);
    EXPECT_EQ(Kinds(Make(e, days[0].Documents)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Kinds(Make(e, days[1].Documents)), (std::vector<int>{1}));
    EXPECT_EQ(Kinds(Make(e, days[2].Documents)), (std::vector<int>{4}));
    EXPECT_TRUE(days[42].Documents.empty());
}

TEST_F(DocumentSet, EveryPaperAtOnceComesInTheFixedOrderWhateverTheEntriesOrder) {
    Entrant e = MakeEntrant(CitizenType::ForeignDiplomat, "Denber");
    auto entries = EveryPaper();
    std::reverse(entries.begin(), entries.end());
    // The order is neither that of the entries nor numeric: 512 sits between 8 and 32, and 16
    // follows 64. Anything that relies on a paper's position in the list depends on this sequence.
    EXPECT_EQ(Kinds(Make(e, entries)), (std::vector<int>{1, 2, 4, 8, 512, 32, 64, 16, 1001, 1002, 1003}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "requiredShipEntryPermitConditionsIsTrue: True"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "documents.Count: 11"));
}

TEST_F(DocumentSet, AWorkPassDiscrepancyMakesThePurposeWorkSoTheWorkPassIsRequired) {
    ::vk::test::ExpectLogError provoked0{
        "The entrant's expired work pass discrepancy needs a paper he does not"};
    // He starts as a visitor, for whom day 6 would ask no work pass. The purpose has to change
    // before the required papers are worked out, or there would be no pass to expire.
    Entrant e = MakeEntrant(CitizenType::OtherForeign, "Bost");
    e.Purpose = PurposeType::Visit;
    e.DiscrepancyType = DiscrepancyType::ExpiredWorkPass;
    auto papers = Make(e, Day(6));
    EXPECT_EQ(e.Purpose, PurposeType::Work);
    EXPECT_EQ(Find<EntryPermit>(papers)->Purpose, PurposeType::Work);
    ASSERT_NE(Find<WorkPass>(papers), nullptr);
    EXPECT_LT(Find<WorkPass>(papers)->ExpirationDate, today);
    EXPECT_EQ(Find<WorkPass>(papers)->Field, WorkField::Student);  // his field was None

    // Without a permit that day the purpose stays.
    Entrant internal = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    // He carries no entry permit, so his purpose stays Visit and no work pass is required. The
    // planted fault then has no paper to sit on, which logs the error announced at the top of the
    // test.
    internal.DiscrepancyType = DiscrepancyType::ExpiredWorkPass;
    Make(internal, Day(6));
    EXPECT_EQ(internal.Purpose, PurposeType::Visit);

    Entrant noPass = MakeEntrant(CitizenType::OtherForeign, "Bost");
    noPass.Purpose = PurposeType::Work;
    noPass.DiscrepancyType = DiscrepancyType::NoWorkPass;
    papers = Make(noPass, Day(6));
    EXPECT_EQ(Find<WorkPass>(papers), nullptr);
    // The permit still reads Work, and that is what shows the missing pass to be a discrepancy.
    EXPECT_EQ(Find<EntryPermit>(papers)->Purpose, PurposeType::Work);
}

TEST_F(DocumentSet, ADiscrepancyWhosePaperIsNotCarriedIsLoggedAndPlantsNothing) {
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    e.DiscrepancyType = DiscrepancyType::Height;  // needs the ID card, which day 0 does not ask for
    auto papers = Make(e, Day(0));
    EXPECT_EQ(Kinds(papers), std::vector<int>{1});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ID-card height"));

    Entrant foreign = MakeEntrant(CitizenType::OtherForeign, "Bost");
    foreign.TrivialDiscrepancyTypes = TrivialDiscrepancyType::Weight;  // his supplement, never an ID card
    // Asking for every paper gives him both an ID card and a supplement, so the test can see which
    // one is altered. The card keeps the entrant's 80 and the supplement reads less.
    papers = Make(foreign, EveryPaper());
    EXPECT_EQ(Find<IDCard>(papers)->Weight, 80);
    EXPECT_LT(Find<IdentitySupplement>(papers)->Weight, 80);
}

TEST_F(DocumentSet, TheFingerprintAliasIsThePlantedNameOrEmpty) {
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    e.TrivialDiscrepancyTypes = TrivialDiscrepancyType::NameInIdCardAndPassport;
    auto papers = Make(e, Day(1));
    // A copy, since the next Make overwrites the generator's alias.
    const std::string alias = assets.generator->_alias;
    EXPECT_NE(alias, e.Name);
    // The false name may be planted on either of the two papers, so either one is accepted.
    EXPECT_TRUE(Find<Passport>(papers)->Name == alias || Find<IDCard>(papers)->Name == alias);

    Entrant clean = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    // Uses the same generator right after a planted name, so an empty alias shows that each run
    // clears the last one.
    Make(clean, Day(1));
    EXPECT_EQ(assets.generator->_alias, "");
}

TEST_F(DocumentSet, WithheldPapersAndTheDiplomatsList) {
    Entrant e = MakeEntrant(CitizenType::ForeignDiplomat, "Denber");
    e.GivenLaterDocs = {DocumentType::IdentitySupplement};
    auto papers = Make(e, Day(6));
    // Checks both directions: the listed kind is withheld and no other paper is.
    for (const auto& p : papers) EXPECT_EQ(p->GivenLater, p->Type == DocumentType::IdentitySupplement);
    const auto& list = Find<DiplomaticAuthorization>(papers)->CountryNameList;
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], "Alanan");
    EXPECT_EQ(list[1], "Denber");

    // Too few foreign countries for the settings: a shorter list, no repeats, an error.
    assets.diplomatic->_minCountryCount = 8;
    assets.diplomatic->_maxCountryCount = 9;
    auto authorization = assets.diplomatic->Generate("A B", "1", "Denber", false);
    // The settings ask for at least 8, but only 6 distinct names exist, so the list stops there
    // instead of repeating one.
    EXPECT_EQ(authorization->CountryNameList.size(), 6u);  // home, own and the four others
    EXPECT_TRUE(log.Contains(LogLevel::Error, "foreign countries besides Denber"));
}

TEST_F(DocumentSet, GeneratorRulesForDurationsFieldsAndExpiries) {
    Entrant e = MakeEntrant(CitizenType::OtherForeign, "Bost");
    auto permit = assets.entryPermit->Generate(e, "A B", "C", today, false, PurposeType::Immigration, {});
    EXPECT_EQ(permit->DurationInDays, 100000);
    permit = assets.entryPermit->Generate(e, "A B", "C", today, false, PurposeType::None, {});
    EXPECT_EQ(permit->Purpose, PurposeType::Visit);
    assets.entryPermit->_hasRandomDuration = false;
    EXPECT_EQ(
        assets.entryPermit->Generate(e, "A B", "C", today, false, PurposeType::Transit, {})->DurationInDays,
        30);
    EXPECT_EQ(assets.workPass->Generate(e, "A B", today, true, WorkField::None)->Field, WorkField::Student);

    // Specific dates need the master switch; an expired kind keeps the working value for its maker.
    e.PassportHasSpecificExpirationDate = true;
    e.PassportExpirationDate = Date(2022, 2, 2);
    // The passport's own flag is set but the master switch is still off, so the date is drawn at
    // random, from today up to 1 January 2026 at the latest.
    auto random = assets.passport->Generate(e, e.DiscrepancyType, e.Name, e.Sex, "", "", {}, 0, false, 0, 0,
                                            today, assets.codes.get(), false, nullptr);
    EXPECT_NE(random->ExpirationDate, Date(2022, 2, 2));
    EXPECT_GE(random->ExpirationDate, today);
    EXPECT_LE(random->ExpirationDate, Date(2026, 1, 1));
    e.HasAnySpecificExpirationDates = true;
    auto specific = assets.passport->Generate(e, e.DiscrepancyType, e.Name, e.Sex, "", "", {}, 0, false, 0, 0,
                                              today, assets.codes.get(), false, nullptr);
    EXPECT_EQ(specific->ExpirationDate, Date(2022, 2, 2));
    e.DiscrepancyType = DiscrepancyType::ExpiredPassport;
    // The result is not past: 2 February 2022 lies after the fixed today of 15 June 2021. The
    // passport generator alone therefore does not make an expired paper out of this discrepancy.
    auto expired = assets.passport->Generate(e, e.DiscrepancyType, e.Name, e.Sex, "", "", {}, 0, false, 0, 0,
                                             today, assets.codes.get(), false, nullptr);
    EXPECT_EQ(expired->ExpirationDate, Date(2022, 2, 2));  // the working value of the last passport
    EXPECT_EQ(assets.passport->expirationDate, Date(2022, 2, 2));
}

TEST_F(DocumentSet, AVaccineCardMadeInDecemberExpiresByTheFifteenthOfJanuary) {
    Entrant e = MakeEntrant(CitizenType::InternalCitizen, "Alanan");
    const RequiredDocumentsInDay::DocConstrain vaccine{{}, DocumentType::VaccineCard};
    // The expiry is drawn at random, so one card would prove little. The window runs over the
    // year's end, 26 days from 20 December to 15 January.
    for (int i = 0; i < 100; ++i) {
        auto papers =
            assets.generator->GenerateDocuments(e, Date(2021, 12, 20), assets.looks, {vaccine}, nullptr);
        const Date expiry = Find<VaccineCard>(papers)->ExpirationDate;
        EXPECT_GE(expiry, Date(2021, 12, 20));
        EXPECT_LE(expiry, Date(2022, 1, 15));
    }
}

TEST_F(DocumentSet, ResettingToRandomDataCopiesEveryField) {
    DocumentGenerator copy;
    assets.generator->_code = "12345-67890";
    copy.ResetToRandomData(*assets.generator);
    EXPECT_EQ(copy._code, "12345-67890");
    // Comparing addresses shows that the copy shares the same generator objects, so a setting
    // changed on one of them affects both document generators.
    EXPECT_EQ(copy._passportGenerator.Get(), assets.passport.get());
    EXPECT_EQ(copy._vesselSafetyGenerator.Get(), assets.vesselSafety.get());
    EXPECT_EQ(copy._codeGenerator.Get(), assets.codes.get());
}

}  // namespace
}  // namespace vk::test
