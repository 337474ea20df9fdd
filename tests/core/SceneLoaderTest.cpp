// Scene changes through SceneLoader, and the scene-data holder that carries the menu choice across them.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/Variables.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Drives SceneLoader through a running engine and checks what outlives a scene change: the static
// record of the previous scene, the data holder with the menu choice, and a progress display kept
// across scenes. Loading is asynchronous, so a test starts a load and then steps the engine until
// IsLoading turns false, within a limit. The loader is a component and must come from a loaded
// scene or a built prefab before it can be called. The closing tests look at the configuration and
// at the shared day value.
class SceneLoaderTest : public EngineTest {
protected:
    // Loads the game's first scene the way the program does.
    void StartInFirstScene() {
        engine.Scenes().LoadSceneAsync("FirstScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    }
};

TEST_F(SceneLoaderTest, PercentTextRoundsHalvesToEven) {
    // 42.5 and 43.5 are exact in binary, so both are true ties: they go to the even neighbours 42
    // and 44, where rounding halves up would give 43 for the first.
    EXPECT_EQ(SceneLoader::PercentText(42.5), "42 %");
    EXPECT_EQ(SceneLoader::PercentText(43.5), "44 %");
    EXPECT_EQ(SceneLoader::PercentText(0.9 * 100), "90 %");
}

TEST_F(SceneLoaderTest, LoadingTheGameSceneRecordsWhereThePlayerCameFromAndKeepsTheMenuChoice) {
    StartInFirstScene();
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "FirstScene");
    PersistentData* data = PersistentData::GetInstance();
    ASSERT_NE(data, nullptr);
    // A fresh record starts at CharacterDesignAndShare, so finding Casual after the load shows
    // that this record was carried over and not made anew.
    data->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
    data->FisrtsceneSceneData.MainStoryName = MainStoryName::TessuqeVirus;
    // A Ref turns false once its object is destroyed, so it can still be asked after the load. The
    // plain loader pointer belongs to the old scene and must not be used by then.
    Ref<GameObject> menuObject = GameObject::Find("SceneLoader");
    auto* loader = FindFirstObjectByType<SceneLoader>();
    ASSERT_NE(loader, nullptr);

    loader->LoadScene("scenes/GameScene", SceneLoader::SceneChange::Exit);
    // Checked before the engine runs again: the origin and the kind of change are recorded in the
    // call itself, not when the new scene arrives.
    EXPECT_EQ(SceneLoader::PrevSceneName, "FirstScene");
    EXPECT_EQ(SceneLoader::SceneChangeType, SceneLoader::SceneChange::Exit);
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));

    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "GameScene");
    EXPECT_FALSE(menuObject);  // the old scene's objects are gone
    engine.RunFrames(1);       // the game scene's own holder destroys itself at the end of the frame
    EXPECT_EQ(FindObjectsByType<PersistentData>().size(), 1u);
    // The same address as before the load, so the holder that stayed is the old one and not the
    // game scene's copy.
    EXPECT_EQ(PersistentData::GetInstance(), data);
    EXPECT_TRUE(data->FisrtsceneSceneData.IsCasualMode());
    EXPECT_EQ(data->FisrtsceneSceneData.MainStoryName, MainStoryName::TessuqeVirus);
}

TEST_F(SceneLoaderTest, TheProgressBarAndPercentageMoveWhileTheSceneLoads) {
    // The loader's two fields point at components on its children, written as child name, hash
    // sign and component type. The fill starts at 0 so that the first change is visible.
    const Json prefab = Json::parse(R"({"$prefab": "Loading", "Root": {"Name": "Loading", "Components": [
        {"$type": "SceneLoader", "_progressBarImage": {"$obj": "Bar#Image"},
         "_progressBarValue": {"$obj": "Percent#UIText"}}
    ], "Children": [
        {"Name": "Bar", "Components": [{"$type": "Image", "_fillAmount": 0}]},
        {"Name": "Percent", "Components": [{"$type": "UIText"}]}
    ]}})");
    GameObject* root = PrefabBuilder::BuildPrefab(prefab, "loading.json", nullptr);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    KeepAcrossScenes(*root);  // the display outlives the scene it loads over
    auto* bar = root->transform().Find("Bar")->gameObject().GetComponent<Image>();
    auto* percent = root->transform().Find("Percent")->gameObject().GetComponent<UIText>();
    EXPECT_EQ(percent->text, "0 %");  // shown when the loader is enabled

    root->GetComponent<SceneLoader>()->LoadScene("scenes/FirstScene");
    // Both lists start with the value on show, and a new entry is added only on a change, so
    // repeated polls with the same value leave no trace.
    std::vector<float> fills{bar->fillAmount()};
    std::vector<std::string> texts{percent->text};
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // Sampling comes before the loading check, so the state at the last poll is recorded
            // too.
            if (fills.back() != bar->fillAmount()) fills.push_back(bar->fillAmount());
            if (texts.back() != percent->text) texts.push_back(percent->text);
            return !engine.Scenes().IsLoading();
        },
        10));
    // The load reports half-way on its first pass and activates the scene on its second.
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(texts, (std::vector<std::string>{"0 %", "50 %"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "FirstScene");
}

TEST_F(SceneLoaderTest, ChoosingASectionSetsOrClearsTheCasualFlag) {
    FisrtsceneSceneData d;
    EXPECT_EQ(d.ChosenSection(), FirstMenuChosenSection::CharacterDesignAndShare);
    d.SetChosenSection(FirstMenuChosenSection::Casual);
    EXPECT_TRUE(d.IsCasualMode());
    // Leaving Casual has to clear the flag again, or a main story would run as casual play.
    d.SetChosenSection(FirstMenuChosenSection::MainStories);
    EXPECT_FALSE(d.IsCasualMode());
}

TEST_F(SceneLoaderTest, ASecondLoadWhileOneIsInFlightDoesNotLoadTwice) {
    StartInFirstScene();
    auto* loader = FindFirstObjectByType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    loader->LoadScene("scenes/GameScene");
    // Names a different scene from the first request, so the scene that ends up active tells which
    // request won.
    loader->LoadScene("scenes/FirstScene");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is refused"));
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    // The extra frames give a request that was queued rather than refused the time to show itself.
    engine.RunFrames(3);
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "GameScene");
}

TEST_F(SceneLoaderTest, TheConfigurationKeepsLoggingForTestBuildsAndClearsTestMode) {
    auto config = std::make_unique<GameConfig>();
    // Both flags start opposite to what is expected below, so the checks prove that adding the
    // asset changed them.
    config->IsTestMode = true;
    config->LogEnabledAtBuild = false;
    GameConfig& c = engine.Assets().Add(std::move(config), "config");
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_TRUE(c.LogEnabledAtBuild);
    EXPECT_FALSE(c.IsTestMode);
    EXPECT_FALSE(c.IsBot());
    EXPECT_FALSE(c.InterrogationRoomIsComingAfterDays);
}

TEST_F(SceneLoaderTest, TheDayIndexIsOneValueSharedByEveryReaderForTheRun) {
    auto* day = engine.Assets().Load<IntVariable>("data/core/DayNumber");
    ASSERT_NE(day, nullptr);
    day->Value = 3;
    // Written through one load and read through another, which works only if both give the same
    // object.
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 3);
    EXPECT_EQ(GameConfig::GetInstance(), engine.Assets().LoadAll<GameConfig>().front());
}

}  // namespace
}  // namespace vk::test
