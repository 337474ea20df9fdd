// The booth day manager: the real booth prefab sets up the day of the running mode from its scripts, calls
// the day's entrants, judges each verdict when he leaves and ends the day by its rule. A casual day is played
// from the first call to the result section with the real random entrant, his real papers and the casual
// rules; the desk's hand-over is the test mode's finish of the visit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/ArrestSystem.h"
#include "booth/BaseDamageableNPC.h"
#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/LightingSystem.h"
#include "booth/MyGameManager.h"
#include "contracts/IClock.h"
#include "contracts/IDocPositionChecker.h"
#include "contracts/IPassportModifierSystem.h"
#include "contracts/IReviewManager.h"
#include "contracts/ISectionManager.h"
#include "core/GameConfig.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/EntrantCreator.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeBoothServices.h"
#include "support/FakeOnlineServices.h"
#include "support/ModeFixtures.h"

namespace vk::test {

// Hears the manager's date-changed response.
class DateProbe : public Component {
public:
    void OnDateChanged(GameObject* sender, Date date) {
        senders.push_back(sender);
        dates.push_back(date);
    }
    std::vector<GameObject*> senders;
    std::vector<Date> dates;
};

}  // namespace vk::test

namespace vk {
VK_TYPE_NO_FIELDS(test::DateProbe, Component);
VK_METHODS(test::DateProbe, OnDateChanged);
}  // namespace vk

namespace vk::test {
namespace {

// The day clock with its time out when the test says.
class FakeClock : public Component, public IClock {
public:
    void Initialize(float, int) override {}
    void StartClock() override {}
    void StopClock() override { ++stops; }
    void PauseClock() override {}
    void BeginClock() override {}
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    void TimeFinished() override { finished = true; }
    void PlayFinishSound() override {}
    bool IsTimeFinished() const override { return finished; }
    bool IsActive() const override { return active; }
    float CurTime() const override { return 0; }
    bool finished = false, active = false;
    int stops = 0;
};

class FakeSections : public Component, public ISectionManager {
public:
    void ChangeSection(SectionType type, std::function<void()> changed) override {
        changes.push_back(type);
        if (changed) changed();
    }
    const Section* CurrentSection() const override { return nullptr; }
    const Section* PreviousSection() const override { return nullptr; }
    std::vector<SectionType> changes;
};

// The passport modifier as the day manager drives it; switching it off hides its object, as the desk's does.
class FakePassportModifier : public Component, public IPassportModifierSystem {
public:
    bool IsTestMode() const override { return testMode; }
    void Initialize(std::shared_ptr<Entrant> entrant, BaseEntrantController* controller, Date date) override {
        entrants.push_back(std::move(entrant));
        controllers.push_back(controller);
        dates.push_back(date);
    }
    void Activate() override { gameObject().SetActive(true); }
    void Deactivate() override { gameObject().SetActive(false); }
    void ResetUsedCountThisDay() override { ++resets; }
    bool testMode = false;
    int resets = 0;
    std::vector<std::shared_ptr<Entrant>> entrants;
    std::vector<BaseEntrantController*> controllers;
    std::vector<Date> dates;
};

struct FinishedDays : IGameEventListenerT<int> {
    void OnEventRaised(GameObject*, int& day) override { days.push_back(day); }
    std::vector<int> days;
};
struct NextEntrants : IGameEventListenerT<NextEntrantEventData> {
    void OnEventRaised(GameObject*, NextEntrantEventData& data) override { got.push_back(data); }
    std::vector<NextEntrantEventData> got;
};

class MyGameManagerTest : public EngineTest {
protected:
    MyGameManagerTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        services = GameObject::Create("Booth");
        clock = services->AddComponent<FakeClock>();
        sections = services->AddComponent<FakeSections>();
        assets = services->AddComponent<CountingPlayerAssets>();
        services->AddComponent<FakeInventory>();
        services->AddComponent<FakeCargoDuty>()->duty = 34;  // the desk's customs office
    }
    ~MyGameManagerTest() override {
        if (finishedEvent) finishedEvent->RemoveListener(&finished);
        if (nextEvent) nextEvent->RemoveListener(&next);
    }
    // The shipped booth day manager, opened on the given day of the given mode.
    MyGameManager* OpenBooth(bool casual, int day, MainStoryName story = MainStoryName::Ristova) {
        if (casual)
            ChooseCasual(true);
        else
            ChooseMainStory(story);
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        finishedEvent =
            engine.Assets().Load<AllEntrantFinishedGameEvent>("data/booth/events/AllEntrantFinished");
        finishedEvent->AddListener(&finished);
        nextEvent = engine.Assets().Load<NextEntrantGameEvent>("data/booth/events/NextEntrant");
        nextEvent->AddListener(&next);
        boothObj = engine.Assets().Load<Prefab>("prefabs/booth/BoothDayManager")->Instantiate();
        EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
        return boothObj ? boothObj->GetComponent<MyGameManager>() : nullptr;
    }

    GameObject* services = nullptr;
    FakeClock* clock = nullptr;
    FakeSections* sections = nullptr;
    CountingPlayerAssets* assets = nullptr;
    GameObject* boothObj = nullptr;
    AllEntrantFinishedGameEvent* finishedEvent = nullptr;
    NextEntrantGameEvent* nextEvent = nullptr;
    FinishedDays finished;
    NextEntrants next;
};

TEST_F(MyGameManagerTest, OpeningTheBoothSectionOfTheGameSceneSetsUpTheDayOfTheRunningMode) {
    std::vector<std::string> errors =
        SceneRegistry::BuildFile(VK_SOURCE_DIR "/resources/scenes/GameScene.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    ChooseCasual(true);
    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 1;
    ISectionManager* scenes = nullptr;
    for (ISectionManager* s : FindObjectsByType<ISectionManager>())
        if (s != sections) scenes = s;
    ASSERT_NE(scenes, nullptr);
    scenes->ChangeSection(SectionType::MainSection);
    ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
    MyGameManager* manager = MyGameManager::GetInstance();
    ASSERT_NE(manager->DayContainer(), nullptr);
    EXPECT_EQ(manager->DayContainer(), &(*manager->CasualDayContainers())[1]);
    EXPECT_EQ(manager->CasualDayContainersLength(), 10);
    const Date origin = engine.Assets().Load<DateContainer>("data/core/OriginDate")->Date();
    EXPECT_EQ(manager->CurrentDate(), Date::AddDay(origin, 1));
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
    EXPECT_EQ(manager->PassportVerificationData()->VerificationType, PassportVerificationType::None);
    EXPECT_EQ(manager->AppearanceGroupIdList().size(), 6u);
    // The arrest button waits out of sight for the first declaration that earns it.
    ArrestSystem* arrest = ArrestSystem::GetInstance();
    ASSERT_NE(arrest, nullptr);
    EXPECT_FALSE(arrest->IsArrestButtonShown());
    // The booth opens lit.
    auto* lighting = FindFirstObjectByType<LightingSystem>();
    ASSERT_NE(lighting, nullptr);
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::On);
}

TEST_F(MyGameManagerTest, TheDaysDateIsTheOriginDatePlusItsIndexAndTellsTheWiredResponse) {
    std::unique_ptr<Prefab> booth = std::make_unique<Prefab>();
    ChooseCasual(true);
    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 3;
    const nlohmann::json doc = {{"$prefab", "Booth"},
                                {"Root",
                                 {{"Name", "Booth"},
                                  {"Components", {{{"$type", "DateProbe"}}}},
                                  {"Children",
                                   {{{"$instance", "prefabs/booth/BoothDayManager"},
                                     {"Overrides",
                                      {{"#MyGameManager",
                                        {{"_currentDateChangedEvent",
                                          {{{"$obj", "#DateProbe"}, {"Method", "OnDateChanged"}}}}}}}}}}}}}};
    std::vector<std::string> errors;
    GameObject* root = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* probe = root->GetComponent<DateProbe>();
    auto* manager = root->GetComponentInChildren<MyGameManager>();
    const Date origin = engine.Assets().Load<DateContainer>("data/core/OriginDate")->Date();
    ASSERT_EQ(probe->dates.size(), 1u);
    EXPECT_EQ(probe->dates[0], Date::AddDay(origin, 3));
    EXPECT_EQ(probe->senders[0], &manager->gameObject());
}

TEST_F(MyGameManagerTest, TheDayEndsByItsRule) {
    MyGameManager* manager = OpenBooth(true, 0);
    ASSERT_NE(manager, nullptr);
    DayContainer day;
    day.List.resize(5);
    manager->SetDayContainer(&day);
    struct Case {
        WorkingTimeType rule;
        int minimum, quota, index;
        bool timeOut, eric, terrorist;
        DayEndStatus status;
    };
    using S = DayEndStatus;
    using W = WorkingTimeType;
    const Case cases[] = {
        {W::Clock, 0, 0, 2, false, false, false, S::NotFinished},
        {W::Clock, 0, 0, 4, false, false, false, S::NotFinishedButAllEntrantsEntered},
        {W::Clock, 0, 0, 2, true, false, false, S::FinishedNormally},
        {W::Clock, 0, 0, 2, true, true, false, S::FinishedWithEric},
        {W::Clock, 0, 0, 2, true, false, true, S::FinishedWithTerrorist},
        {W::Clock, 0, 0, 2, true, true, true, S::FinishedWithEricAndTerrorist},
        {W::AllEntrantsUpToPerson, 3, 0, 2, true, false, false, S::NotFinished},
        {W::AllEntrantsUpToPerson, 3, 0, 3, true, false, false, S::FinishedNormally},
        {W::AllEntrantsUpToPerson, 3, 0, 3, false, false, false, S::NotFinished},
        {W::EntrantCount, 0, 4, 2, false, false, false, S::NotFinished},
        {W::EntrantCount, 0, 4, 3, false, false, false, S::FinishedNormally},
        {W::EntrantCount, 0, 4, 4, false, false, false, S::FinishedNormally},  // past the quota
    };
    for (const Case& c : cases) {
        day.WorkingTimeType = c.rule;
        day._indexStartFrom0 = c.minimum;
        day.EntrantCountShouldBeEntering = c.quota;
        day.EricComesInFinal = c.eric;
        day._hasTerroristAttack = c.terrorist;
        clock->finished = c.timeOut;
        manager->SetCurrentEntrantIdx(c.index);
        EXPECT_EQ(manager->CheckGameFinished(), c.status)
            << static_cast<int>(c.rule) << " index " << c.index << " time " << c.timeOut;
    }
    manager->SetDayContainer(nullptr);
}

// A day closed by a terrorist attack sets the booth's lamps flickering; an ordinary close leaves them lit.
TEST_F(MyGameManagerTest, ATerroristAttackAtTheDaysEndSetsTheLampsFlickering) {
    auto* lights = engine.Assets()
                       .Load<Prefab>("prefabs/booth/BoothLighting")
                       ->Instantiate()
                       ->GetComponentInChildren<LightingSystem>();
    ASSERT_NE(lights, nullptr);
    MyGameManager* manager = OpenBooth(true, 0);
    ASSERT_NE(manager, nullptr);
    manager->ProcessGameByDayEndStatus(DayEndStatus::FinishedNormally, 0);
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On);
    manager->ProcessGameByDayEndStatus(DayEndStatus::FinishedWithTerrorist, 0);
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::Blink);
}

TEST_F(MyGameManagerTest, AfterHoursTheEntrantReturnsByTheRuleAndASoldierCreatorMakesTheNextEntrantASoldier) {
    MyGameManager* manager = OpenBooth(true, 0);
    ASSERT_NE(manager, nullptr);
    DayContainer day;
    day.List.resize(4);
    EntrantCreator soldier;
    soldier._customApearanceType = CustomApearnceType::Soldier;
    day.List[1].EntrantCreator.Reset(&soldier);
    manager->SetDayContainer(&day);
    struct Case {
        WorkingTimeType rule;
        int minimum, index;
        bool returns;
    };
    for (const Case& c :
         {Case{WorkingTimeType::Clock, 8, 3, true}, Case{WorkingTimeType::AllEntrantsUpToPerson, 8, 5, false},
          Case{WorkingTimeType::AllEntrantsUpToPerson, 8, 8, true},
          Case{WorkingTimeType::EntrantCount, 0, 4, false}}) {
        day.WorkingTimeType = c.rule;
        day._indexStartFrom0 = c.minimum;
        manager->SetCurrentEntrantIdx(c.index);
        EXPECT_EQ(manager->ShouldEntrantReturnAfterFinishingTime(), c.returns) << static_cast<int>(c.rule);
    }
    const bool soldierNext[] = {true, false, false, false};  // row 3 is the last
    for (int index = 0; index < 4; ++index) {
        manager->SetCurrentEntrantIdx(index);
        EXPECT_EQ(manager->IsNextEntrantSoldior(), soldierNext[index]) << index;
    }
    manager->SetDayContainer(nullptr);
}

TEST_F(MyGameManagerTest, AMainStoryDayIsTheFirstScriptOfItsDayWhoseConditionHolds) {
    MyGameManager* manager = OpenBooth(false, 1, MainStoryName::Ristova);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->DayContainer(), nullptr);
    EXPECT_EQ(manager->DayContainer()->Day, Days::Day2);
    EXPECT_EQ(manager->MainStoryName(), MainStoryName::Ristova);
    // A day beyond the story's scripts sets up nothing, with a clear error.
    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 40;
    EXPECT_FALSE(manager->SetUpDay());
    EXPECT_EQ(manager->DayContainer(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no dayContainer with Day: Day41"));
    manager->CallNextEntrant(false);  // no day: nobody comes
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
}

// The device under the desk serves from its first day up to the day before its last: on those days every
// entrant is handed to it with his controller and the day's date; on other days it is out of sight and nobody
// is handed to it, unless the designer's test switch keeps it as it is.
TEST_F(MyGameManagerTest, ThePassportModifierServesItsDaysAndTakesEveryEntrantOfThem) {
    engine.Assets().Load<IntVariable>("data/booth/activation/Casual_ModifierOn")->Value = 2;
    engine.Assets().Load<IntVariable>("data/booth/activation/Casual_ModifierOff")->Value = 4;
    auto* modifier = GameObject::Create("PassportModifier")->AddComponent<FakePassportModifier>();
    MyGameManager* manager = OpenBooth(true, 1);
    ASSERT_NE(manager, nullptr);
    struct Case {
        int day;
        bool testMode, shown, takesEntrant;
    };
    const Case cases[] = {{1, false, false, false},
                          {2, false, true, true},
                          {3, false, true, true},
                          {4, false, false, false},
                          {1, true, true, false}};
    int resets = modifier->resets;
    for (const Case& c : cases) {
        modifier->testMode = c.testMode;
        modifier->entrants.clear();
        modifier->controllers.clear();
        modifier->dates.clear();
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = c.day;
        ASSERT_TRUE(manager->SetUpDay()) << c.day;
        EXPECT_EQ(modifier->resets, ++resets) << "a fresh use count every day";
        EXPECT_EQ(modifier->gameObject().activeSelf(), c.shown) << "day " << c.day;
        manager->CallNextEntrant(false);
        ASSERT_TRUE(manager->CurrentEntrantAtOffice) << c.day;
        EXPECT_EQ(modifier->gameObject().activeSelf(), c.shown) << "day " << c.day;
        if (c.takesEntrant) {
            ASSERT_EQ(modifier->entrants.size(), 1u) << "day " << c.day;
            EXPECT_EQ(modifier->entrants[0], manager->CurrentEntrantData());
            EXPECT_EQ(modifier->controllers[0],
                      manager->CurrentEntrantObj()->GetComponentInChildren<BaseEntrantController>());
            EXPECT_EQ(modifier->dates[0], manager->CurrentDate());
        } else {
            EXPECT_TRUE(modifier->entrants.empty()) << "day " << c.day;
        }
        manager->DestroyCurrentEntrant();
    }
}

// A whole casual day: the next-person button calls the first entrant, every entrant walks in, hands his
// papers over and is judged when he leaves, the next one comes by himself, and when the working hours are
// over the day ends with the result section and the day's finished event.
TEST_F(MyGameManagerTest, ACasualDayIsPlayedFromTheFirstCallToTheResultSection) {
    MyGameManager* manager = OpenBooth(true, 0);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->DayContainer(), nullptr);
    EXPECT_TRUE(clock->active);
    manager->CallNextEntrant(false);
    int judged = 0;
    for (int visit = 0; visit < 6; ++visit) {
        ASSERT_TRUE(manager->CurrentEntrantAtOffice) << "visit " << visit;
        ASSERT_EQ(next.got.size(), static_cast<std::size_t>(visit + 1));
        EXPECT_EQ(next.got.back().EntrantObj.Get(), manager->CurrentEntrantObj());
        ASSERT_TRUE(engine.RunUntil([&] { return manager->PapersPuted; }, 600)) << "visit " << visit;
        if (visit == 5) clock->finished = true;  // the working hours end during the last visit
        manager->CheckAndFinishPersonInteractions();
        ++judged;
        EXPECT_FALSE(manager->PapersPuted);
        ASSERT_TRUE(engine.RunUntil([&] { return !manager->CurrentEntrantAtOffice; }, 60));
        engine.RunFrames(4);
    }
    EXPECT_EQ(assets->Total[0], judged);
    engine.RunFrames(5);
    EXPECT_EQ(next.got.size(), 6u);  // nobody after the day's end
    EXPECT_EQ(finished.days, std::vector<int>{0});
    EXPECT_EQ(sections->changes, std::vector<SectionType>{SectionType::ResultSection});
    EXPECT_EQ(manager->EvaluatedEntrantCount(), 6);
}

// Every scripted day of a main story is played from the first call to the result section: each entrant hands
// his papers over and is judged when he leaves, the next one comes by himself, and the day ends by its own
// rule (the first day a quota of six, later days when the working hours run out during the sixth visit; the
// curfew day ends when its gunman, the fifth caller, is shot); a visitor without papers comes and goes. A
// scripted row is played by its own person, so a row whose person cannot be built shows as a stranger in its
// place.
struct StoryDay {
    MainStoryName story;
    int day;
};
class MyGameManagerStoryDayTest : public MyGameManagerTest, public ::testing::WithParamInterface<StoryDay> {};

TEST_P(MyGameManagerStoryDayTest, TheDayIsPlayedFromTheFirstCallToTheResultSection) {
    const StoryDay param = GetParam();
    MyGameManager* manager = OpenBooth(false, param.day, param.story);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->DayContainer(), nullptr);
    EXPECT_EQ(manager->MainStoryName(), param.story);
    const bool quota = manager->DayContainer()->WorkingTimeType == WorkingTimeType::EntrantCount;
    EXPECT_TRUE(quota || param.day > 0) << "a story's first day is a quota of six";
    EXPECT_EQ(clock->active, !quota) << "a quota day hides the clock";
    std::vector<std::string> scriptedTags;  // read before the calls rewrite the random rows
    for (const DayContainer::EntrantDataInDay& row : manager->DayContainer()->List)
        scriptedTags.push_back(!row.IsRandomPerson && row.EntrantCreator ? row.EntrantCreator->_uniqueTag
                                                                         : "");
    manager->CallNextEntrant(false);
    int judged = 0;
    bool gunmanShot = false;
    for (int visit = 0; visit < 6; ++visit) {
        ASSERT_TRUE(manager->CurrentEntrantAtOffice) << "visit " << visit;
        ASSERT_EQ(next.got.size(), static_cast<std::size_t>(visit + 1));
        const std::string& tag = scriptedTags[static_cast<std::size_t>(visit)];
        EXPECT_TRUE(tag.empty() || next.got.back().EntrantData->UniqueTag == tag)
            << "visit " << visit << ": " << tag;
        // A gunman (the curfew day's) brings no papers: shot at the booth, he ends the day at once.
        GameObject* entrant = manager->CurrentEntrantObj();
        if (auto* gunman = entrant ? entrant->GetComponentInChildren<BaseDamageableNPC>() : nullptr) {
            gunman->TakeDamage();
            gunmanShot = true;
            break;
        }
        // A visitor who brings no papers (the console day's engineer) says his piece and goes by himself.
        ASSERT_TRUE(engine.RunUntil(
            [&] { return manager->PapersPuted || next.got.size() > static_cast<std::size_t>(visit + 1); },
            600))
            << "visit " << visit;
        if (!manager->PapersPuted) continue;
        if (!quota && visit == 5) clock->finished = true;
        manager->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(engine.RunUntil([&] { return !manager->CurrentEntrantAtOffice; }, 60));
        engine.RunFrames(4);
        ++judged;
    }
    engine.RunFrames(5);
    const std::size_t called = gunmanShot ? static_cast<std::size_t>(judged + 1) : 6u;
    EXPECT_EQ(next.got.size(), called) << "nobody after the day's end";
    EXPECT_EQ(assets->Total[static_cast<std::size_t>(param.day)], judged);
    if (!gunmanShot) {
        EXPECT_EQ(finished.days, std::vector<int>{param.day});
    }
    // The result screen follows, on a quota day after the day's closing wait.
    EXPECT_TRUE(engine.RunUntil([&] { return !sections->changes.empty(); }, 10 * 60));
    EXPECT_EQ(sections->changes, std::vector<SectionType>{SectionType::ResultSection});
    EXPECT_EQ(next.got.size(), called);
}

// Every day of the sea-border chapter is played as far as its working hours go: each caller is a ship with a
// route and cargo (no random row stands in), the papers are put and judged, and the day ends on the result
// section without one error line.
class MyGameManagerSeaBorderDayTest : public MyGameManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(MyGameManagerSeaBorderDayTest, EveryCallerIsAShipAndTheDayEndsOnTheResult) {
    const int day = GetParam();
    MyGameManager* manager = OpenBooth(false, day, MainStoryName::StraitofKelvora);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->DayContainer(), nullptr);
    const bool quota = manager->DayContainer()->WorkingTimeType == WorkingTimeType::EntrantCount;
    EXPECT_EQ(quota, day == 0);
    const int visits = quota ? 6 : 8;
    manager->CallNextEntrant(false);
    for (int visit = 0; visit < visits; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(manager->CurrentEntrantAtOffice);
        const std::shared_ptr<Entrant> entrant = manager->CurrentEntrantData();
        ASSERT_NE(entrant, nullptr);
        EXPECT_FALSE(entrant->ShipCountrySource.empty());
        EXPECT_FALSE(entrant->ShipCountryDestination.empty());
        EXPECT_FALSE(entrant->ShipCargoes.empty());
        ASSERT_TRUE(engine.RunUntil([&] { return manager->PapersPuted; }, 600));
        if (!quota && visit == visits - 1) clock->finished = true;
        manager->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(engine.RunUntil([&] { return !manager->CurrentEntrantAtOffice; }, 60));
        engine.RunFrames(4);
    }
    EXPECT_EQ(finished.days, std::vector<int>{day});
    EXPECT_TRUE(engine.RunUntil([&] { return !sections->changes.empty(); }, 10 * 60));
    EXPECT_EQ(sections->changes, std::vector<SectionType>{SectionType::ResultSection});
}

INSTANTIATE_TEST_SUITE_P(Days, MyGameManagerSeaBorderDayTest, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "DayIndex" + std::to_string(info.param);
                         });

// What hears every exit: the review question, the desk's lost-paper checker and the analytics.
class FakeReview : public Component, public IReviewManager {
public:
    void LaunchReviewPopup() override {
        const MyGameManager* manager = MyGameManager::GetInstance();
        askedAt.push_back(manager ? manager->CurrentEntrantIdx() : -1);
    }
    void OpenEmailSupport(int dayNumber, int personNumber) override {
        mailed.emplace_back(dayNumber, personNumber);
    }
    std::vector<int> askedAt;  // the index when it was asked
    std::vector<std::pair<int, int>> mailed;
};
class FakeDocChecker : public Component, public IDocPositionChecker {
public:
    void ClearDocs() override { ++clears; }
    int clears = 0;
};

class MyGameManagerExitTest : public MyGameManagerTest {
protected:
    MyGameManagerExitTest() {
        review = services->AddComponent<FakeReview>();
        checker = services->AddComponent<FakeDocChecker>();
        analytics = services->AddComponent<FakeAnalytics>();
    }
    // Plays `visits` entrants of the open day, each finished as the test mode does it (denied).
    void Play(MyGameManager& manager, int visits) {
        manager.CallNextEntrant(false);
        for (int visit = 0; visit < visits; ++visit) {
            ASSERT_TRUE(engine.RunUntil([&] { return manager.PapersPuted; }, 600)) << "visit " << visit;
            manager.CheckAndFinishPersonInteractions();
            ASSERT_TRUE(engine.RunUntil([&] { return !manager.CurrentEntrantAtOffice; }, 60));
            engine.RunFrames(4);
        }
    }
    FakeReview* review = nullptr;
    FakeDocChecker* checker = nullptr;
    FakeAnalytics* analytics = nullptr;
};

TEST_F(MyGameManagerExitTest, AMainStorysFirstDayAsksForAReviewOnceTheFifthEntrantHasLeft) {
    MyGameManager* manager = OpenBooth(false, 0, MainStoryName::TessuqeVirus);
    ASSERT_NE(manager, nullptr);
    Play(*manager, 6);
    EXPECT_EQ(review->askedAt, std::vector<int>{5});
    EXPECT_EQ(checker->clears, 6);  // the papers of every entrant who left are forgotten
    ASSERT_EQ(analytics->values.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(analytics->values[static_cast<std::size_t>(i)].first,
                  "TessuqeVirus_day1_person" + std::to_string(i + 1));
        EXPECT_EQ(analytics->values[static_cast<std::size_t>(i)].second, 0.0f);  // denied
    }
}

TEST_F(MyGameManagerExitTest, TheSupportIconMailsTodayAndTheNumberOfTheEntrantAtTheBooth) {
    MyGameManager* manager = OpenBooth(false, 2, MainStoryName::Ristova);
    ASSERT_NE(manager, nullptr);
    manager->SupportIconClickedInsidePlayingGame();  // before anyone is called: the first to come
    Play(*manager, 2);
    manager->SupportIconClickedInsidePlayingGame();
    EXPECT_EQ(review->mailed, (std::vector<std::pair<int, int>>{{2, 1}, {2, 3}}));
}

TEST_F(MyGameManagerExitTest, ACasualFirstDayAsksAfterTheThirdExitAndSendsNoVerdictEvents) {
    MyGameManager* manager = OpenBooth(true, 0);
    ASSERT_NE(manager, nullptr);
    Play(*manager, 5);
    EXPECT_EQ(review->askedAt, std::vector<int>{3});
    EXPECT_EQ(checker->clears, 5);
    EXPECT_TRUE(analytics->values.empty());
}

TEST_F(MyGameManagerExitTest, TheVerdictEventNamesStoryDayAndPersonAndCarriesTheVerdictOutsideTestModes) {
    MyGameManager* manager = OpenBooth(false, 2, MainStoryName::Ristova);
    ASSERT_NE(manager, nullptr);
    struct Case {
        PassportVerificationType verdict;
        bool testMode, playerStory;
        std::vector<std::pair<std::string, float>> sent;
    };
    using V = PassportVerificationType;
    const Case cases[] = {
        {V::Approved, false, false, {{"Ristova_day3_person2", 1.0f}}},
        {V::Rejected, false, false, {{"Ristova_day3_person2", 0.0f}}},
        {V::None, false, false, {{"Ristova_day3_person2", 0.0f}}},
        {V::Approved, true, false, {}},
        {V::Approved, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.verdict) * 10 + c.testMode * 2 + c.playerStory);
        analytics->values.clear();
        manager->SetCurrentEntrantIdx(1);
        manager->PassportVerificationData()->VerificationType = c.verdict;
        GameConfig::GetInstance()->IsTestMode = c.testMode;
        TestPlayerStory(c.playerStory);
        manager->OnEntrantExited(nullptr, EntrantExitedEventData{});
        EXPECT_EQ(analytics->values, c.sent);
        GameConfig::GetInstance()->IsTestMode = false;
        TestPlayerStory(false);
    }
    EXPECT_TRUE(review->askedAt.empty());  // not the first day
}

// Every main-story day but the war's (that day calls one soldier: MainStoryLastDaysTest), and the first day
// of the other two stories.
std::vector<StoryDay> DaysToPlay() {
    std::vector<StoryDay> days;
    for (int day = 0; day < 28; ++day) days.push_back({MainStoryName::Ristova, day});
    days.push_back({MainStoryName::TessuqeVirus, 0});
    days.push_back({MainStoryName::StraitofKelvora, 0});
    return days;
}

INSTANTIATE_TEST_SUITE_P(MainStories, MyGameManagerStoryDayTest, ::testing::ValuesIn(DaysToPlay()),
                         [](const ::testing::TestParamInfo<StoryDay>& info) {
                             return std::string(EnumName(info.param.story)) + "_Day" +
                                    std::to_string(info.param.day + 1);
                         });

}  // namespace
}  // namespace vk::test
