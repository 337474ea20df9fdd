// The virus chapter as a player sees it in each of the twelve languages, drawn by the OpenGL renderer in a
// real (virtual) window: the morning newspaper of day index 3, the first scientist's own line at the booth
// that day, and the page of the ransom ending. Each run writes its three pictures
// (virus_<language>_<screen>.png) into VK_SCREENSHOT_DIR, or the test's temporary folder.
//
// The checks read the captures: each screen's own text (the newspaper's headline, the speech bubble, the
// ending's page) holds the language's text and is drawn (hiding it changes the picture), the bubble shows the
// chapter's line without its speaker mark, and every glyph drawn is in its font.
//
// Skips only without a display; with DISPLAY set (CI runs under Xvfb) a window that does not open fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameWindowFixture.h"
#include "booth/BoothEventChannels.h"
#include "booth/MyGameManager.h"
#include "contracts/GameEndingType.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/UIText.h"
#include "story/ConversationSystem.h"
#include "story/EndOfStoryController.h"
#include "story/EndingPresenter.h"
#include "story/NewspaperSectionView.h"
#include "story/NewspaperView.h"
#include "story/TaskManager.h"

namespace vk::test {
namespace {

struct Language {
    LanguageType type;
    const char* name;
};

class VirusChapterCaptures : public GameWindowTest, public ::testing::WithParamInterface<Language> {
protected:
    VirusChapterCaptures() : GameWindowTest("Varkona virus chapter", 7) {}

    static constexpr int kDay = 3;

    void OpenTheChapterOnItsDay() {
        Preferences::SetInt(LocalizationSystem::SelectedLanguageKey, static_cast<int>(GetParam().type));
        SceneLoader::PrevSceneName = "";
        engine->Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine->RunUntil([&] { return !engine->Scenes().IsLoading(); }, 10));
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(FirstMenuChosenSection::MainStories);
        choice.MainStoryName = MainStoryName::TessuqeVirus;
        engine->Assets().Load<IntVariable>("data/core/DayNumber")->Value = kDay;
        engine->Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
        ASSERT_NE(assets, nullptr);
        assets->Load(kDay, 0);
        TaskManager::GetInstance()->Load(kDay, 0);  // as the calendar loads the day's tasks
        sections = FindSceneService<ISectionManager>();
        ASSERT_NE(sections, nullptr);
    }

    std::string Text(const std::string& key) const {
        return LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::TessuqeVirus, key);
    }

    // The screen as shown, checked and saved; `text` is the label that screen exists to show.
    void CheckScreen(const std::string& screen, GameObject& text) {
        SCOPED_TRACE(screen);
        const PixelImage shot = Capture();
        ASSERT_EQ(shot.width, Screen::width());
        ExpectEveryGlyphInItsFont(20);
        SavePicture(shot, std::string("virus_") + GetParam().name + "_" + screen);
        text.SetActive(false);
        const PixelImage without = Capture();
        text.SetActive(true);
        int changed = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.PixelRgba(x, y) != without.PixelRgba(x, y)) ++changed;
        EXPECT_GT(changed, 200) << "its text is not drawn";
    }

    void CheckTheNewspaper() {
        sections->ChangeSection(SectionType::NewspaperSection);
        engine->RunGameSeconds(2);  // the fade
        UIText* headline = nullptr;
        for (NewspaperView* view : FindObjectsByType<NewspaperView>())
            for (const NewspaperViewData& layout : view->NewspaperViewDatas)
                if (layout.RootObj && layout.RootObj->activeInHierarchy() && layout.MainSectionView)
                    headline = layout.MainSectionView->_titleText.Get();
        ASSERT_NE(headline, nullptr) << "no newspaper layout is shown";
        EXPECT_EQ(headline->text, Text("newspaper/day4/main_title"));
        ASSERT_FALSE(headline->text.empty());
        CheckScreen("newspaper", headline->gameObject());
    }

    void CheckTheFirstTalk() {
        sections->ChangeSection(SectionType::MainSection);
        ASSERT_TRUE(engine->RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
        MyGameManager* game = MyGameManager::GetInstance();
        ASSERT_TRUE(engine->RunUntil([&] { return game->IsDaySetUp(); }, 600));
        engine->RunGameSeconds(8);  // the day's opening
        game->CallNextEntrant(false);
        ASSERT_TRUE(game->CurrentEntrantAtOffice);
        ConversationSystem* chat = ConversationSystem::GetInstance();
        ASSERT_NE(chat, nullptr);
        // His own line of the chapter, written with the entrant's mark, shows without it.
        const std::string written = Text("chat/tessuqevirus/day4/scientist1_entrant");
        ASSERT_GT(written.size(), 1u);
        ASSERT_EQ(written.front(), '_');
        const std::string said = written.substr(1);
        UIText* line = nullptr;
        GameObject* bubbleOfLine = nullptr;
        const auto shown = [&] {
            for (const Ref<GameObject>& bubble : chat->ShownBubbles())
                if (bubble && bubble->activeInHierarchy())
                    for (UIText* t : bubble->GetComponentsInChildren<UIText>())
                        if (t->gameObject().activeInHierarchy() && t->text.find(said) != std::string::npos) {
                            line = t;
                            bubbleOfLine = bubble.Get();
                        }
            return line != nullptr;
        };
        ASSERT_TRUE(engine->RunUntil(shown, 60 * 90)) << "the scientist's line never shows: " << said;
        EXPECT_NE(line->text.front(), '_') << line->text;
        engine->RunGameSeconds(1.5f);  // typed out, before the reply takes the stage
        CheckScreen("talk", *bubbleOfLine);
    }

    void CheckTheEndingPage() {
        engine->Assets()
            .Load<StoryEndedEvent>("data/story/events/StoryEnded")
            ->Raise(nullptr, StoryEndedEventData{GameEndingType::NoMoneyDuringKidnappingYourDaughter, 0});
        auto* ending = FindFirstObjectByType<EndOfStoryController>(true);
        ASSERT_NE(ending, nullptr);
        ASSERT_TRUE(engine->RunUntil([&] { return ending->ShownEnding() != nullptr; }, 600));
        engine->RunGameSeconds(3);  // the section's fade
        auto* pages = FindFirstObjectByType<EndingPresenter>();
        ASSERT_NE(pages, nullptr) << "the ending page is not shown";
        UIText* page = pages->_descriptionTextRTL.Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text, Text("ending/no_money_during_kidnapping/page1"));
        ASSERT_FALSE(page->text.empty());
        CheckScreen("ending", page->gameObject());
    }

    ISectionManager* sections = nullptr;
};

TEST_P(VirusChapterCaptures, NewspaperTalkAndEndingPageAreDrawnInTheLanguage) {
    if (!window) return;
    OpenTheChapterOnItsDay();
    if (HasFatalFailure()) return;
    CheckTheNewspaper();
    if (HasFatalFailure()) return;
    CheckTheFirstTalk();
    if (HasFatalFailure()) return;
    CheckTheEndingPage();
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, VirusChapterCaptures,
    ::testing::Values(
        Language{LanguageType::English, "English"}, Language{LanguageType::Arabic, "Arabic"},
        Language{LanguageType::Russian, "Russian"}, Language{LanguageType::German, "German"},
        Language{LanguageType::Spanish, "Spanish"}, Language{LanguageType::Japanese, "Japanese"},
        Language{LanguageType::Polish, "Polish"}, Language{LanguageType::French, "French"},
        Language{LanguageType::Portuguese, "Portuguese"}, Language{LanguageType::Indo, "Indonesian"},
        Language{LanguageType::Vietnamese, "Vietnamese"}, Language{LanguageType::PerFa, "Persian"}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk::test
