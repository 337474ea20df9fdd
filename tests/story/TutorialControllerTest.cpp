// The tutorial controller picks the chain list of the running mode (casual chains in casual mode, the running
// story's chains in a story, none in the endless mode or while a player story is tested) and runs a day's
// chain step after step once the day opening has ended: the first step a second later, each next one about
// two frames after the last has finished. The skip button ends the chain. The first five days report the
// chain's start, end and skip to the analytics services. The booth parts that would finish the steps are
// not in these scenes; the test finishes each step as its owner would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "story/Tutorial.h"
#include "story/TutorialController.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {
namespace {

class TutorialControllerTest : public EngineTest {
protected:
    TutorialControllerTest() {
        persistent = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        day = &engine.Assets().Add(std::make_unique<IntVariable>(), "test/Day");
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    }

    static DayTutorial Day(int day, std::vector<TutorialType> kinds) {
        DayTutorial d;
        d.Day = day;
        for (TutorialType k : kinds) {
            TutorialData data;
            data.TutorialType = k;
            d.ChainTutorialDataList.push_back(data);
        }
        return d;
    }

    // The controller as the booth section holds it, with its own dimming overlays.
    TutorialController* MakeController(std::vector<DayTutorial> casual = {},
                                       std::vector<StoryDayTutorials> stories = {}) {
        const nlohmann::json doc = {
            {"$prefab", "Tutorial"},
            {"Root",
             {{"Name", "Tutorial"},
              {"Active", false},
              {"Components",
               {{{"$type", "TutorialController"},
                 {"_dayNumber", {{"$ref", "test/Day"}}},
                 {"CommonObjects",
                  {{"OpacityLeftSide", {{"$obj", "Left"}}}, {"OpacityRightSide", {{"$obj", "Right"}}}}}}}},
              {"Children", {{{"Name", "Left"}}, {{"Name", "Right"}}}}}}};
        std::vector<std::string> errors;
        GameObject* root = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        auto* c = root->GetComponent<TutorialController>();
        c->_casualDayTutorialList = std::move(casual);
        c->_storyDayTutorialsList = std::move(stories);
        root->SetActive(true);
        return c;
    }

    TutorialController* MakeStandardController() {
        StoryDayTutorials ristova;
        ristova.MainStoryName = MainStoryName::Ristova;
        ristova.List = {Day(0, {TutorialType::RegulationPaper}), Day(2, {})};
        StoryDayTutorials virus;
        virus.MainStoryName = MainStoryName::TessuqeVirus;
        virus.List = {Day(1, {TutorialType::RefBook})};
        return MakeController({Day(0, {TutorialType::RegulationPaper1PageCasual, TutorialType::OpenStamp})},
                              {ristova, virus});
    }

    void Choose(FirstMenuChosenSection section, MainStoryName story = MainStoryName::Ristova) {
        persistent->FisrtsceneSceneData.SetChosenSection(section);
        persistent->FisrtsceneSceneData.MainStoryName = story;
    }

    // Runs until a step of that kind runs (at most `seconds`).
    bool RunUntilStep(TutorialType kind, float seconds = 3) {
        return engine.RunUntil([&] { return ITutorialController::RunningTutorialType() == kind; },
                               static_cast<int>(seconds * 60));
    }

    PersistentData* persistent = nullptr;
    IntVariable* day = nullptr;
    FakeAnalytics* analytics = nullptr;
};

TEST_F(TutorialControllerTest, TheChainListFollowsTheRunningMode) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for RegulationPaper1Page"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no regulation letter on the desk: its step waits for the sk"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked2{
        "[Tutorial] the scene has no highlight objects for RegulationPaper step"};
    struct Case {
        const char* name;
        FirstMenuChosenSection section;
        MainStoryName story;
        bool testingPlayerStory;
        bool casualOpening, ristovaLetter, virusRefBook;
    };
    const Case cases[] = {
        {"casual", FirstMenuChosenSection::Casual, MainStoryName::Ristova, false, true, false, false},
        {"base story", FirstMenuChosenSection::MainStories, MainStoryName::Ristova, false, false, true,
         false},
        {"virus story", FirstMenuChosenSection::MainStories, MainStoryName::TessuqeVirus, false, false, false,
         true},
        {"endless", FirstMenuChosenSection::Endless, MainStoryName::Ristova, false, false, false, false},
        {"player story", FirstMenuChosenSection::YourStory, MainStoryName::Ristova, true, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.section, c.story);
        persistent->YourStorySceneData.TestMode = c.testingPlayerStory
                                                      ? YourStorySceneData::TestingMode::Normal
                                                      : YourStorySceneData::TestingMode::NoTestMode;
        TutorialController* controller = MakeStandardController();
        EXPECT_EQ(controller->HasTutorial(TutorialType::OpenStamp, 0), c.casualOpening);
        EXPECT_EQ(controller->HasTutorial(TutorialType::RegulationPaper, 0), c.ristovaLetter);
        EXPECT_EQ(controller->HasTutorial(TutorialType::RefBook, 1), c.virusRefBook);
        EXPECT_FALSE(controller->HasTutorial(TutorialType::RefBook, 0));
        EXPECT_EQ(controller->CurTutorial(), nullptr);
        EXPECT_EQ(controller->CurTutorialData(), nullptr);

        // Only the casual and story days have a chain that starts.
        controller->StartTutorialAtTheBeginningOfTheDay();
        engine.RunGameSeconds(1.5f);
        EXPECT_EQ(controller->CurTutorial() != nullptr, c.casualOpening || c.ristovaLetter);
        Object::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(TutorialControllerTest, ADayWithAnEmptyChainHasNoTutorialAndNoControllerMeansNoneRuns) {
    Choose(FirstMenuChosenSection::MainStories);
    TutorialController* controller = MakeStandardController();
    EXPECT_TRUE(controller->HasAnyTutorial(0));
    EXPECT_FALSE(controller->HasAnyTutorial(2));  // listed, but with no step
    EXPECT_FALSE(controller->HasAnyTutorial(3));
    EXPECT_EQ(FindSceneService<ITutorialController>(), controller);

    Object::DestroyImmediate(&controller->gameObject());
    EXPECT_EQ(FindSceneService<ITutorialController>(), nullptr);
    EXPECT_EQ(ITutorialController::RunningTutorialType(), TutorialType::None);
}

TEST_F(TutorialControllerTest, TheStepsOfADayRunOneAfterAnotherAndTheDayReportsItsStartAndEnd) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for TouchMicrophone step"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no declaration panel: the microphone's step waits for the s"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked2{
        "[Tutorial] the scene has no highlight objects for OpenStamp steps; not"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked3{
        "[Tutorial] no stamp on the desk: the stamp's step waits for the skip b"};
    Choose(FirstMenuChosenSection::Casual);
    TutorialController* controller =
        MakeController({Day(0, {TutorialType::TouchMicrophone, TutorialType::OpenStamp})});
    controller->StartTutorialAtTheBeginningOfTheDay();
    engine.RunGameSeconds(0.9f);
    EXPECT_EQ(controller->CurTutorial(), nullptr);  // the chain waits a second
    EXPECT_TRUE(analytics->events.empty());
    ASSERT_TRUE(RunUntilStep(TutorialType::TouchMicrophone, 0.5f));
    EXPECT_TRUE(controller->ChainRunning());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"Casual_0_tutorial_started"});
    EXPECT_EQ(analytics->attributions, std::vector<std::string>{"Casual_0_tutorial_started"});
    // The microphone's step dims the booth.
    EXPECT_TRUE(controller->CommonObjectsOfScene().OpacityLeftSide->activeSelf());

    controller->CurTutorial()->FinishTutorial();  // the panel opened
    EXPECT_FALSE(controller->CommonObjectsOfScene().OpacityLeftSide->activeSelf());
    engine.RunFrames(1);
    // Between two steps no step runs, but the last record is still at hand.
    EXPECT_EQ(controller->CurTutorial(), nullptr);
    ASSERT_NE(controller->CurTutorialData(), nullptr);
    EXPECT_EQ(controller->CurTutorialData()->TutorialType, TutorialType::TouchMicrophone);
    ASSERT_TRUE(engine.RunUntil([&] { return controller->CurTutorial() != nullptr; }, 4));
    EXPECT_EQ(ITutorialController::RunningTutorialType(), TutorialType::OpenStamp);

    controller->CurTutorial()->FinishTutorial();
    ASSERT_TRUE(engine.RunUntil([&] { return !controller->ChainRunning(); }, 6));
    EXPECT_EQ(controller->CurTutorialData(), nullptr);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"Casual_0_tutorial_started", "Casual_0_tutorial_finished"}));
    EXPECT_EQ(analytics->attributions.size(), 2u);
}

TEST_F(TutorialControllerTest, SkippingTheSecondOfThreeStepsEndsTheChainAfterReportingTheSkip) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for TouchMicrophone step"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no declaration panel: the microphone's step waits for the s"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked2{
        "[Tutorial] the scene has no highlight objects for OpenStamp steps; not"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked3{
        "[Tutorial] no stamp on the desk: the stamp's step waits for the skip b"};
    Choose(FirstMenuChosenSection::MainStories, MainStoryName::Ristova);
    day->Value = 2;
    StoryDayTutorials ristova;
    ristova.MainStoryName = MainStoryName::Ristova;
    ristova.List = {
        Day(2, {TutorialType::TouchMicrophone, TutorialType::OpenStamp, TutorialType::ArrestButton})};
    TutorialController* controller = MakeController({}, {ristova});
    controller->StartTutorialAtTheBeginningOfTheDay();
    ASSERT_TRUE(RunUntilStep(TutorialType::TouchMicrophone));
    controller->CurTutorial()->FinishTutorial();
    ASSERT_TRUE(RunUntilStep(TutorialType::OpenStamp));

    controller->SkipTutorial();
    engine.RunGameSeconds(1);
    EXPECT_FALSE(controller->ChainRunning());
    EXPECT_EQ(controller->CurTutorial(), nullptr);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"Ristova_2_tutorial_started", "Ristova_2_skip_tutorial",
                                        "Ristova_2_tutorial_finished"}));
    EXPECT_TRUE(analytics->attributions.empty());  // stories report to every service at once
}

TEST_F(TutorialControllerTest, ASkipBetweenTwoStepsStillEndsTheChain) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for TouchMicrophone step"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no declaration panel: the microphone's step waits for the s"};
    Choose(FirstMenuChosenSection::Casual);
    TutorialController* controller =
        MakeController({Day(0, {TutorialType::TouchMicrophone, TutorialType::OpenStamp})});
    controller->StartTutorialAtTheBeginningOfTheDay();
    ASSERT_TRUE(RunUntilStep(TutorialType::TouchMicrophone));
    controller->CurTutorial()->FinishTutorial();
    engine.RunFrames(1);
    ASSERT_EQ(controller->CurTutorial(), nullptr);
    controller->SkipTutorial();
    engine.RunGameSeconds(0.5f);
    EXPECT_FALSE(controller->ChainRunning());
    EXPECT_EQ(controller->CurTutorial(), nullptr);
}

TEST_F(TutorialControllerTest, OnlyTheFirstFiveDaysReport) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for OpenStamp steps; not"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no stamp on the desk: the stamp's step waits for the skip b"};
    struct Case {
        const char* name;
        int day;
        bool reports;
    };
    const Case cases[] = {{"day index 4", 4, true}, {"day index 5", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        Choose(FirstMenuChosenSection::MainStories, MainStoryName::TessuqeVirus);
        day->Value = c.day;
        StoryDayTutorials virus;
        virus.MainStoryName = MainStoryName::TessuqeVirus;
        virus.List = {Day(c.day, {TutorialType::OpenStamp})};
        TutorialController* controller = MakeController({}, {virus});
        controller->StartTutorialAtTheBeginningOfTheDay();
        ASSERT_TRUE(RunUntilStep(TutorialType::OpenStamp));
        controller->CurTutorial()->FinishTutorial();
        ASSERT_TRUE(engine.RunUntil([&] { return !controller->ChainRunning(); }, 6));
        EXPECT_EQ(analytics->events.size(), c.reports ? 2u : 0u);
        if (c.reports) {
            EXPECT_EQ(analytics->events[0], "TessuqeVirus_4_tutorial_started");
        }
        Object::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(TutorialControllerTest, ADayWithoutAChainShowsNothingAndAStepWithoutAKindIsPassedOver) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for None steps; nothing"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{"[Tutorial] step 0 of day 1 could not start; the chain goes on"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked2{
        "[Tutorial] the scene has no highlight objects for OpenStamp steps; not"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked3{
        "[Tutorial] no stamp on the desk: the stamp's step waits for the skip b"};
    Choose(FirstMenuChosenSection::Casual);
    day->Value = 3;
    TutorialController* controller = MakeController(
        {Day(0, {TutorialType::OpenStamp}), Day(1, {TutorialType::None, TutorialType::OpenStamp})});
    controller->StartTutorialAtTheBeginningOfTheDay();
    engine.RunGameSeconds(2);
    EXPECT_FALSE(controller->ChainRunning());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(controller->CommonObjectsOfScene().OpacityLeftSide->activeSelf());

    // A broken chain entry is logged and the day goes on with the next step.
    day->Value = 1;
    controller->StartTutorialAtTheBeginningOfTheDay();
    ASSERT_TRUE(RunUntilStep(TutorialType::OpenStamp));
    EXPECT_TRUE(log.Contains("tutorialType not found"));
}

TEST_F(TutorialControllerTest, SwitchingTheControllerOffFinishesTheRunningStepAndUndimsTheBooth) {
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked0{
        "[Tutorial] the scene has no highlight objects for TouchMicrophone step"};
    // the test's bare scene has none of the booth's tutorial targets
    ::vk::test::ExpectLogError provoked1{
        "[Tutorial] no declaration panel: the microphone's step waits for the s"};
    Choose(FirstMenuChosenSection::Casual);
    TutorialController* controller = MakeController({Day(0, {TutorialType::TouchMicrophone})});
    controller->StartTutorialAtTheBeginningOfTheDay();
    ASSERT_TRUE(RunUntilStep(TutorialType::TouchMicrophone));
    Tutorial* step = controller->CurTutorialStep();
    ASSERT_NE(step, nullptr);
    Ref<Tutorial> stepRef(step);
    EXPECT_TRUE(controller->CommonObjectsOfScene().OpacityRightSide->activeSelf());

    controller->gameObject().SetActive(false);
    EXPECT_EQ(step->TutorialState(), TutorialStatus::Finished);
    EXPECT_FALSE(controller->CommonObjectsOfScene().OpacityRightSide->activeSelf());
    engine.RunFrames(1);
    EXPECT_FALSE(stepRef);
}

}  // namespace
}  // namespace vk::test
