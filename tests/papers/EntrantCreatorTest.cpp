// Entrant creation: look and body, dates, citizenship per mode, wanted persons, player-story persons, and the
// one discrepancy every entrant carries, which always names a paper he has.

#include <map>

#include "papers/CreatorTestSupport.h"
#include "papers/DiscrepancyCandidates.h"
#include "papers/ReqDocConditions.h"

namespace vk {
namespace {

using P = DocumentType;
using D = DiscrepancyType;

// The fixture gives the tests a common calendar and set of papers. The active country list is
// static state that several tests replace, so it is loaded again before each one and no test
// depends on which ran earlier.
class EntrantCreatorTest : public test::BoothTest {
protected:
    // Birth-date ranges are counted from the year of origin, while ages are counted up to today.
    // The two are four days apart in the same year.
    const Date origin{1985, 3, 10};
    const Date today{1985, 3, 14};
    // The diplomatic authorization matters in this list: the citizenship test draws diplomats with
    // it and gets none when the day asks only for a passport.
    const std::vector<P> foreignDay{P::Passport, P::EntryPermit, P::IdCard, P::IdentitySupplement,
                                    P::DiplomaticAuthorization};
    void SetUp() override { Countries::LoadMainStoryData(MainStoryName::Ristova); }
};

TEST_F(EntrantCreatorTest, HeightFollowsWeightInsideEachGroupsRanges) {
    struct Case {
        EntrantAppearanceGroup group;
        // Weight limits are half-open: wMin can be drawn, wMax cannot. Height is not drawn
        // separately but follows from the weight, so hMax is never reached either.
        int wMin, wMax, hMin, hMax;
    };
    const Case cases[] = {{EntrantAppearanceGroup::YoungFemale, 50, 80, 150, 175},
                          {EntrantAppearanceGroup::OldFemale, 50, 80, 150, 175},
                          {EntrantAppearanceGroup::YoungBlackMale, 60, 90, 165, 200},
                          {EntrantAppearanceGroup::YoungNormalMale, 60, 90, 165, 200},
                          {EntrantAppearanceGroup::YoungFatMale, 100, 130, 165, 180},
                          {EntrantAppearanceGroup::OldMale, 60, 85, 160, 175}};
    EntrantCreator creator;
    for (const auto& c : cases) {
        // The weight is random, so each group is sampled many times to cover its range; the fatal
        // checks stop at the first bad draw instead of repeating it.
        for (int i = 0; i < 200; ++i) {
            const auto hw = creator.GetHeightWeight(c.group);
            ASSERT_GE(hw.Weight, c.wMin);
            ASSERT_LT(hw.Weight, c.wMax);
            // The weight's position in its range is carried over to the height range and the
            // fraction is cut off. A YoungFemale of 64 gives 14 / 30 * 25 = 11.67, so 11 + 150 =
            // 161; the heaviest, 79, gives 174. The casts to float are needed because integer
            // division would make the fraction 0 for every weight.
            const int expected =
                static_cast<int>(static_cast<float>(hw.Weight - c.wMin) /
                                 static_cast<float>(c.wMax - c.wMin) * static_cast<float>(c.hMax - c.hMin)) +
                c.hMin;
            ASSERT_EQ(hw.Height, expected);
        }
    }
    // None has no ranges to draw from, so asking for its body is an error and not a default body.
    EXPECT_THROW(creator.GetHeightWeight(EntrantAppearanceGroup::None), std::invalid_argument);
}

TEST_F(EntrantCreatorTest, AFreshCreatorGivesAnInternalCitizenWithGroupBasedDatesAndBody) {
    EntrantCreator creator;
    for (int i = 0; i < 300; ++i) {
        // The day asks for foreigners' papers and both flags are on, yet an untouched creator
        // still gives a citizen of Alanan with no discrepancy. Its defaults are fixed values, and
        // randomness has to be switched on.
        const auto e = creator.CreateEntrant(test::AllLooks(), foreignDay, true, true, 4, origin, today);
        EXPECT_EQ(e->CitizenType, CitizenType::InternalCitizen);
        EXPECT_EQ(e->CountryName, "Alanan");
        EXPECT_EQ(e->StateName, "");
        EXPECT_EQ(e->DiscrepancyType, D::None);
        EXPECT_EQ(e->EntrantListType, EntrantListType::None);
        EXPECT_EQ(e->CustumThing, XRayCustumThing::None);
        EXPECT_EQ(e->Sex, IsFemaleGroup(e->AppearanceGroup) ? Sex::Female : Sex::Male);
        // Comparing two truth values states both directions at once: a worker must have a field of
        // work, and anyone with another purpose must have none.
        EXPECT_EQ(e->WorkField == WorkField::None, e->Purpose != PurposeType::Work);
        const bool old = IsOldGroup(e->AppearanceGroup);
        // With origin in 1985, old groups are born from 1 January 1929 to 1 January 1939, the
        // others from 1 January 1948 to 1 January 1961.
        EXPECT_GE(e->BirthDate, Date(origin.Year - (old ? 56 : 37), 1, 1));
        EXPECT_LE(e->BirthDate, Date(origin.Year - (old ? 46 : 24), 1, 1));
        EXPECT_EQ(e->Age, Date::GetAge(today, e->BirthDate));
        // Nine characters with the dash at index 4, the shape of AB12-CD34.
        EXPECT_EQ(e->ShipCode.size(), 9u);
        EXPECT_EQ(e->ShipCode[4], '-');
    }
}

TEST_F(EntrantCreatorTest, AFixedAgeGivesAValidBirthDateThatAgreesWithItAlsoAtMonthEnds) {
    EntrantCreator creator;
    // With the group rule switched off, the birth date is worked out from _age instead. Both
    // fields have to be set for the fixed age to count.
    creator._hasBirthDateBasedOnApearanceGroup = false;
    creator._age = 40;
    // The days are picked for their edges: the 29th to 31st may not exist in a later month, 29
    // February exists only in leap years, and late December leaves no later month in the year. 1
    // June is the ordinary case.
    for (const Date day : {Date(1985, 1, 31), Date(1985, 3, 30), Date(1985, 12, 29), Date(1984, 2, 29),
                           Date(1985, 6, 1), Date(1985, 11, 30)}) {
        for (int i = 0; i < 100; ++i) {
            const auto e = creator.CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, day);
            // Validity is checked first and fatally, because the comparisons below mean nothing
            // for a date that does not exist.
            ASSERT_TRUE(e->BirthDate.IsValid())
                << e->BirthDate.Year << "-" << e->BirthDate.Month << "-" << e->BirthDate.Day;
            EXPECT_EQ(e->Age, 40);
            // The birth year is the plain difference, and the month may not be earlier than the
            // current one. For 29 December 1985 that leaves only December 1945.
            EXPECT_EQ(e->BirthDate.Year, day.Year - 40);
            EXPECT_GE(e->BirthDate.Month, day.Month);
            EXPECT_EQ(Date::GetAge(day, e->BirthDate), 40);
        }
    }
}

TEST_F(EntrantCreatorTest, CitizenshipDrawsFollowTheModeAndTheDaysPapers) {
    auto creator = test::MakeRandomCreator(MainStoryName::Ristova);
    // Reading a key that was never counted gives 0, so the diplomat check works even though that
    // entry was never added.
    std::map<CitizenType, int> main, noDiplomats, casual;
    for (int i = 0; i < 2000; ++i) {
        ++main[creator->CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, today)
                   ->CitizenType];
        ++noDiplomats[creator
                          ->CreateEntrant(test::AllLooks(), std::vector<P>{P::Passport}, false, false, 3,
                                          origin, today)
                          ->CitizenType];
    }
    // The mode is global, and the creator is the same one as before. The change in its results
    // shows that the mode is looked at when an entrant is made, not when the creator is built.
    test::ChooseCasual(true);
    for (int i = 0; i < 500; ++i)
        ++casual[creator->CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, today)
                     ->CitizenType];
    // The tolerance allows for chance: 0.35 ± 0.04 accepts 620 to 780 of 2000 draws, more than
    // three standard deviations each way. Fewer draws would need a wider tolerance.
    EXPECT_NEAR(main[CitizenType::InternalCitizen] / 2000.0, 0.35, 0.04);
    EXPECT_NEAR(main[CitizenType::ForeignDiplomat] / 2000.0, 0.20, 0.04);
    EXPECT_EQ(noDiplomats[CitizenType::ForeignDiplomat], 0);
    // An exact count, not a share: in casual mode no other citizenship may be drawn.
    EXPECT_EQ(casual[CitizenType::OtherForeign], 500);
}

TEST_F(EntrantCreatorTest, CompletelyRandomIsCleanAboutHalfTheTimeAndBetweenNeverIs) {
    auto creator = test::MakeRandomCreator(MainStoryName::Ristova);
    int clean = 0, noPassportEarly = 0;
    for (int i = 0; i < 2000; ++i) {
        clean += creator->CreateEntrant(test::AllLooks(), foreignDay, false, false, 5, origin, today)
                     ->DiscrepancyType == D::None;
    }
    // The same creator goes on with a setting that leaves out the no-discrepancy outcome. The
    // fifth argument also drops from 5 to 1, a value with which a missing passport must not be
    // drawn.
    creator->_randomDiscrepancyType = RandomDiscrepancyType::RandomBetweenDiscrepancy;
    for (int i = 0; i < 2000; ++i) {
        const auto e = creator->CreateEntrant(test::AllLooks(), foreignDay, false, false, 1, origin, today);
        EXPECT_NE(e->DiscrepancyType, D::None);
        noPassportEarly += e->DiscrepancyType == D::NoPassport;
    }
    // A half ± 0.04 means 920 to 1080 entrants without a discrepancy.
    EXPECT_NEAR(clean / 2000.0, 0.5, 0.04);
    EXPECT_EQ(noPassportEarly, 0);
}

TEST_F(EntrantCreatorTest, NameAndFingerprintCarriesANameMismatchAndWeightAndXRayCarriesWeight) {
    auto creator = test::MakeRandomCreator(MainStoryName::Ristova);
    creator->_randomDiscrepancyType = RandomDiscrepancyType::RandomBetweenDiscrepancy;
    // The checks inside the loop run only when the discrepancy turns up. These counters keep the
    // test from passing without having checked anything.
    int seenFingerprint = 0, seenWeapon = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto e = creator->CreateEntrant(test::AllLooks(), foreignDay, true, true, 5, origin, today);
        if (e->DiscrepancyType == D::NameAndFingerprint) {
            ++seenFingerprint;
            // Ruling out both None and Weight leaves the name mismatches, whichever papers they
            // compare.
            EXPECT_NE(e->TrivialDiscrepancyTypes, TrivialDiscrepancyType::None);
            EXPECT_NE(e->TrivialDiscrepancyTypes, TrivialDiscrepancyType::Weight);
        }
        if (e->DiscrepancyType == D::WeightAndXRay) {
            ++seenWeapon;
            // Here the minor discrepancy is fixed: a weapon found by X-ray has to show on the
            // weight as well.
            EXPECT_EQ(e->TrivialDiscrepancyTypes, TrivialDiscrepancyType::Weight);
        }
    }
    EXPECT_GT(seenFingerprint, 0);
    EXPECT_GT(seenWeapon, 0);
}

TEST_F(EntrantCreatorTest, AWantedEntrantKeepsTheLookAndCarriesOnlyTheWantedProblem) {
    auto creator = test::MakeRandomCreator(MainStoryName::Ristova);
    // These three settings would normally give the entrant an object and a weight problem. They
    // are set so that the checks below prove a wanted person drops them.
    creator->_caringCustomThing = true;
    creator->_custumThing = XRayCustumThing::Knife;
    creator->_trivialDiscrepancyType = TrivialDiscrepancyType::Weight;
    // The pair is the look's group and its id: 5 becomes OldMale and 17 is kept. The sex then
    // follows from the group, although nothing sets it here.
    const auto e = creator->CreateWantedEntrant({5, 17}, foreignDay, origin, today);
    EXPECT_TRUE(e->IsWanted);
    EXPECT_FALSE(e->HasDiscrepancyCompletelyRandom);
    EXPECT_EQ(e->DiscrepancyType, D::IsWanted);
    EXPECT_EQ(e->TrivialDiscrepancyTypes, TrivialDiscrepancyType::None);
    EXPECT_FALSE(e->CaringCustomThing);
    EXPECT_EQ(e->CustumThing, XRayCustumThing::None);
    EXPECT_EQ(e->AppearanceGroup, EntrantAppearanceGroup::OldMale);
    EXPECT_EQ(e->AppearanceId, 17);
    EXPECT_EQ(e->Sex, Sex::Male);
    EXPECT_FALSE(e->Name.empty());
}

TEST_F(EntrantCreatorTest, APlayerStoryPersonIsLoadedIntoTheSettings) {
    StoryAdvancedCountriesSaveData story;
    // Each country gets exactly one state, built from its name, so even a random state has a known
    // result: East can only give East Hills.
    for (const char* n : {"Home", "Far", "Near", "East", "West", "North"})
        story.CountriesInfo.push_back({n, false, -1, {std::string(n) + " Hills"}, {}, {}, {}, {}, {}, {}});
    // The story's countries must be active before the person is loaded and created, as his country
    // East is on no list but this one.
    Countries::LoadYSData(story);
    test::TestPlayerStory(true);

    EntrantInfoSaveData person;
    person.UniqueTag = "Smuggler";
    // Manual makes the group below decide the look, even though CreateEntrant is later handed the
    // full pool.
    person.AppearanceType = InspectorAppearanceType::Manual;
    person.AppearanceGroup = EntrantAppearanceGroup::YoungFemale;
    person.CitizenType = CitizenType::OtherForeign;
    person.ForeignCountry = "East";
    person.HasRandomState = true;
    person.HasRandomName = false;
    person.Name = "Ilse Varn";
    person.HasRandomHeight = false;
    // 181 lies outside the 150 to 175 of this group, so it cannot have come from the weight, which
    // stays random. Finding it in the entrant proves that the fixed height was used.
    person.Height = 181;
    person.HasRandomWeight = true;
    person.RandomDiscrepancyType = RandomDiscrepancyType::Manual;
    person.DiscrepancyType = D::Height;
    person.IsWhitlistBlacklist = true;
    person.WhitlistBlacklistType = EntrantListType::BlackList;
    person.BirthDayYear = 1950;  // not read: the group decides the birth date

    EntrantCreator creator;
    // The random settings come first and the person's are laid over them. In the reverse order the
    // reset would wipe out what the story had set.
    creator.ResetToRandomData(*test::MakeRandomCreator(MainStoryName::Ristova));
    creator.LoadDataYS(person);
    const auto e = creator.CreateEntrant(test::AllLooks(), std::vector<P>{P::Passport, P::IdentitySupplement},
                                         false, false, 0, origin, today);
    EXPECT_EQ(e->UniqueTag, "Smuggler");
    EXPECT_EQ(e->CountryName, "East");
    EXPECT_EQ(e->StateName, "East Hills");
    EXPECT_EQ(e->Name, "Ilse Varn");
    EXPECT_EQ(e->Height, 181);
    EXPECT_EQ(e->Sex, Sex::Female);
    EXPECT_EQ(e->DiscrepancyType, D::Height);
    EXPECT_EQ(e->EntrantListType, EntrantListType::BlackList);
    EXPECT_GE(e->BirthDate, Date(origin.Year - 37, 1, 1));
    // The creator was built for Ristova, but the list still has the six countries loaded above.
    EXPECT_EQ(Countries::CountryInfoList().size(), 6u);  // the player story's list stays active
}

TEST_F(EntrantCreatorTest, OldNumberedCountriesOfTheBaseStoriesGetTheirNames) {
    struct Case {
        MainStoryName story;
        const char* before;
        const char* after;
    };
    // Only 1 and 5 are converted here. In the base stories 6 and 12 are kept as they stand, and in
    // another story even a low number such as 2 is left alone.
    const Case cases[] = {{MainStoryName::Ristova, "1", "Partakna"},
                          {MainStoryName::Common, "5", "Ezireta"},
                          {MainStoryName::Ristova, "6", "6"},
                          {MainStoryName::TessuqeVirus, "2", "2"},
                          {MainStoryName::Ristova, "12", "12"}};
    for (const auto& c : cases) {
        EntrantCreator creator;
        creator._mainStoryName = c.story;
        creator._countryName = c.before;
        creator.FixLegacyCountryNumber();
        EXPECT_EQ(creator._countryName, c.after);
    }
}

TEST_F(EntrantCreatorTest, DrawnValuesNeverLeakIntoLaterEntrants) {
    // The dereference copies the creator, so the changes below touch only this local object. The
    // temporary it was copied from is gone after this line.
    EntrantCreator creator = *test::MakeRandomCreator(MainStoryName::Ristova);
    creator._hasRandomForeignCountry = false;
    creator._hasRandomState = false;
    // Citizenship is still random here, so these calls draw countries, states and purposes. Any
    // value written back into the settings would show in the checks that follow.
    for (int i = 0; i < 20; ++i)
        creator.CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, today);
    EXPECT_FALSE(creator._hasRandomForeignCountry);
    EXPECT_FALSE(creator._hasRandomState);
    EXPECT_EQ(creator._purpose, PurposeType::Visit);
    EXPECT_TRUE(creator._traveledCountries.empty());
    // Made fixed later, the creator gives the designer's values, not the last drawn ones.
    creator._hasRandomCitizenType = false;
    creator._citizenType = CitizenType::OtherForeign;
    creator._countryName = "Bost";
    creator._stateName = "REX";
    creator._hasRandomPurpose = false;
    // Citizenship, country, state and purpose are now all fixed, so a single entrant is enough.
    // The purpose was never assigned in this test; it is the Visit the creator has held from the
    // start.
    const auto e = creator.CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, today);
    EXPECT_EQ(e->CountryName, "Bost");
    EXPECT_EQ(e->StateName, "REX");
    EXPECT_EQ(e->Purpose, PurposeType::Visit);
}

TEST_F(EntrantCreatorTest, ACreatorOfAnotherStoryNeverSwitchesTheDaysCountryList) {
    // This replaces the list loaded by the fixture, so the creator and the day now belong to
    // different stories.
    Countries::LoadMainStoryData(MainStoryName::TessuqeVirus);
    auto creator = test::MakeRandomCreator(MainStoryName::Ristova);
    for (int i = 0; i < 50; ++i) {
        const auto e = creator->CreateEntrant(test::AllLooks(), foreignDay, false, false, 3, origin, today);
        // Addresses are compared, not contents: the active list must be the very same object,
        // which an equal copy would not satisfy.
        EXPECT_EQ(&Countries::CountryInfoList(), &Countries::CountryInfoList_Vaccination());
        // The entrant's country must come from the day's list as well, not from the list of the
        // creator's own story.
        EXPECT_NE(std::find_if(Countries::CountryInfoList().begin(), Countries::CountryInfoList().end(),
                               [&](const CountryInfo& c) { return c.CountryName == e->CountryName; }),
                  Countries::CountryInfoList().end());
    }
}

TEST_F(EntrantCreatorTest, AnEmptyLookPoolIsAClearError) {
    EntrantCreator creator;
    creator._inspectorAppearanceType = InspectorAppearanceType::RandomFemale;
    // The outer index is the appearance group. Only the first two, the female ones, are emptied;
    // the others keep one look, so the error comes from the restricted draw and not from a pool
    // that is empty throughout.
    std::vector<std::vector<int>> looks(6, {1});
    looks[0].clear();
    looks[1].clear();
    EXPECT_THROW(creator.CreateEntrant(looks, foreignDay, false, false, 0, origin, today),
                 std::runtime_error);
}

// Every entrant has one discrepancy from the random set, and neither it nor his trivial one names a paper he
// does not carry, across modes, days, tools and per-entrant conditions.
TEST_F(EntrantCreatorTest, TenThousandEntrantsPerModeEachCarryOneDiscrepancyOnPapersTheyHave) {
    // The day's table takes the addresses of these two conditions. They are declared before it and
    // so outlive it, which must stay so.
    ReqDocEntryPermitPurposeIsWorkCondition work;
    ReqDocCountriesCondition someCountries;
    someCountries._countriesRequireThisDoc = {"Bost", "Talis", "Denber"};
    // An empty condition list asks everyone for the paper. The conditional rows make the set of
    // papers differ between entrants of the same day, which is what the checks below need.
    const std::vector<RequiredDocumentsInDay::DocConstrain> day = {
        {{}, P::Passport},
        {{}, P::IdCard},
        {{Ref<BaseCondition>(&someCountries)}, P::EntryPermit},
        {{}, P::EntryTicket},
        {{Ref<BaseCondition>(&work)}, P::WorkPass},
        {{Ref<BaseCondition>(&someCountries)}, P::IdentitySupplement},
        {{}, P::DiplomaticAuthorization},
    };
    // Maps a main discrepancy to the paper it is about. A missing paper counts too: it can only be
    // missing if the entrant was supposed to carry it.
    const auto needs = [](D d) -> std::vector<P> {
        switch (d) {
            case D::NoPassport:
                return {P::Passport};
            case D::ExpiredPassport:
            case D::PassportPicture:
            case D::Sex:
                return {P::Passport};
            case D::NoIdCard:
            case D::IdCardPicture:
                return {P::IdCard};
            case D::NoEntryPermit:
            case D::ExpiredEntryPermit:
                return {P::EntryPermit};
            case D::NoEntryTicket:
            case D::ExpiredEntryTicket:
                return {P::EntryTicket};
            case D::NoIdentitySupplement:
            case D::ExpiredIdentitySupplement:
                return {P::IdentitySupplement};
            case D::NoWorkPass:
            case D::ExpiredWorkPass:
                return {P::WorkPass};
            // Discrepancies tied to no single paper return nothing, so the loop over needs passes
            // them by. Code, Height and WeightAndXRay have checks of their own further down.
            default:
                return {};
        }
    };
    // The same for minor inconsistencies. A name mismatch needs both papers it compares, while the
    // paper that shows the weight depends on the citizenship.
    const auto trivialPapers = [](TrivialDiscrepancyType t, CitizenType citizen) -> std::vector<P> {
        switch (t) {
            case TrivialDiscrepancyType::Weight:
            case TrivialDiscrepancyType::Weight_Has_Toy:
                return {DiscrepancyCandidates::WeightPaper(citizen)};
            case TrivialDiscrepancyType::NameInIdCardAndPassport:
                return {P::Passport, P::IdCard};
            case TrivialDiscrepancyType::NameInWorkPassAndPassport:
                return {P::Passport, P::WorkPass};
            case TrivialDiscrepancyType::NameInDiplomaticAuthorizationAndPassport:
                return {P::Passport, P::DiplomaticAuthorization};
            case TrivialDiscrepancyType::NameInEntryPermitAndPassport:
                return {P::Passport, P::EntryPermit};
            default:
                return {};
        }
    };
    struct Mode {
        MainStoryName story;
        bool casual;
    };
    for (const Mode mode :
         {Mode{MainStoryName::Ristova, false}, Mode{MainStoryName::Casual, true},
          Mode{MainStoryName::TessuqeVirus, false}, Mode{MainStoryName::StraitofKelvora, false}}) {
        // The country list and the casual flag are global, so both are set anew for each mode.
        // Otherwise the flag from the Casual round would carry over into the two stories after it.
        Countries::LoadMainStoryData(mode.story);
        test::ChooseCasual(mode.casual);
        auto creator = test::MakeRandomCreator(mode.story);
        std::map<D, int> seen;
        for (int i = 0; i < 10000; ++i) {
            // The pattern repeats every six entrants, in step with i % 6 below: 0 has both tools,
            // 3 only fingerprints, 2 and 4 only X-ray, 1 and 5 neither. All four combinations
            // occur.
            const bool fp = i % 3 == 0, xray = i % 2 == 0;
            const auto e = creator->CreateEntrant(test::AllLooks(), day, fp, xray, i % 6, origin, today);
            // The papers are worked out after creation, because the conditions depend on the
            // finished entrant, such as his country and purpose.
            const auto papers = DiscrepancyCandidates::PapersCarriedBy(day, e);
            const int v = static_cast<int>(e->DiscrepancyType);
            // The random set is 0, 2 to 7, 9 to 13 and 15 to 21. Values above that, such as
            // ExpiredVaccineCard at 25 or NoShippingBill at 30, must not be drawn in these modes.
            ASSERT_TRUE(v == 0 || (v >= 2 && v <= 7) || (v >= 9 && v <= 13) || (v >= 15 && v <= 21)) << v;
            // A work-pass fault makes him a worker on his entry permit, and the work pass follows.
            for (auto p : needs(e->DiscrepancyType))
                ASSERT_TRUE(p == P::WorkPass ? papers.CanCarryWorkPass() : papers.Has(p)) << v;
            if (e->DiscrepancyType == D::Code) {
                // One of the two papers is enough, which is why Code is not in needs, where every
                // listed paper is required.
                ASSERT_TRUE(papers.Has(P::EntryPermit) || papers.Has(P::DiplomaticAuthorization));
            }
            if (e->DiscrepancyType == D::Height || e->DiscrepancyType == D::WeightAndXRay ||
                e->TrivialDiscrepancyTypes == TrivialDiscrepancyType::Weight) {
                ASSERT_TRUE(papers.Has(DiscrepancyCandidates::WeightPaper(e->CitizenType))) << v;
            }
            // These are the mismatches possible for this citizenship and these papers. Weight is
            // excluded from the search since it is no name mismatch and was checked just above.
            const auto names = DiscrepancyCandidates::NameMismatches(e->CitizenType, papers);
            if (e->TrivialDiscrepancyTypes != TrivialDiscrepancyType::None &&
                e->TrivialDiscrepancyTypes != TrivialDiscrepancyType::Weight) {
                ASSERT_NE(std::find(names.begin(), names.end(), e->TrivialDiscrepancyTypes), names.end());
            }
            // A minor inconsistency never sits on the paper a missing-paper discrepancy takes out.
            if (v >= 2 && v <= 7) {
                // Taking the first element relies on needs returning a paper for each number from
                // 2 to 7. For example, NoIdCard takes the identity card away, so
                // NameInIdCardAndPassport would have nothing left to compare and must not occur
                // with it.
                const P gone = needs(e->DiscrepancyType).front();
                for (auto p : trivialPapers(e->TrivialDiscrepancyTypes, e->CitizenType))
                    ASSERT_NE(p, gone) << v << " with minor " << static_cast<int>(e->TrivialDiscrepancyTypes);
            }
            if (mode.casual) {
                ASSERT_EQ(e->CitizenType, CitizenType::OtherForeign);
            }
            ++seen[e->DiscrepancyType];
        }
        // Guards against a draw that passes every check by repeating a few values: more than ten
        // different ones must occur in each mode, None included.
        EXPECT_GT(seen.size(), 10u);
    }
}

}  // namespace
}  // namespace vk
