// The tutorial controller answers which steps a day holds from the chain list of the running mode: casual
// chains in casual mode, the running story's chains in a story, none in the endless mode or while a player
// story is tested. With no controller in the scene no tutorial runs.

#include <gtest/gtest.h>

#include "core/PersistentData.h"
#include "engine/object/GameObject.h"
#include "story/TutorialController.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class TutorialControllerTest : public EngineTest {
protected:
    TutorialControllerTest() {
        persistent = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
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

    TutorialController* MakeController() {
        GameObject* go = GameObject::Create("Tutorial");
        go->SetActive(false);
        auto* c = go->AddComponent<TutorialController>();
        c->_casualDayTutorialList = {
            Day(0, {TutorialType::RegulationPaper1PageCasual, TutorialType::OpenStamp})};
        StoryDayTutorials ristova;
        ristova.MainStoryName = MainStoryName::Ristova;
        ristova.List = {Day(0, {TutorialType::RegulationPaper}), Day(2, {})};
        StoryDayTutorials virus;
        virus.MainStoryName = MainStoryName::TessuqeVirus;
        virus.List = {Day(1, {TutorialType::RefBook})};
        c->_storyDayTutorialsList = {ristova, virus};
        go->SetActive(true);
        return c;
    }

    PersistentData* persistent = nullptr;
};

TEST_F(TutorialControllerTest, TheChainListFollowsTheRunningMode) {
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
        persistent->FisrtsceneSceneData.SetChosenSection(c.section);
        persistent->FisrtsceneSceneData.MainStoryName = c.story;
        persistent->YourStorySceneData.TestMode = c.testingPlayerStory
                                                      ? YourStorySceneData::TestingMode::Normal
                                                      : YourStorySceneData::TestingMode::NoTestMode;
        TutorialController* controller = MakeController();
        EXPECT_EQ(controller->HasTutorial(TutorialType::OpenStamp, 0), c.casualOpening);
        EXPECT_EQ(controller->HasTutorial(TutorialType::RegulationPaper, 0), c.ristovaLetter);
        EXPECT_EQ(controller->HasTutorial(TutorialType::RefBook, 1), c.virusRefBook);
        EXPECT_FALSE(controller->HasTutorial(TutorialType::RefBook, 0));
        EXPECT_EQ(controller->CurTutorial(), nullptr);
        EXPECT_EQ(controller->CurTutorialData(), nullptr);
        Object::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(TutorialControllerTest, ADayWithAnEmptyChainHasNoTutorialAndNoControllerMeansNoneRuns) {
    persistent->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
    TutorialController* controller = MakeController();
    EXPECT_TRUE(controller->HasAnyTutorial(0));
    EXPECT_FALSE(controller->HasAnyTutorial(2));  // listed, but with no step
    EXPECT_FALSE(controller->HasAnyTutorial(3));
    EXPECT_EQ(ITutorialController::Find(), controller);

    Object::DestroyImmediate(&controller->gameObject());
    EXPECT_EQ(ITutorialController::Find(), nullptr);
    EXPECT_EQ(ITutorialController::RunningTutorialType(), TutorialType::None);
}

}  // namespace
}  // namespace vk::test
