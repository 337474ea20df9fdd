// The shipped rules of the casual days and the first story days, run over seeded entrants from the real
// creators: every verdict is judged one way right and the other wrong; an entrant with a discrepancy is
// never let in unless his list or the day's rules demand it; a clean entrant is let in unless the day's
// rules keep him out; every warning has a text.

#include <gtest/gtest.h>

#include "desk/CasualRegulation.h"
#include "desk/DailyRegulationSystem.h"
#include "engine/base/Random.h"
#include "papers/Countries.h"
#include "papers/CreatorTestSupport.h"
#include "papers/RequiredDocumentsInDay.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

constexpr int kEntrants = 10000;

class RulesContent : public BoothTest {
protected:
    template <typename T>
    T* Load(const std::string& id) {
        T* a = engine.Assets().Load<T>(id);
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    // What the day's casual rule demands of a clean entrant on no list, worked out from its rows apart from
    // the rule's own judgement: true when he must be kept out.
    static bool KeptOut(const CasualRegulation& rule, const Entrant& e) {
        auto& r = const_cast<CasualRegulation&>(rule);
        auto fits = [&](const ChoosedEntrants& row) { return CasualRegulation::Test(row, e).All(); };
        if (!r.UnallowedEntrantsList().empty())
            return std::any_of(r.UnallowedEntrantsList().begin(), r.UnallowedEntrantsList().end(), fits);
        const auto& allowed = r.OnlyAllowedEntrantsList();
        return !allowed.empty() && std::none_of(allowed.begin(), allowed.end(), fits);
    }
};

TEST_F(RulesContent, TenThousandCasualEntrantsAreJudgedByTheirDaysRules) {
    ChooseCasual(true);
    Countries::LoadMainStoryData(MainStoryName::Casual);
    auto* list = Load<DailyRegulationSystemList>("data/desk/rules/casual/CasualRules");
    auto* required = Load<RequiredDocumentsInDay>("data/booth/required/RequiredDocumentsInDay");
    ASSERT_TRUE(list && required);
    required->LoadCasualRequiredDocuments();
    ASSERT_EQ(list->List.size(), required->RequiredDocuments.size());
    auto creator = MakeRandomCreator(MainStoryName::Casual);

    // Every judgement logs its tests; only errors are kept: the rows must fit every entrant the creator
    // makes, so none says the day's data is wrong.
    int errors = 0;
    std::string firstError;
    Log::Sink previous = Log::SetSink([&](const LogLine& line) {
        if (line.Level == LogLevel::Error && errors++ == 0) firstError = line.Text;
    });
    int keptOut = 0, withDiscrepancy = 0, failures = 0;
    for (int i = 0; i < kEntrants && failures < 5; ++i) {
        const int day = Random::Range(0, static_cast<int>(list->List.size()));
        const Date today = Date::AddDay(Date(1990, 3, 1), Random::Range(0, 3000));
        auto e = creator->CreateEntrant(AllLooks(),
                                        required->RequiredDocuments[static_cast<std::size_t>(day)].Documents,
                                        true, true, day, Date::AddDay(today, -day), today);
        DailyRegulationSystem& system = *list->List[static_cast<std::size_t>(day)];
        system.Initialize();
        system.ResetSystem(e, i);
        const std::vector<std::string> approved = system.Check(true);
        const std::vector<std::string> denied = system.Check(false);

        bool mustDeny = e->DiscrepancyType != DiscrepancyType::None;
        if (e->EntrantListType != EntrantListType::None) {
            mustDeny = e->EntrantListType == EntrantListType::BlackList;
        } else if (const auto* rule =
                       dynamic_cast<const CasualRegulation*>(system.GetRegulations().front().Get());
                   rule && KeptOut(*rule, *e)) {
            ++keptOut;
            mustDeny = true;
        }
        if (e->DiscrepancyType != DiscrepancyType::None) ++withDiscrepancy;
        const bool ok =
            (mustDeny ? !approved.empty() && denied.empty() : approved.empty() && !denied.empty()) &&
            std::none_of(approved.begin(), approved.end(), [](auto& t) { return t.empty(); }) &&
            std::none_of(denied.begin(), denied.end(), [](auto& t) { return t.empty(); });
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "entrant " << i << " of day " << day << " from " << e->CountryName
                          << ", discrepancy " << static_cast<int>(e->DiscrepancyType) << ", list "
                          << static_cast<int>(e->EntrantListType) << ": must deny " << mustDeny
                          << ", approval texts " << approved.size() << ", denial texts " << denied.size();
        }
    }
    Log::SetSink(std::move(previous));
    EXPECT_EQ(errors, 0) << firstError;
    // The days keep a good share out, and the creator plants enough trouble to test both verdicts.
    EXPECT_GT(keptOut, kEntrants / 20);
    EXPECT_GT(withDiscrepancy, kEntrants / 10);
    EXPECT_LT(withDiscrepancy + keptOut, kEntrants);
}

TEST_F(RulesContent, StoryDaysJudgeEveryVerdictOneWayRight) {
    struct Story {
        MainStoryName name;
        const char* list;
    };
    for (Story story :
         {Story{MainStoryName::Ristova, "data/desk/rules/Ristova/RistovaRules"},
          Story{MainStoryName::TessuqeVirus, "data/desk/rules/TessuqeVirus/TessuqeVirusRules"},
          Story{MainStoryName::StraitofKelvora, "data/desk/rules/StraitofKelvora/StraitofKelvoraRules"}}) {
        SCOPED_TRACE(MainStoryNameText(story.name));
        ChooseMainStory(story.name);
        Countries::LoadMainStoryData(story.name);
        auto* list = Load<DailyRegulationSystemList>(story.list);
        auto* required = Load<RequiredDocumentsInDay>("data/booth/required/RequiredDocumentsInDay");
        ASSERT_TRUE(list && required);
        required->LoadMainStoryRequiredDocuments(story.name);
        auto creator = MakeRandomCreator(story.name);
        Log::SetEnabled(false);
        int wrongApprovals = 0;
        for (int i = 0; i < 2000; ++i) {
            const int day = Random::Range(0, static_cast<int>(list->List.size()));
            const auto& docs = required->RequiredDocuments[static_cast<std::size_t>(std::min<std::size_t>(
                static_cast<std::size_t>(day), required->RequiredDocuments.size() - 1))];
            const Date today = Date::AddDay(Date(1986, 5, 1), day);
            auto e =
                creator->CreateEntrant(AllLooks(), docs.Documents, true, true, day, Date(1986, 5, 1), today);
            DailyRegulationSystem& system = *list->List[static_cast<std::size_t>(day)];
            system.Initialize();
            system.ResetSystem(e, i);
            const bool approvalWrong = !system.Check(true).empty();
            const bool denialWrong = !system.Check(false).empty();
            EXPECT_NE(approvalWrong, denialWrong) << "entrant " << i << " of day " << day;
            // Jorboma's expired vaccine cards are let in on the virus story's fourth day.
            const bool excused =
                e->CountryName == "Jorboma" && e->DiscrepancyType == DiscrepancyType::ExpiredVaccineCard;
            if (e->DiscrepancyType != DiscrepancyType::None && e->EntrantListType == EntrantListType::None &&
                !excused) {
                EXPECT_TRUE(approvalWrong) << "entrant " << i << " of day " << day;
            }
            wrongApprovals += approvalWrong;
        }
        Log::SetEnabled(true);
        EXPECT_GT(wrongApprovals, 0);
    }
}

}  // namespace
}  // namespace vk::test
