// The first scene as the program starts it: the build configuration, the texts, the stored settings, the
// music and the online fronts are there from the first frame.

#include <gtest/gtest.h>

#include "core/Date.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/PersistentMusicManager.h"
#include "core/SceneService.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "shell/SettingController.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Loads the first scene through the engine fixture and then looks at what can be reached from
// outside: singletons, scene services and formatted dates. Preferences are written before
// StartTheGame, so the checks see values that the scene took up from storage. The formatted dates
// depend on shared state: the stored date format or language, and the section and story chosen in
// PersistentData.
class FirstSceneTest : public EngineTest {
protected:
    // An ASSERT inside a helper returns only from the helper, so a test goes on after a failed
    // start. This is why the tests check each singleton for null before they use it.
    void StartTheGame() {
        engine.Scenes().LoadSceneAsync("FirstScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    }
};

TEST_F(FirstSceneTest, StartsTheConfigurationTextsSettingsMusicAndOnlineFronts) {
    Preferences::SetInt(SettingController::DateFormatKey, static_cast<int>(DateFormat::YYYYMMDD));
    StartTheGame();

    ASSERT_NE(GameConfig::GetInstance(), nullptr);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    ASSERT_NE(texts, nullptr);
    EXPECT_TRUE(texts->CommonIsLoaded());  // loaded as the scene woke
    ASSERT_NE(SettingController::GetInstance(), nullptr);
    EXPECT_EQ(SettingController::GetInstance()->DateFormat, DateFormat::YYYYMMDD);
    // Month and day are not padded: the format named YYYYMMDD gives "1982/1/5" and not
    // "1982/01/05".
    EXPECT_EQ(Date(1982, 1, 5).ToStringWithEngilshNumber(), "1982/1/5");
    EXPECT_NE(FindSceneService<IAnalyticsManager>(), nullptr);
    EXPECT_NE(FindSceneService<IPlayerPrefsManager>(), nullptr);

    PersistentMusicManager* music = PersistentMusicManager::GetInstance();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->IsPlaying(PersistentMusic::Main));
    music->Play(PersistentMusic::Main, 0);
    EXPECT_TRUE(music->IsPlaying(PersistentMusic::Main));
    EXPECT_FALSE(music->IsPlaying(PersistentMusic::ResultPage));
    AudioSource* main = nullptr;
    // The call fills the pointer passed to it. It starts as null, so a non-null value afterwards
    // comes from the manager.
    music->InitAudioClip(PersistentMusic::Main, main);
    ASSERT_NE(main, nullptr);
    EXPECT_NE(main->clip(), nullptr);
    EXPECT_TRUE(main->loop());
}

TEST_F(FirstSceneTest, PersianDatesUseGregorianMonthNamesWhileTheRistovaStoryIsPlayed) {
    // The language is stored as the enum's number, before the start, so the scene comes up in
    // Persian without a call to SetCurrentLanguage.
    Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(LanguageType::PerFa));
    StartTheGame();
    PersistentData* data = PersistentData::GetInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 فروردین 1982");
    data->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
    data->FisrtsceneSceneData.MainStoryName = MainStoryName::Ristova;
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 مارس 1982");
    // Only the section is set back here, while the test leaves the story name alone. The month
    // name follows the current choice at each call, so the same date changes from فروردین to مارس
    // and back.
    data->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
    EXPECT_EQ(Date(1982, 1, 5).GetFormatDate(), "5 فروردین 1982");
}

}  // namespace
}  // namespace vk::test
