// The loading scene between days, loaded from resources/scenes/LoadingScene.json: when the game scene starts
// loading with and without the sync request (an answer after 3 s, none at all, one after the guard), the
// background by story and language, and the hand-over to the next day of the game scene.

#include <gtest/gtest.h>

#include <functional>

#include "core/DatabaseSystem.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/Variables.h"
#include "engine/object/SceneQuery.h"
#include "online/FW_SyncApi.h"
#include "shell/EmptyScene.h"
#include "shell/SectionManager.h"
#include "support/ModeFixtures.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// A sync queue that answers when the test says so.
class HeldSyncApi : public Component, public IFW_SyncApi {
public:
    void Init(const std::vector<SyncAction>&, bool, CacheOrSend, FinishAction) override {}
    void TryToSyncCachedSaveData(bool, FinishAction finishAction) override {
        ++asked;
        pending = std::move(finishAction);
    }
    bool IsThereAnyDataInCache() const override { return false; }
    bool DuringWork() const override { return static_cast<bool>(pending); }
    void Answer(bool success) {
        auto action = std::move(pending);
        pending = nullptr;
        if (action) action(success);
    }
    int asked = 0;
    FinishAction pending;
};

class EmptySceneTest : public ShellTest {
protected:
    void SetUp() override {
        SceneData();  // the holder the day result left
        KeepAcrossScenes(PersistentData::GetInstance()->gameObject());
    }
    // Opens the loading scene as the day result does; returns the game time it opened at.
    double OpenLoadingScene(bool syncRequest) {
        PersistentData::GetInstance()->TryToSyncCachedSaveData = syncRequest;
        SceneLoader::PrevSceneName = "GameScene";
        engine.Scenes().LoadSceneAsync("LoadingScene");
        EXPECT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        return opened = Time::GameTime();
    }
    HeldSyncApi& HoldSync() {
        GameObject* go = GameObject::Create("HeldSync");
        KeepAcrossScenes(*go);
        return *go->AddComponent<HeldSyncApi>();
    }
    // Game seconds from the opening to the start of the game scene's load (-1: not within the bound).
    double SecondsUntilLoadStarts(double bound, const std::function<void(double)>& each = {}) {
        while (Time::GameTime() - opened < bound) {
            if (each) each(Time::GameTime() - opened);
            engine.RunFrames(1);
            if (SceneLoader::PrevSceneName == "LoadingScene") return Time::GameTime() - opened;
        }
        return -1;
    }
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

    double opened = 0;
};

TEST_F(EmptySceneTest, WithoutTheSyncRequestTheGameSceneLoadsOneSecondAfterOpening) {
    OpenLoadingScene(false);
    EXPECT_NEAR(SecondsUntilLoadStarts(20), 1.0, 0.05);
}

TEST_F(EmptySceneTest, ASyncAnswerAfterThreeSecondsStartsTheLoadASecondLaterAndClearsTheRequest) {
    HeldSyncApi& sync = HoldSync();
    OpenLoadingScene(true);
    EXPECT_EQ(sync.asked, 1);
    const double started = SecondsUntilLoadStarts(20, [&](double t) {
        if (t >= 3 && sync.pending) sync.Answer(false);  // any outcome ends the wait
    });
    EXPECT_NEAR(started, 4.0, 0.05);
    EXPECT_FALSE(PersistentData::GetInstance()->TryToSyncCachedSaveData);
}

TEST_F(EmptySceneTest, WithoutAnAnswerTheGuardLoadsAfterSixteenSecondsAndALateAnswerOnlyClearsTheRequest) {
    HeldSyncApi& sync = HoldSync();
    OpenLoadingScene(true);
    EXPECT_NEAR(SecondsUntilLoadStarts(20), 16.0, 0.05);
    EXPECT_TRUE(PersistentData::GetInstance()->TryToSyncCachedSaveData);  // asked again next time
    sync.Answer(true);
    EXPECT_FALSE(PersistentData::GetInstance()->TryToSyncCachedSaveData);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sync answer"));
}

TEST_F(EmptySceneTest, TheRunsSyncQueueAnswersAtOnceSoTheDayChangeNeverWaitsForTheGuard) {
    OpenLoadingScene(true);
    EXPECT_NEAR(SecondsUntilLoadStarts(20), 1.0, 0.05);
    EXPECT_FALSE(PersistentData::GetInstance()->TryToSyncCachedSaveData);
}

TEST_F(EmptySceneTest, TheBackgroundFitsTheStoryAndTheLanguage) {
    struct Row {
        MainStoryName story;
        LanguageType language;
        std::vector<const char*> shown, hidden;
    };
    const std::vector<Row> rows{
        {MainStoryName::StraitofKelvora, LanguageType::PerFa, {"KelvoraBg", "KelvoraFlag"}, {"CommonBg"}},
        {MainStoryName::StraitofKelvora, LanguageType::English, {"KelvoraBg"}, {"KelvoraFlag", "CommonBg"}},
        {MainStoryName::Ristova,
         LanguageType::PerFa,
         {"CommonBg", "StandBehindPerfa"},
         {"StandBehindEn", "KelvoraBg"}},
        {MainStoryName::Ristova,
         LanguageType::English,
         {"CommonBg", "StandBehindEn"},
         {"StandBehindPerfa", "KelvoraBg"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.language));
        ChooseMainStory(row.story);
        LocalizationSystem::GetInstance()->SetCurrentLanguage(row.language);
        OpenLoadingScene(false);
        for (const char* name : row.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : row.hidden) EXPECT_FALSE(Shown(name)) << name;
    }
}

TEST_F(EmptySceneTest, TheNextDayOpensInTheGameSceneAfterTheLoadingScene) {
    ChooseMainStory(MainStoryName::Ristova);
    auto* store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    for (int day = 1; day <= 2; ++day) ASSERT_TRUE(store->Write("DayPartFinished", "1", day, 0));
    OpenLoadingScene(true);
    ASSERT_TRUE(engine.RunUntil(
        [&] { return engine.Scenes().ActiveScene() && engine.Scenes().ActiveScene()->name() == "GameScene"; },
        200));
    SectionManager* sections = SectionManager::GetInstance();
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::NewspaperSection);
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);  // the day's tasks and assets were found and loaded
}

}  // namespace
}  // namespace vk::test
