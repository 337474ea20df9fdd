// The stories page of the menu and the story introduction section of the game scene, from their resources:
// frames by the chapters of the language, a frame into its chapter, the casual intro's pages and arrows, and
// an intro without pages that goes straight on with no sound left playing.

#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "shell/FirstMenu.h"
#include "shell/FirstStoryPresenter.h"
#include "shell/MainStoriesPage.h"
#include "shell/SectionManager.h"
#include "support/ModeFixtures.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class StoriesAndIntroTest : public ShellTest {
protected:
    void OpenGameScene() {
        SceneLoader::PrevSceneName.clear();
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        sections = SectionManager::GetInstance();
    }
    // Changes to the introduction and stops at the frame it is shown.
    void OpenIntro() {
        sections->ChangeSection(SectionType::IntroductionSection);
        intro = FindFirstObjectByType<FirstStoryPresenter>(true);
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(engine.RunUntil([&] { return intro->gameObject().activeInHierarchy(); }, 40));
    }
    Component& Widget(const char* name) { return *GameObject::Find(name)->GetComponent<Button>(); }
    std::string PageText() { return GameObject::Find("Text")->GetComponent<UIText>()->text; }
    bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

    SectionManager* sections = nullptr;
    FirstStoryPresenter* intro = nullptr;
};

TEST_F(StoriesAndIntroTest, TheCasualIntroTurnsItsPagesAndEndsInTheWalkToWork) {
    OpenGameScene();
    ChooseCasual(true);
    OpenIntro();
    EXPECT_EQ(intro->PageCount(), 3u);
    EXPECT_EQ(PageText(),
              LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Casual, "intro/casual/page1"));
    // Its music fades in with the first page, though the section asks for it before the sound's object is on.
    engine.RunGameSeconds(0.5);
    auto* music = intro->gameObject().GetComponentInChildren<SoundObject>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Routine could not be started"));
    EXPECT_FALSE(Shown("Left"));
    Click(Widget("Right"));
    Click(Widget("Right"));
    EXPECT_EQ(intro->CurrentPageIdx(), 2);
    EXPECT_TRUE(Shown("Left"));
    Click(Widget("Left"));
    Click(Widget("Left"));
    EXPECT_EQ(intro->CurrentPageIdx(), 0);
    EXPECT_FALSE(Shown("Left"));
    for (int i = 0; i < 3; ++i) Click(Widget("Right"));
    engine.RunFrames(1);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::WalkToWorkCasual);
}

// Each chapter's pages are its own texts, in its scope; the last page's arrow opens its newspaper.
TEST_F(StoriesAndIntroTest, TheSeaBorderIntroTurnsItsOwnPagesAndEndsInItsNewspaper) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::StraitofKelvora);
    OpenIntro();
    ASSERT_EQ(intro->PageCount(), 3u);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    for (int page = 1; page <= 3; ++page) {
        const std::string key = "intro/kelvora/page" + std::to_string(page);
        EXPECT_EQ(PageText(), texts->GetTextByKey(MainStoryName::StraitofKelvora, key));
        EXPECT_FALSE(PageText().empty() || PageText() == key) << "the chapter has no text for " << key;
        Click(Widget("Right"));
    }
    engine.RunFrames(1);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::NewspaperSection);
}

TEST_F(StoriesAndIntroTest, AnIntroWithoutPagesGoesOnAtOnceWithoutItsSound) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    TestPlayerStory(true);  // a player story under test brings no pages of its own yet
    OpenIntro();
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::NewspaperSection);

    // The same section on its own, where nothing hides it: its sound still never starts.
    GameObject* alone = Build("prefabs/sections/IntroductionSection");
    ASSERT_NE(alone, nullptr);
    engine.RunGameSeconds(1);
    auto* sound = alone->GetComponentInChildren<SoundObject>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(StoriesAndIntroTest, TheStoriesPageShowsTheChaptersOfTheLanguageAndAFrameLoadsItsChapter) {
    OpenGameScene();
    sections->ChangeSection(SectionType::FirstMenuSection);
    engine.RunFrames(45);
    Click(Widget("StoriesButton"));
    ASSERT_TRUE(Shown("StoriesPanel"));
    // Every chapter has its texts in this language: the page shows all three frames.
    EXPECT_TRUE(Shown("RistovaFrame"));
    EXPECT_TRUE(Shown("TessuqeVirusFrame"));
    EXPECT_TRUE(Shown("StraitofKelvoraFrame"));
    EXPECT_EQ(
        GameObject::Find("TessuqeVirusFrame")
            ->transform()
            .Find("Available")
            ->gameObject()
            .GetComponent<UIText>()
            ->text,
        LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Casual, "SkinChooser/available"));
    Click(Widget("TessuqeVirusFrame"));
    EXPECT_FALSE(Shown("StoriesPanel"));
    engine.RunGameSeconds(0.3);
    const FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
    EXPECT_EQ(choice.ChosenSection(), FirstMenuChosenSection::MainStories);
    EXPECT_EQ(choice.MainStoryName, MainStoryName::TessuqeVirus);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::DaySelectionSection);
}

}  // namespace
}  // namespace vk::test
