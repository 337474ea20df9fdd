// Over 10,000 seeded entrants of every mode, made by the real entrant creator as the day manager asks for
// them, an entrant's papers disagree with him, with each other and with the day in exactly the planted
// discrepancy and minor inconsistency, and in nothing else. One test per mode, so they run side by side.

#include <gtest/gtest.h>

#include <map>

#include "booth/BoothTestSupport.h"
#include "booth/Countries.h"
#include "booth/PaperTestSupport.h"
#include "desk/FingerprintSystem.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"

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

    // One designer variation of the random creator.
    void Vary(EntrantCreator& c, const EntrantCreator& random, const Entries& day, Date today) {
        c.ResetToRandomData(random);
        switch (Below(8)) {
            case 0:
                c._oppositeSexPicture = true;
                break;
            case 1:  // an expired paper on a date the designer chose
                c._hasRandomDiscrepancyExpirationDatess = false;
                c._discrepancysExpireType = EditorDateType::Direct;
                c._discrepancyExpirationDate = Date::AddDay(today, -Random::Range(1, 400));
                break;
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
    }

    void RunMode(int index) {
        auto modes = AllModes(assets);
        const PaperMode& mode = modes[static_cast<std::size_t>(index)];
        auto* fingerprints = GameObject::Create("Fingerprint")->AddComponent<FingerprintSystem>();
        ChooseCasual(mode.Casual);
        Countries::LoadMainStoryData(mode.Story);  // the day set-up; the papers' names come from here too
        const std::string home = Countries::GetMainCountry()->CountryName;
        auto random = MakeRandomCreator(mode.Story);
        EntrantCreator creator;
        const auto pools = LookPools();

        Log::SetEnabled(false);  // every entrant and paper set logs a line
        std::map<std::string, int> plantedSeen;
        int failures = 0;
        for (int i = 0; i < kEntrants && failures < 5; ++i) {
            const Date today = RandomToday();
            const int dayIndex = Below(static_cast<int>(mode.Days.size()));
            const auto& day = mode.Days[static_cast<std::size_t>(dayIndex)].Documents;
            const Date origin = Date::AddDay(today, -dayIndex);  // the story's day 0
            Vary(creator, *random, day, today);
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
            const auto carried = CarriedKinds(day, entrant);
            fingerprints->SetAliasName("left over from the last entrant");
            auto papers = assets.generator->GenerateDocuments(entrant, today, assets.looks, day, nullptr);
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
            // The alias is the planted false name, and only that.
            const bool fullSet = !entrant.IsWarSoldier &&
                                 entrant.DiscrepancyType != DiscrepancyType::FakePassport &&
                                 entrant.DiscrepancyType != DiscrepancyType::NoDocument;
            const int minor = static_cast<int>(entrant.TrivialDiscrepancyTypes);
            if (fullSet && minor >= 1 && minor <= 4) {
                EXPECT_FALSE(fingerprints->aliasName().empty());
                EXPECT_NE(fingerprints->aliasName(), entrant.Name);
            } else if (fullSet) {
                EXPECT_EQ(fingerprints->aliasName(), "");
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
