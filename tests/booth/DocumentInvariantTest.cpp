// Over many seeded entrants of every mode, an entrant's papers disagree with him, with each other and with
// the day in exactly the planted discrepancy and minor inconsistency, and in nothing else.

#include <gtest/gtest.h>

#include "booth/PaperTestSupport.h"
#include "desk/FingerprintSystem.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class PaperInvariant : public PaperTest {
protected:
    Date RandomToday() {
        if (Random::Range(0, 2) == 0) {
            const auto edges = EdgeDates();
            return edges[static_cast<std::size_t>(Random::Range(0, static_cast<int>(edges.size())))];
        }
        const int year = Random::Range(1990, 2031);
        const int month = Random::Range(1, 13);
        return Date(year, month, Random::Range(1, Date::DaysInMonth(year, month) + 1));
    }
};

TEST_F(PaperInvariant, PapersDisagreeInExactlyThePlantedDiscrepancyInEveryMode) {
    auto* fingerprints = GameObject::Create("Fingerprint")->AddComponent<FingerprintSystem>();
    Log::SetEnabled(false);  // 50,000 paper sets log their counts
    std::map<std::string, int> plantedSeen;
    for (const auto& mode : AllModes(assets)) {
        countries->SetList(CountriesOf(mode.Story));
        int failures = 0;
        for (int i = 0; i < 10000 && failures < 5; ++i) {
            const Date today = RandomToday();
            const auto& day =
                mode.Days[static_cast<std::size_t>(Random::Range(0, static_cast<int>(mode.Days.size())))]
                    .Documents;
            Entrant entrant = MakeRandomEntrant(day, mode.Story, today);
            const auto carried = CarriedKinds(day, entrant);
            fingerprints->SetAliasName("left over from the last entrant");
            auto papers = assets.generator->GenerateDocuments(entrant, today, assets.looks, day, nullptr);
            const auto found = FindDisagreements(entrant, carried, papers, today, assets.generator->_code,
                                                 CountriesOf(mode.Story).Names.front(), assets.looks);
            const auto expected = ExpectedDisagreements(entrant);
            if (!Matches(found, expected)) {
                ++failures;
                ADD_FAILURE() << mode.Name << " entrant " << i << " on " << today.Year << "-" << today.Month
                              << "-" << today.Day << ", discrepancy "
                              << static_cast<int>(entrant.DiscrepancyType) << ", minor "
                              << static_cast<int>(entrant.TrivialDiscrepancyTypes) << ", citizen "
                              << static_cast<int>(entrant.CitizenType) << ": found " << Describe(found);
            }
            // The alias is the planted false name, and only that.
            const bool nameMismatch = static_cast<int>(entrant.TrivialDiscrepancyTypes) >= 1 &&
                                      static_cast<int>(entrant.TrivialDiscrepancyTypes) <= 4 &&
                                      entrant.DiscrepancyType != DiscrepancyType::FakePassport &&
                                      !entrant.IsWarSoldier &&
                                      entrant.DiscrepancyType != DiscrepancyType::NoDocument;
            if (nameMismatch) {
                EXPECT_FALSE(fingerprints->aliasName().empty());
                EXPECT_NE(fingerprints->aliasName(), entrant.Name);
            } else if (!entrant.IsWarSoldier && entrant.DiscrepancyType != DiscrepancyType::FakePassport &&
                       entrant.DiscrepancyType != DiscrepancyType::NoDocument) {
                EXPECT_EQ(fingerprints->aliasName(), "");
            }
            for (const auto& s : found) ++plantedSeen[s.substr(0, s.find(':'))];
        }
        EXPECT_EQ(failures, 0) << mode.Name;
    }
    Log::SetEnabled(true);
    // The run really planted every kind of fault.
    for (const char* kind : {"missing", "expired", "picture", "code", "name", "height", "weight", "sex"})
        EXPECT_GT(plantedSeen[kind], 50) << kind;
}

}  // namespace
}  // namespace vk::test
