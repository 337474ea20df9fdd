// A player story day's rule: the story editor's filter rows by country, sex, city, age on the booth day's
// date, height and weight; the player's own warning, or the fallback text, when a row bans.

#include <gtest/gtest.h>

#include "booth/MyGameManager.h"
#include "desk/DailyRegulationSystem.h"
#include "desk/YSDailyRegulation.h"
#include "engine/object/GameObject.h"
#include "papers/Countries.h"
#include "support/ExpectLogError.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

// Runs the story day's rule on hand-made entrants and compares the warning it gives with the
// expected text. Judge loads the rows into the fixture's rule, makes that rule the only one of a
// new DailyRegulationSystem and returns the first text, or an empty string when there is none. Row
// and From supply a wide row and a plain entrant, so a test narrows just the value it is about.
// The constructor sets up the country data and the booth date before a test builds either.
class PlayerStoryRules : public RulesTest {
protected:
    PlayerStoryRules() {
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        auto* day = GameObject::Create("Booth")->AddComponent<MyGameManager>();
        day->SetCurrentDate(Date(1985, 6, 1));
    }
    // The upper limits of 200, 300 and 300 are wide enough for the entrants used here, so a row
    // filters by country and cities until a test narrows it. An empty warning selects the rule's
    // fallback text.
    static ChooseEntrantsSaveData Row(std::string country, int citiesIdx = 0, std::string warning = "") {
        ChooseEntrantsSaveData r;
        r.CountryName = std::move(country);
        r.CitiesIdx = citiesIdx;
        r.Warning = std::move(warning);
        r.MaxAge = 200;
        r.MaxHeight = 300;
        r.MaxWeight = 300;
        return r;
    }
    static std::shared_ptr<Entrant> From(std::string country, std::string state) {
        auto e = Clean();
        e->CountryName = std::move(country);
        e->StateName = std::move(state);
        e->BirthDate = Date(1960, 1, 1);
        return e;
    }
    // The rule object is kept between calls, so LoadYSData has to replace the rows of the previous
    // call; several tests judge twice with different rows.
    std::string Judge(const AuthorizedEntrantsSaveData& data, std::shared_ptr<Entrant> e, bool approved) {
        rule.LoadYSData(data);
        DailyRegulationSystem day;
        day.regulations = {&rule};
        day.ResetSystem(e, 0);
        const auto& texts = day.Check(approved);
        // The text is returned by value because the local day system ends with this call.
        return texts.empty() ? std::string() : texts.front();
    }
    YSDailyRegulation rule;
};

TEST_F(PlayerStoryRules, ExceptModeBansTheRowsCitiesOnly) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    AuthorizedEntrantsSaveData data;
    data.UnallowedEntrantsList = {Row("Bost", 0, "No Bost today")};
    EXPECT_EQ(Judge(data, From("Bost", "REX"), true), "No Bost today");
    // The same banned entrant gives no warning when refused: the rule speaks up only against a
    // wrong approval.
    EXPECT_EQ(Judge(data, From("Bost", "REX"), false), "");
    EXPECT_EQ(Judge(data, From("Denber", "SOZIANA"), true), "");

    data.UnallowedEntrantsList = {Row("Bost", 4)};  // the first two states only
    EXPECT_EQ(Judge(data, From("Bost", "ROMEH"), true), YSDailyRegulation::DefaultWarning);
    EXPECT_EQ(Judge(data, From("Bost", "TOVERJ"), true), "");
}

TEST_F(PlayerStoryRules, OnlyAllowedModeLetsInWhoFitsARowAndBansOthersWithTheFirstRowsWarning) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    AuthorizedEntrantsSaveData data;
    data.AllEntrantsAreAllowed = false;
    data.CustomeAllowedEntrantsList = {Row("Bost", 0, "Only Bost and Denber"), Row("Denber")};
    EXPECT_EQ(Judge(data, From("Denber", "ARTARIT"), true), "");
    // Partakna fits neither row, so no matching row can supply the text and the first one's
    // warning is used.
    EXPECT_EQ(Judge(data, From("Partakna", "ANZAN"), true), "Only Bost and Denber");

    auto expired = From("Denber", "ARTARIT");
    // The entrant fits the Denber row, yet approval still warns: being on the allowed list does
    // not excuse an expired passport.
    expired->DiscrepancyType = DiscrepancyType::ExpiredPassport;
    EXPECT_EQ(Judge(data, expired, true), RegulationText("warning/expired_passport_warning"));
}

TEST_F(PlayerStoryRules, AgeIsCountedOnTheBoothDaysDate) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    AuthorizedEntrantsSaveData data;
    auto old = Row("Bost");
    // Born on 1 January 1960, the entrant is 25 on 1 June 1985, so a minimum of 25 includes him
    // and the row bans. With 30 he falls outside it. Counting to the real current date would make
    // him older than 30 and break the second check.
    old.MinAge = 25;
    data.UnallowedEntrantsList = {old};
    EXPECT_FALSE(Judge(data, From("Bost", "REX"), true).empty());  // 25 or 26 in 1985
    old.MinAge = 30;
    data.UnallowedEntrantsList = {old};
    EXPECT_EQ(Judge(data, From("Bost", "REX"), true), "");
}

TEST_F(PlayerStoryRules, ABadRowIsReportedAndTheOthersStillJudge) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    AuthorizedEntrantsSaveData data;
    // The unknown country stands first, so giving up at the bad row would lose the Bost ban behind
    // it.
    data.UnallowedEntrantsList = {Row("Atlantis"), Row("Bost", 0, "Bost is closed")};
    EXPECT_EQ(Judge(data, From("Bost", "REX"), true), "Bost is closed");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "country 'Atlantis'"));
}

TEST_F(PlayerStoryRules, WhiteListedEntrantsPassWhateverTheRows) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    AuthorizedEntrantsSaveData data;
    data.UnallowedEntrantsList = {Row("Bost")};
    auto white = From("Bost", "REX");
    // The row would ban this entrant without the white list, as the first test shows for the same
    // country and state.
    white->EntrantListType = EntrantListType::WhiteList;
    EXPECT_EQ(Judge(data, white, true), "");
}

TEST_F(PlayerStoryRules, CitiesByIndexPickSubsetsOfTheFirstThreeStates) {
    ::vk::test::ExpectLogError provoked0{"There is no dayContainer with Day: Day1"};
    using V = std::vector<std::string>;
    EXPECT_EQ(YSDailyRegulation::GetCitiesByIdx("Bost", 0), (V{"ROMEH", "REX", "TOVERJ"}));
    // Index 3 is the third state alone, 5 the first and third, 6 the second and third. Index 7
    // yields an empty list, not all the states as 0 does.
    EXPECT_EQ(YSDailyRegulation::GetCitiesByIdx("Bost", 3), (V{"TOVERJ"}));
    EXPECT_EQ(YSDailyRegulation::GetCitiesByIdx("Bost", 5), (V{"ROMEH", "TOVERJ"}));
    EXPECT_EQ(YSDailyRegulation::GetCitiesByIdx("Bost", 6), (V{"REX", "TOVERJ"}));
    EXPECT_TRUE(YSDailyRegulation::GetCitiesByIdx("Bost", 7).empty());
}

}  // namespace
}  // namespace vk::test
