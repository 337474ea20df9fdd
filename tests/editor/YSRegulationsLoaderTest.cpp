// The booth's player-story rule entry: the loader on the booth hands a test day's filters to the first rule
// of the shipped player-story system, which then judges the day's entrants by them.

#include <gtest/gtest.h>

#include "booth/MyGameManager.h"
#include "contracts/IDailyRegulationSystem.h"
#include "core/SceneService.h"
#include "editor/YSRegulationsLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "papers/Countries.h"
#include "papers/StorySaveData.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

using YSRegulationsLoaderTest = RulesTest;

// The filter bars a country for the day. One entrant from that country and one clean entrant go
// through the same system in turn.
TEST_F(YSRegulationsLoaderTest, TheBoothsLoaderGivesTheDayTheShippedSystemJudgingByTheDaysFilters) {
    Countries::LoadMainStoryData(MainStoryName::Ristova);
    ASSERT_NE(engine.Assets().Load<Prefab>("prefabs/booth/BoothDayManager")->Instantiate(), nullptr);
    MyGameManager::GetInstance()->SetCurrentDate(Date(1985, 6, 1));
    // The loader is taken from the scene by its interface, so the one tested is not built by hand.
    auto* loader = FindSceneService<IYSRegulationsLoader>();
    ASSERT_NE(loader, nullptr);

    AuthorizedEntrantsSaveData day;
    ChooseEntrantsSaveData bost;
    bost.CountryName = "Bost";
    bost.Warning = "Nobody from Bost today";
    // The maxima are far above any real entrant. Born in 1960 and judged in 1985, he is 25, well
    // under 300.
    bost.MaxAge = bost.MaxHeight = bost.MaxWeight = 300;
    day.UnallowedEntrantsList = {bost};
    IDailyRegulationSystem* rules = loader->Load(day);
    ASSERT_NE(rules, nullptr);
    // The pointers are equal, so the loader returns the loaded asset itself and not a copy of it.
    EXPECT_EQ(rules, engine.Assets().Load("data/desk/rules/YSRules"));

    auto fromBost = Clean();
    fromBost->CitizenType = CitizenType::OtherForeign;
    fromBost->CountryName = "Bost";
    fromBost->StateName = Countries::GetStatesByCountry("Bost").front();
    fromBost->BirthDate = Date(1960, 1, 1);
    rules->Initialize();
    rules->ResetSystem(fromBost, 0);
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(rules->Check(true).size(), 1u);
    EXPECT_EQ(rules->Check(true).front(), "Nobody from Bost today");
    // A clean entrant on the same system gets no warning, so the first result does not linger
    // after a reset.
    rules->ResetSystem(Clean(), 1);
    EXPECT_TRUE(rules->Check(true).empty());
}

TEST_F(YSRegulationsLoaderTest, ALoaderWithoutASystemGivesNoneAndSaysSo) {
    // A component added to a bare object has no system assigned, which is the failing case here.
    auto* loader = GameObject::Create("Loader")->AddComponent<YSRegulationsLoader>();
    EXPECT_EQ(loader->Load(AuthorizedEntrantsSaveData{}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace vk::test
