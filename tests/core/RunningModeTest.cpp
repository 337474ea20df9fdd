// The mode query: what the scene-data holder's records say, and the defaults without a holder.

#include "core/RunningMode.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/ModeFixtures.h"

namespace vk {
namespace {

using RunningModeTest = test::EngineTest;

// Asks RunningMode::Current() first without a scene-data holder and then after each change to the
// holder's records. The defaults have to be checked first, since HasSceneData is true once the
// test has touched the holder. Each change is followed by a fresh call, because the answer comes
// from the records at the time of asking.
TEST_F(RunningModeTest, AnswersTheHoldersRecordsAtEveryCallAndDefaultsWithoutOne) {
    RunningMode none = RunningMode::Current();
    EXPECT_FALSE(none.HasSceneData);
    EXPECT_FALSE(none.IsCasual);
    EXPECT_FALSE(none.IsPlayerStoryUnderTest());
    EXPECT_EQ(none.StoryName, MainStoryName::Ristova);

    PersistentData& data = test::SceneData();
    data.FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Endless);
    data.FisrtsceneSceneData.EndlessType = EndlessType::LimitedTime;
    data.FisrtsceneSceneData.SubEndlessType = SubEndlessType::Min20;
    // The test mode is set while the section is Endless, which shows that the two answers do not
    // exclude each other.
    data.YourStorySceneData.TestMode = YourStorySceneData::TestingMode::OnlyOneDay;
    data.YourStorySceneData.testDayNumber = 3;
    RunningMode endless = RunningMode::Current();
    EXPECT_TRUE(endless.HasSceneData);
    EXPECT_TRUE(endless.IsEndless());
    EXPECT_FALSE(endless.IsCasual);
    EXPECT_EQ(endless.EndlessType, EndlessType::LimitedTime);
    EXPECT_EQ(endless.SubEndlessType, SubEndlessType::Min20);
    EXPECT_TRUE(endless.IsPlayerStoryUnderTest());
    EXPECT_EQ(endless.TestDayNumber, 3);
    EXPECT_FALSE(endless.IsRistovaMainStory());

    test::ChooseCasual(true);
    EXPECT_TRUE(RunningMode::Current().IsCasual);
    EXPECT_FALSE(RunningMode::Current().IsRistovaMainStory());
    test::ChooseMainStory(MainStoryName::Ristova);
    EXPECT_TRUE(RunningMode::Current().IsRistovaMainStory());
    // Both choices are main stories, so only the story name can turn the answer from true to
    // false.
    test::ChooseMainStory(MainStoryName::StraitofKelvora);
    EXPECT_EQ(RunningMode::Current().StoryName, MainStoryName::StraitofKelvora);
    EXPECT_FALSE(RunningMode::Current().IsRistovaMainStory());
}

}  // namespace
}  // namespace vk
