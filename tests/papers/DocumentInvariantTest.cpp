// Over 10,000 seeded entrants of every mode, made by the real entrant creator as the day manager asks for
// them, an entrant's papers disagree with him, with each other and with the day in exactly the planted
// discrepancy and minor inconsistency, and in nothing else. One test per mode, so they run side by side.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "papers/Countries.h"
#include "papers/CreatorTestSupport.h"
#include "papers/PaperTestSupport.h"

namespace vk::test {
namespace {

int Below(int n) {
    return Random::Range(0, n);
}

bool Chance(float p) {
    return Random::Range(0.0f, 1.0f) < p;
}

class PaperInvariant : public BoothTest {
protected:
    static constexpr int kEntrants = 10000;

    // The random creator of the mode with some designer switches turned, so scripted-person settings go
    // through the papers too: set per entrant by Vary.
    struct Creators {
        std::unique_ptr<EntrantCreator> random;
        std::unique_ptr<EntrantCreator> varied;
    };

    Date RandomToday() {
        if (Below(2) == 0) {
            const auto edges = EdgeDates();
            return edges[static_cast<std::size_t>(Below(static_cast<int>(edges.size())))];
        }
        const int year = Random::Range(1990, 2031);
        const int month = Random::Range(1, 13);
        return Date(year, month, Random::Range(1, Date::DaysInMonth(year, month) + 1));
    }

    std::vector<std::vector<int>> LookPools() const {
        std::vector<std::vector<int>> pools(6);
        for (int g = 0; g < 6; ++g)
            for (int i = 0; i < assets.looks.Count(g); ++i) pools[static_cast<std::size_t>(g)].push_back(i);
        return pools;
    }

    // One designer variation of the random creator; false when the creator is left as the random one.
    bool Vary(EntrantCreator& c, const EntrantCreator& random, const Entries& day, Date today) {
        c.ResetToRandomData(random);
        const int variation = Below(9);
        switch (variation) {
            case 0:
                c._oppositeSexPicture = true;
                break;
            case 1:  // an expired paper on a date the designer chose, as a date or as days after day 0
                c._hasRandomDiscrepancyExpirationDatess = false;
                if (Chance(0.5f)) {
                    c._discrepancysExpireType = EditorDateType::Direct;
                    c._discrepancyExpirationDate = Date::AddDay(today, -Random::Range(1, 400));
                } else {
                    c._discrepancysExpireType = EditorDateType::Extra;
                    c._extraDiscrepancyDate = {Random::Range(0, 40), Random::Range(0, 3), 0};
                }
                break;
            case 6: {  // papers with set expiries, some of them already past on this day
                c._hasAnySpecificExpirationDates = true;
                c._passportHasSpecificExpirationDate = c._entryPermitHasSpecificExpirationDate =
                    c._workPassHasSpecificExpirationDate = c._vaccineCardHasSpecificExpirationDate =
                        c._identitySupplementHasSpecificExpirationDate = true;
                const EditorDateType kind = Chance(0.5f) ? EditorDateType::Extra : EditorDateType::Direct;
                c._passExpireType = c._entryPermitExpireType = c._workPassExpireType =
                    c._vaccineCardExpireType = c._iDSupplementExpireType = kind;
                const EntrantCreatorData::ExtraDate extra{Random::Range(0, 60), 0, 0};
                c._extraPassDate = c._extraEntryPermitDate = c._extraWorkPassDate = c._extraVaccineCardDate =
                    c._extraIDSupplementDate = extra;
                const Date set = Date::AddDay(today, Random::Range(-30, 30));
                c._passportExpirationDate = c._entryPermitExpirationDate = c._workPassExpirationDate =
                    c._vaccineCardExpirationDate = c._identitySupplementExpirationDate = set;
                break;
            }
            case 2:
                c._inspectorAppearanceType = InspectorAppearanceType::Manual;
                c._appearanceGroup = static_cast<EntrantAppearanceGroup>(Below(6));
                c._hasCustomApearance = true;
                c._sex = IsFemaleGroup(c._appearanceGroup) ? Sex::Female : Sex::Male;
                c._customApearanceType = CustomApearnceType::Professor;
                break;
            case 3:
                c._inspectorAppearanceType = Chance(0.5f) ? InspectorAppearanceType::RandomMale
                                                          : InspectorAppearanceType::RandomFemale;
                break;
            case 4: {  // one paper handed over later
                std::vector<DocumentType> kinds;
                for (const auto& e : day) kinds.push_back(e.Doc);
                c._givenLaterDocs = {kinds[static_cast<std::size_t>(Below(static_cast<int>(kinds.size())))]};
                break;
            }
            case 5:  // the scripted persons whose papers replace or lack the whole set
                if (Chance(0.5f)) {
                    c._isWarSoldier = true;  // a scripted soldier: his visa shows no planted fault
                    c._randomDiscrepancyType = RandomDiscrepancyType::None;
                } else {
                    c._randomDiscrepancyType = RandomDiscrepancyType::Manual;
                    c._discrepancyType =
                        Chance(0.5f) ? DiscrepancyType::FakePassport : DiscrepancyType::NoDocument;
                }
                break;
            default:
                break;
        }
        // Ships carry cargo, sometimes of a kind that needs a vessel safety certificate.
        if (c._mainStoryName == MainStoryName::StraitofKelvora)
            for (int i = Below(4); i > 0; --i)
                c._shipCargoItems.push_back(
                    {static_cast<ECargoCat>(Below(11)), "cargo/item", Random::Range(1, 50)});
        return variation <= 6;
    }

    void RunMode(int index) {
        auto modes = AllModes(assets);
        const PaperMode& mode = modes[static_cast<std::size_t>(index)];
        ChooseCasual(mode.Casual);
        Countries::LoadMainStoryData(mode.Story);  // the day set-up; the papers' names come from here too
        const std::string home = Countries::GetMainCountry()->CountryName;
        auto random = MakeRandomCreator(mode.Story);
        EntrantCreator creator;
        const auto pools = LookPools();

        Log::SetEnabled(false);  // every entrant and paper set logs a line
        std::map<std::string, int> plantedSeen;
        std::map<DiscrepancyType, int> drawnKinds;
        std::map<TrivialDiscrepancyType, int> drawnMinorKinds;
        int failures = 0;
        for (int i = 0; i < kEntrants && failures < 5; ++i) {
            const Date today = RandomToday();
            const int dayIndex = Below(static_cast<int>(mode.Days.size()));
            const auto& day = mode.Days[static_cast<std::size_t>(dayIndex)].Documents;
            const Date origin = Date::AddDay(today, -dayIndex);  // the story's day 0
            const bool varied = Vary(creator, *random, day, today);
            const bool fingerprint = Chance(0.5f), xray = Chance(0.5f);
            std::shared_ptr<Entrant> made;
            if (Chance(0.05f)) {
                const int group = Below(6);
                made = creator.CreateWantedEntrant({group, Below(assets.looks.Count(group))}, day, origin,
                                                   today);
            } else {
                made = creator.CreateEntrant(pools, day, fingerprint, xray, dayIndex, origin, today);
            }
            Entrant& entrant = *made;
            const bool plainRandom = !varied && !entrant.IsWanted;
            if (plainRandom) {
                ++drawnKinds[entrant.DiscrepancyType];
                ++drawnMinorKinds[entrant.TrivialDiscrepancyTypes];
            }
            assets.generator->_alias = "left over from the last entrant";
            auto papers = assets.generator->GenerateDocuments(entrant, today, assets.looks, day, nullptr);
            // What he must carry is judged on what his papers say of him: the set may have made him a
            // worker, and a missing work pass leaves his permit reading Work.
            Entrant judged = entrant;
            if (entrant.DiscrepancyType == DiscrepancyType::NoWorkPass && Find<EntryPermit>(papers))
                judged.Purpose = PurposeType::Work;
            const auto carried = CarriedKinds(day, judged);
            const auto found = FindDisagreements(entrant, carried, papers, today, assets.generator->_code,
                                                 home, assets.looks);
            if (!Matches(found, ExpectedDisagreements(entrant))) {
                ++failures;
                ADD_FAILURE() << mode.Name << " entrant " << i << " on " << today.Year << "-" << today.Month
                              << "-" << today.Day << ", day " << dayIndex << ", discrepancy "
                              << static_cast<int>(entrant.DiscrepancyType) << ", minor "
                              << static_cast<int>(entrant.TrivialDiscrepancyTypes) << ", citizen "
                              << static_cast<int>(entrant.CitizenType) << ": found " << Describe(found);
            }
            // The alias is the planted false name, and only that: nothing of the last entrant's survives,
            // whatever papers this one carries.
            const bool fullSet = !entrant.IsWarSoldier &&
                                 entrant.DiscrepancyType != DiscrepancyType::FakePassport &&
                                 entrant.DiscrepancyType != DiscrepancyType::NoDocument;
            const int minor = static_cast<int>(entrant.TrivialDiscrepancyTypes);
            if (fullSet && minor >= 1 && minor <= 4) {
                EXPECT_FALSE(assets.generator->_alias.empty());
                EXPECT_NE(assets.generator->_alias, entrant.Name);
            } else {
                EXPECT_EQ(assets.generator->_alias, "") << mode.Name << " entrant " << i;
            }
            for (const auto& s : found) ++plantedSeen[s.substr(0, s.find(':'))];
        }
        Log::SetEnabled(true);
        EXPECT_EQ(failures, 0) << mode.Name;
        // The run really planted the faults this mode's papers can show.
        std::vector<const char*> kinds = {"expired", "picture", "sex", "missing"};
        if (mode.Story != MainStoryName::StraitofKelvora)
            kinds.insert(kinds.end(), {"code", "name", "height", "weight"});
        for (const char* kind : kinds) EXPECT_GT(plantedSeen[kind], 20) << mode.Name << " " << kind;
        // Every kind the draw allows on this mode's days turns up among the plain random entrants, and no
        // other kind does.
        const auto [allowed, allowedMinor] = AllowedDraws(mode);
        for (auto kind : allowed)
            EXPECT_GT(drawnKinds[kind], 0)
                << mode.Name << " never drew discrepancy " << static_cast<int>(kind);
        for (const auto& [kind, count] : drawnKinds)
            EXPECT_TRUE(kind == DiscrepancyType::None || allowed.count(kind))
                << mode.Name << " drew discrepancy " << static_cast<int>(kind) << " " << count << " times";
        for (auto kind : allowedMinor)
            EXPECT_GT(drawnMinorKinds[kind], 0)
                << mode.Name << " never drew minor " << static_cast<int>(kind);
        for (const auto& [kind, count] : drawnMinorKinds)
            EXPECT_TRUE(kind == TrivialDiscrepancyType::None || allowedMinor.count(kind))
                << mode.Name << " drew minor " << static_cast<int>(kind) << " " << count << " times";
    }

    // The discrepancy kinds the draw can give on some day of the mode, by the day's required papers alone
    // (conditions are satisfiable by some entrant), and the minor kinds likewise.
    static std::pair<std::set<DiscrepancyType>, std::set<TrivialDiscrepancyType>> AllowedDraws(
        const PaperMode& mode) {
        using D = DiscrepancyType;
        using T = TrivialDiscrepancyType;
        using P = DocumentType;
        std::set<D> kinds;
        std::set<T> minor;
        for (std::size_t index = 0; index < mode.Days.size(); ++index) {
            const auto& day = mode.Days[index].Documents;
            const auto required = [&](P kind) { return RequiredDocumentsInDay::IsRequired(day, kind); };
            if (!required(P::Passport)) continue;
            kinds.insert({D::ExpiredPassport, D::PassportPicture, D::Sex, D::NameAndFingerprint});
            if (index >= 2) kinds.insert(D::NoPassport);
            if (!mode.Casual && required(P::IdCard)) {
                kinds.insert({D::NoIdCard, D::IdCardPicture, D::Height, D::WeightAndXRay});
                minor.insert({T::NameInIdCardAndPassport, T::Weight});
            }
            if (required(P::EntryPermit)) {
                kinds.insert({D::NoEntryPermit, D::Code, D::ExpiredEntryPermit});
                minor.insert(T::NameInEntryPermitAndPassport);
            }
            if (required(P::EntryTicket)) kinds.insert({D::NoEntryTicket, D::ExpiredEntryTicket});
            if (required(P::IdentitySupplement)) {
                kinds.insert(
                    {D::NoIdentitySupplement, D::Height, D::ExpiredIdentitySupplement, D::WeightAndXRay});
                minor.insert(T::Weight);
            }
            if (required(P::WorkPass)) {
                kinds.insert({D::NoWorkPass, D::ExpiredWorkPass});
                minor.insert(T::NameInWorkPassAndPassport);
            }
            if (!mode.Casual && required(P::DiplomaticAuthorization)) {
                kinds.insert(D::Code);
                minor.insert(T::NameInDiplomaticAuthorizationAndPassport);
            }
        }
        return {kinds, minor};
    }

    PaperAssets assets;
};

TEST_F(PaperInvariant, CasualPapersDisagreeInExactlyThePlantedDiscrepancy) {
    RunMode(0);
}
TEST_F(PaperInvariant, EndlessPapersDisagreeInExactlyThePlantedDiscrepancy) {
    RunMode(1);
}
TEST_F(PaperInvariant, RistovaPapersDisagreeInExactlyThePlantedDiscrepancy) {
    RunMode(2);
}
TEST_F(PaperInvariant, TessuqeVirusPapersDisagreeInExactlyThePlantedDiscrepancy) {
    RunMode(3);
}
TEST_F(PaperInvariant, StraitofKelvoraPapersDisagreeInExactlyThePlantedDiscrepancy) {
    RunMode(4);
}

}  // namespace
}  // namespace vk::test
