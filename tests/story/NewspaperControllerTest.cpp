// The morning newspaper of resources/prefabs/sections/NewspaperSection.json in the real game scene, played
// headless: reached from the calendar (and after the first day's introduction), printed from the story's
// day lists and texts, and left by the walk-to-work button, which opens the booth, reports the start of the
// day and queues the day's start record. The choice among a day's candidates, a player story's own
// newspaper, the pictures and the side articles are checked with small day lists of the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/IFW_SyncApi.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "core/DatabaseSystem.h"
#include "core/LocalizationSystem.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "papers/BaseCondition.h"
#include "papers/StorySaveData.h"
#include "story/NewspaperController.h"
#include "story/StoryBranchController.h"
#include "support/ExpectLogError.h"
#include "support/FakeOnlineServices.h"
#include "support/GameSceneTest.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

class RecordingSync : public Component, public IFW_SyncApi {
public:
    // One call adds an entry to sent for each action but a single entry to modes: a call with
    // three actions grows sent by 3 and modes by 1. The two lists share an index only while each
    // call carries exactly one action, as in the walk-to-work test.
    void Init(const std::vector<SyncAction>& syncActions, bool, CacheOrSend cacheOrSend,
              FinishAction) override {
        for (const SyncAction& action : syncActions) sent.push_back(action);
        modes.push_back(cacheOrSend);
    }
    void TryToSyncCachedSaveData(bool, FinishAction) override {}
    // An empty cache and no work under way, so a caller that asks first finds the service idle.
    bool IsThereAnyDataInCache() const override { return false; }
    bool DuringWork() const override { return false; }
    std::vector<SyncAction> sent;
    std::vector<CacheOrSend> modes;
};

// Fixture around the loaded game scene. OpenGameScene has to run first, because newspaper, sync
// and analytics are null until then. Tests then either walk through the calendar or activate the
// page themselves, set the story and the day, and call Reprint.
class NewspaperControllerTest : public GameSceneTest {
protected:
    // The ASSERT macros return only from this helper, not from the calling test. After a failure
    // here the test goes on with whatever pointers were set so far, so read the first failure
    // before the later ones.
    void OpenGameScene() {
        LoadGameScene();
        ASSERT_NE(sections, nullptr);
        newspaper = FindFirstObjectByType<NewspaperController>(true);
        ASSERT_NE(newspaper, nullptr);
        // The two recorders join the scene as components on objects of their own, after the scene
        // is loaded and before a test clicks anything, so the first report is already caught.
        sync = GameObject::Create("Sync")->AddComponent<RecordingSync>();
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    }
    // The start record of day 1 on line 0 of the chosen story (written as day 0 ended).
    void SaveFirstDay() {
        IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
        assets->Load(0, 0);
        assets->SaveDayPart1(1, 0);
    }
    // The index counts from zero, so 1 is the second day's button. The calendar is looked up only
    // after its section has been opened and the fade has run, because this search is made without
    // the true argument used for the newspaper. An index past the last button throws from at().
    void OpenCalendarAndClickDay(int index) {
        sections->ChangeSection(SectionType::DaySelectionSection);
        RunFade();
        auto* calendar = FindFirstObjectByType<StoryBranchController>();
        ASSERT_NE(calendar, nullptr);
        Click(*calendar->Buttons().at(static_cast<std::size_t>(index))->GetComponent<Button>());
    }
    void RunFade() { engine.RunGameSeconds(1.0); }
    // Paths start at the newspaper's own transform, not at the scene root. A missing child gives
    // null, which Shown turns into false but Text would dereference.
    GameObject* Find(const std::string& path) {
        Transform* t = newspaper->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The object at the path must exist and carry a UIText. Whether it is visible does not matter
    // here, so a test that cares about visibility asks Shown as well.
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UIText>()->text; }
    // False for a path that does not exist as well as for a hidden object. An object that is
    // switched on under a hidden parent also counts as not shown.
    bool Shown(const std::string& path) { return Find(path) && Find(path)->activeInHierarchy(); }
    DatabaseSystem& Store() {
        return *engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    }
    // The day as an index from zero, returned by reference so that a test can set it. Messages and
    // text keys count from one: a value of 3 is reported as Day 4 and belongs to the keys under
    // newspaper/day4/.
    IntVariable& Day() { return *engine.Assets().Load<IntVariable>("data/core/DayNumber"); }
    // Prints the page again with the data as the test has set it, and lets its articles render.
    void Reprint() {
        newspaper->ShowNewspaper();
        engine.RunFrames(3);
    }

    // A candidate newspaper of the test whose condition answers `holds`: the main article of the story's day
    // `day` and the first side articles of its days 1 .. sides.
    ConditionalDailyNewspaper* Candidate(bool holds, int day, int sides = 1) {
        // The counter gives each test asset an id of its own. Three candidates made as arguments
        // of UseDayList take test/0 to test/2, and the list, built after them, takes test/3. The
        // condition sits under its candidate's id, such as test/0/condition.
        const std::string id = "test/" + std::to_string(assets++);
        IBaseCondition* condition = nullptr;
        if (holds)
            condition = &engine.Assets().Add(std::make_unique<AlwaysTrueCondition>(), id + "/condition");
        else
            condition = &engine.Assets().Add(std::make_unique<AlwaysFalseCondition>(), id + "/condition");
        auto& paper = engine.Assets().Add(std::make_unique<ConditionalDailyNewspaper>(), id);
        paper.Condition = condition;
        // Only the title is set, as a text key and not as finished text. The day in it is the
        // number used by the keys, counted from one, and need not match the day index under test.
        // That is how a test tells its candidates apart.
        paper.DailyNewspaperContent.MainSection.Title = MainTitleKey(day);
        for (int i = 1; i <= sides; ++i) {
            NewspaperSection side;
            // Side article i borrows the first side title of day i, so four sides carry four
            // different keys, from day1 to day4, and their order on the page can be checked.
            side.Title = SideTitleKey(i);
            paper.DailyNewspaperContent.SubSections.push_back(side);
        }
        return &paper;
    }
    static std::string MainTitleKey(int day) { return "newspaper/day" + std::to_string(day) + "/main_title"; }
    static std::string SideTitleKey(int day) {
        return "newspaper/day" + std::to_string(day) + "/side1_title";
    }
    // Names the story explicitly, so the expected text does not depend on which story is running.
    static std::string Ristova(const std::string& key) {
        return LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Ristova, key);
    }
    // The test's day list for one day index of the running story (the others empty).
    void UseDayList(int day, const std::vector<ConditionalDailyNewspaper*>& candidates) {
        auto& list = engine.Assets().Add(std::make_unique<ConditionalDailyNewspaperList>(),
                                         "test/" + std::to_string(assets++));
        for (ConditionalDailyNewspaper* candidate : candidates) list.List.emplace_back(candidate);
        NewspaperController::StoryConditionalDailyNewspapers story;
        // The lists are always filed under Ristova, so a test has to choose that story before it
        // prints from them.
        story.MainStoryName = MainStoryName::Ristova;
        // For day 3 this makes four entries, indices 0 to 3, with the list in the last one. Index
        // 4 and above then lie beyond the lists, which the candidate test uses to reach a day
        // without a newspaper.
        story.List.resize(static_cast<std::size_t>(day) + 1);
        story.List.back() = &list;
        // Replaces the lists of all stories, not just this day's, so nothing from the prefab or
        // from an earlier call is left to print from.
        newspaper->_storyNewspapers = {story};
    }

    NewspaperController* newspaper = nullptr;
    RecordingSync* sync = nullptr;
    FakeAnalytics* analytics = nullptr;
    // Numbers the assets a test adds. SaveFirstDay has a local of the same name, which hides this
    // counter there.
    int assets = 0;
};

TEST_F(NewspaperControllerTest, TheCalendarsDayOpensItsNewspaperAndWalkingToWorkOpensTheBooth) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    SaveFirstDay();
    OpenCalendarAndClickDay(1);
    // The section has already changed when the click returns, while the page itself is looked at
    // only after the fade has run.
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::NewspaperSection);
    RunFade();
    ASSERT_TRUE(newspaper->gameObject().activeInHierarchy());

    EXPECT_EQ(Text("Canvas/Page/Name"), "THE RISTOVA HERALD");
    const Date origin = engine.Assets().Load<DateContainer>("data/core/OriginDate")->Date();
    // Day index 1 is one day after the origin date, so index 0 would print the origin date itself.
    EXPECT_EQ(Text("Canvas/Page/Date"), Date::AddDay(origin, 1).ToString());
    EXPECT_EQ(Find("Canvas/Page/Picture")->GetComponent<Image>()->sprite, "sprites/screens#news_picture_1");
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), "NEW INSPECTORS PRAISED");
    EXPECT_NE(Text("Canvas/Page/Main/Description").find("forged passports"), std::string::npos);
    EXPECT_FALSE(Shown("Canvas/Page/Main/Note"));
    EXPECT_FALSE(Shown("Canvas/Page/Main/RedLine"));
    EXPECT_EQ(Text("Canvas/Page/Side1/Title"), "Cold winter ahead");
    // This day has a single side article, and the views without an article are hidden, not left
    // blank.
    EXPECT_FALSE(Shown("Canvas/Page/Side2"));
    EXPECT_FALSE(Shown("Canvas/Page/Side3"));
    // The main article's frame fits its two texts.
    const auto* main = Find("Canvas/Page/Main");
    EXPECT_FLOAT_EQ(main->GetComponent<RectTransform>()->sizeDelta().y,
                    Find("Canvas/Page/Main/Title")->GetComponent<UIText>()->preferredHeight() +
                        Find("Canvas/Page/Main/Description")->GetComponent<UIText>()->preferredHeight() +
                        NewspaperSectionView::FrameMargin);
    EXPECT_TRUE(Shown("Canvas/FillerText"));
    EXPECT_FALSE(Shown("Canvas/FillerTextPersian"));
    EXPECT_EQ(Text("Canvas/FillerText/Lines"),
              "Printed by the State Press. Every report is approved by the Ministry of Information.");

    Click(*Find("Canvas/WalkToWork")->GetComponent<Button>());
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::MainSection);
    ASSERT_EQ(sync->sent.size(), 1u);
    EXPECT_EQ(sync->sent[0].action_type, "progress");
    EXPECT_EQ(sync->sent[0].world_type, "Ristova");
    // The sync action carries the day index, 1, while the analytics names further down count the
    // same day from one and say 2.
    EXPECT_EQ(sync->sent[0].level, "1");
    // The record is sent exactly as it is stored. The check after this one is needed because two
    // empty strings would also be equal.
    EXPECT_EQ(sync->sent[0].meta_data, Store().Read(1, 0));
    EXPECT_FALSE(sync->sent[0].meta_data.empty());
    EXPECT_EQ(sync->modes[0], IFW_SyncApi::CacheOrSend::Send);

    const int money = FindSceneService<IPlayerAssetManager>()->CurrentMoney();
    EXPECT_EQ(analytics->progressions, std::vector<std::string>{"Other:Ristova:2"});
    ASSERT_FALSE(analytics->values.empty());
    EXPECT_EQ(analytics->values[0].first, "Ristova_day2_StartMoney");
    // The fake keeps values as float, so the money is converted before the comparison. Only the
    // first value is looked at; others may follow it.
    EXPECT_EQ(analytics->values[0].second, static_cast<float>(money));
    EXPECT_EQ(analytics->levelStarts, std::vector<std::string>{"Booth_2"});
    // The base story sends no start-money bucket to the event analytics.
    EXPECT_TRUE(analytics->namedEvents.empty());
}

TEST_F(NewspaperControllerTest, TheFirstDaysNewspaperFollowsTheIntroductionWithItsNote) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    OpenCalendarAndClickDay(0);
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::IntroductionSection);
    // The story's introduction turns its three pages, then the newspaper follows.
    ASSERT_TRUE(engine.RunUntil([&] { return GameObject::Find("Right") != nullptr; }, 300));
    // One click for each page, with the button looked up again every time. The third click is the
    // one that leaves the introduction, and the wait below covers the change to the newspaper.
    for (int page = 0; page < 3; ++page) Click(*GameObject::Find("Right")->GetComponent<Button>());
    ASSERT_TRUE(engine.RunUntil(
        [&] { return sections->CurrentSection()->SectionType == SectionType::NewspaperSection; }, 300));
    RunFade();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), "BORDER CHECKPOINT REOPENS");
    EXPECT_TRUE(Shown("Canvas/Page/Main/Note"));
    EXPECT_EQ(Text("Canvas/Page/Main/Note"), "Your first day. Don't be late!");
    EXPECT_TRUE(Shown("Canvas/Page/Main/RedLine"));
    EXPECT_TRUE(Shown("Canvas/Page/Main/RedCircle"));

    // The first day has no start record to send.
    Click(*Find("Canvas/WalkToWork")->GetComponent<Button>());
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::MainSection);
    EXPECT_TRUE(sync->sent.empty());
}

TEST_F(NewspaperControllerTest, EveryStoryPrintsItsOwnNameAndTheFillerTextFollowsTheLanguage) {
    OpenGameScene();
    // Activated directly, without the section manager, so no fade has to be waited out.
    newspaper->gameObject().SetActive(true);
    Day().Value = 1;
    for (auto [story, name] : {std::pair{MainStoryName::TessuqeVirus, "THE TESSUQE COURIER"},
                               std::pair{MainStoryName::StraitofKelvora, "KELVORA TIDINGS"}}) {
        ChooseMainStory(story);
        Reprint();
        EXPECT_EQ(Text("Canvas/Page/Name"), name);
        EXPECT_FALSE(Text("Canvas/Page/Main/Title").empty());
    }

    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    // There is no Reprint here: the page has to take up the new language from the switch and from
    // being turned off and on again.
    newspaper->gameObject().SetActive(false);
    newspaper->gameObject().SetActive(true);
    engine.RunFrames(3);
    EXPECT_TRUE(Shown("Canvas/FillerTextPersian"));
    EXPECT_FALSE(Shown("Canvas/FillerText"));
    // The Persian fine print, from the Persian table.
    EXPECT_EQ(Text("Canvas/FillerTextPersian/Lines"),
              LocalizationSystem::GetInstance()->GetTextByKey("newspaper/footer"));
    EXPECT_NE(Text("Canvas/FillerTextPersian/Lines").find("چاپ"), std::string::npos);
    // The loop above left StraitofKelvora as the chosen story, so this is that story's newspaper
    // name in Persian.
    EXPECT_EQ(Text("Canvas/Page/Name"), "اخبار کلوورا");
}

// The later days of each story print their own main and side articles in the story's texts.
TEST_F(NewspaperControllerTest, TheLaterDaysOfEveryStoryPrintTheirOwnArticles) {
    OpenGameScene();
    newspaper->gameObject().SetActive(true);
    // Both ends are included, so the table covers six days of Ristova and five of each other
    // story, 16 pages in all.
    const struct {
        MainStoryName story;
        int firstDay, lastDay;  // day indices
    } table[] = {{MainStoryName::Ristova, 4, 9},
                 {MainStoryName::TessuqeVirus, 2, 6},
                 {MainStoryName::StraitofKelvora, 2, 6}};
    for (const auto& row : table) {
        ChooseMainStory(row.story);
        for (int day = row.firstDay; day <= row.lastDay; ++day) {
            SCOPED_TRACE(std::string(EnumName(row.story)) + " day index " + std::to_string(day));
            Day().Value = day;
            Reprint();
            // Text keys count days from one: day index 4 reads its texts under newspaper/day5/.
            const std::string prefix = "newspaper/day" + std::to_string(day + 1) + "/";
            for (auto [path, key] : {std::pair{"Canvas/Page/Main/Title", "main_title"},
                                     std::pair{"Canvas/Page/Main/Description", "main_description"},
                                     std::pair{"Canvas/Page/Side1/Title", "side1_title"}}) {
                const std::string text =
                    LocalizationSystem::GetInstance()->GetTextByKey(row.story, prefix + key);
                EXPECT_FALSE(text.empty()) << key;
                // Guards against a lookup that answers an unknown key with the key itself. The
                // page would then show the same key, and the comparison below would pass without
                // any article having been written.
                EXPECT_NE(text, prefix + key);
                EXPECT_EQ(Text(path), text) << path;
            }
        }
    }
    // Checked once at the end, so an error logged while printing any of these pages fails the
    // test.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NewspaperControllerTest, TheFirstCandidateWhoseConditionHoldsIsPrinted) {
    ::vk::test::ExpectLogError provoked0{"Invalid conditions (Newspaper in Day 4)"};
    ::vk::test::ExpectLogError provoked1{
        "_newspaperList[_dayNumber.Value].List.Count is 0 (Newspaper in Day 4)"};
    ::vk::test::ExpectLogError provoked2{
        "[Newspaper] no newspaper is written for day 10 of Ristova; the page st"};
    ::vk::test::ExpectLogError provoked3{"metDatajson is null or empty"};
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    newspaper->gameObject().SetActive(true);
    Day().Value = 3;

    // Two candidates hold, and the page shows day 2's title, not day 3's. This pins both halves of
    // the rule: a failing candidate is passed over, and the earliest holding one wins.
    UseDayList(3, {Candidate(false, 1), Candidate(true, 2), Candidate(true, 3)});
    Reprint();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), Ristova(MainTitleKey(2)));
    EXPECT_EQ(analytics->Count(AnalyticsErrorSeverity::Critical), 0);

    // None holds: the day still gets its first newspaper, after a critical error report.
    UseDayList(3, {Candidate(false, 4), Candidate(false, 1)});
    Reprint();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), Ristova(MainTitleKey(4)));
    ASSERT_EQ(analytics->Count(AnalyticsErrorSeverity::Critical), 1);
    EXPECT_EQ(analytics->errors.back().second, "Invalid conditions (Newspaper in Day 4)");
    EXPECT_GE(log.Count(LogLevel::Error), 1);

    // An empty day list prints nothing; a day beyond the lists leaves the page empty. Neither stops the game.
    UseDayList(3, {});
    Reprint();
    // The title is still the one from the print before, because an empty list leaves the page as
    // it was. Contrast the next print, which clears it.
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), Ristova(MainTitleKey(4)));
    // The lists end at index 3 here, so index 9 has no entry at all. It is reported as day 10.
    Day().Value = 9;
    Reprint();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), "");
    Click(*Find("Canvas/WalkToWork")->GetComponent<Button>());
    EXPECT_EQ(sections->CurrentSection()->SectionType, SectionType::MainSection);
}

TEST_F(NewspaperControllerTest, PicturesGoRoundAndSideArticlesFillOnlyTheViewsThereAre) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    newspaper->gameObject().SetActive(true);
    // Seven pictures for day index 9 force the choice to wrap around: 9 modulo 7 is 2, hence pic2
    // below.
    newspaper->_mainImageSprites.resize(7);
    for (int i = 0; i < 7; ++i) newspaper->_mainImageSprites[i] = "pic" + std::to_string(i);
    Day().Value = 9;

    // Four side articles meet three views. The first three are printed in order and the fourth is
    // left out.
    UseDayList(9, {Candidate(true, 1, 4)});
    Reprint();
    EXPECT_EQ(Find("Canvas/Page/Picture")->GetComponent<Image>()->sprite, "pic2");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Shown("Canvas/Page/Side" + std::to_string(i)));
        EXPECT_EQ(Text("Canvas/Page/Side" + std::to_string(i) + "/Title"), Ristova(SideTitleKey(i)));
    }

    // Printed over the page that had all three views filled, so this also checks that views used
    // by the last print are hidden again when there are fewer articles.
    UseDayList(9, {Candidate(true, 1, 1)});
    Reprint();
    EXPECT_TRUE(Shown("Canvas/Page/Side1"));
    EXPECT_FALSE(Shown("Canvas/Page/Side2"));
    EXPECT_FALSE(Shown("Canvas/Page/Side3"));
}

TEST_F(NewspaperControllerTest, APlayerStoryUnderTestPrintsItsAuthorsNewspaper) {
    ::vk::test::ExpectLogError provoked0{"metDatajson is null or empty"};
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    auto story = std::make_shared<StorySaveData>();
    story->Days.resize(2);
    ConditionalNewspaperSaveData written;
    written.MainTitle = "Our own news";
    written.MainDescription = "Written by the player";
    // The first subtitle stays empty on purpose. Below, Side1 is blank and Side2 holds this title,
    // which shows that each article keeps its own place and a gap is not closed up.
    written.SubTitle2 = "Second side";
    story->Days[0].Newspapers.push_back(written);
    // The page reads the player's story from the shared scene data, so it is put there before the
    // test play is switched on and the page activated.
    SceneData().YourStorySceneData.StoryData = story;
    TestPlayerStory(true);
    newspaper->gameObject().SetActive(true);

    // The built-in candidate's condition does not matter while testing.
    Day().Value = 0;
    UseDayList(0, {Candidate(false, 1)});
    Reprint();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), "Our own news");
    EXPECT_EQ(Text("Canvas/Page/Main/Description"), "Written by the player");
    EXPECT_EQ(Text("Canvas/Page/Side1/Title"), "");
    EXPECT_EQ(Text("Canvas/Page/Side2/Title"), "Second side");
    // The built-in first day shows its note; a player's newspaper does not, even at day index 0.
    EXPECT_FALSE(Shown("Canvas/Page/Main/Note"));

    // A day without a newspaper prints an empty page: empty texts, three empty side articles.
    Day().Value = 1;
    Reprint();
    EXPECT_EQ(Text("Canvas/Page/Main/Title"), "");
    EXPECT_EQ(Text("Canvas/Page/Main/Description"), "");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Shown("Canvas/Page/Side" + std::to_string(i)));
        EXPECT_EQ(Text("Canvas/Page/Side" + std::to_string(i) + "/Title"), "");
    }

    // A test play reports nothing to analytics; its start record still goes to the sync queue when there
    // is one.
    Click(*Find("Canvas/WalkToWork")->GetComponent<Button>());
    EXPECT_TRUE(analytics->progressions.empty());
    EXPECT_TRUE(analytics->levelStarts.empty());
}

TEST_F(NewspaperControllerTest, TheStartMoneyDecidesTheBucketAndOtherStoriesSendItToBothServices) {
    struct Case {
        int money;
        const char* bucket;
    };
    // The lower bound belongs to its bucket and the upper one to the next: 74 falls in 50_75 and
    // 75 in 75_100. From 200 up there is one open bucket, and negative money gives an empty name.
    // The placeholders {0} and {1} stand for the story and the day.
    for (const Case& c :
         {Case{0, "{0}_day{1}_StartMoney_0_10"}, Case{9, "{0}_day{1}_StartMoney_0_10"},
          Case{49, "{0}_day{1}_StartMoney_40_50"}, Case{74, "{0}_day{1}_StartMoney_50_75"},
          Case{75, "{0}_day{1}_StartMoney_75_100"}, Case{199, "{0}_day{1}_StartMoney_100_200"},
          Case{200, "{0}_day{1}_StartMoney_200_and_more"}, Case{-5, ""}})
        EXPECT_EQ(NewspaperController::StartMoneyBucketEvent(c.money), c.bucket) << c.money;

    OpenGameScene();
    Day().Value = 4;
    const int money = FindSceneService<IPlayerAssetManager>()->CurrentMoney();
    const std::string bucket = NewspaperController::StartMoneyBucketEvent(money);
    // An empty name has no placeholders, and replace would throw in the helper below, so the test
    // stops here first.
    ASSERT_FALSE(bucket.empty());
    // Fills in the story and then the day, each over the three characters of its placeholder. The
    // day is fixed at 5 because the day index was set to 4.
    auto named = [&](const std::string& world) {
        std::string name = bucket;
        name.replace(name.find("{0}"), 3, world);
        name.replace(name.find("{1}"), 3, "5");
        return name;
    };

    ChooseMainStory(MainStoryName::TessuqeVirus);
    // Called directly instead of through the button, so only the analytics part runs. The bucket
    // must arrive both as a named event and as a design event.
    newspaper->LogAnalyticsEvent();
    EXPECT_EQ(analytics->levelStarts.back(), "TessuqeVirus_5");
    EXPECT_EQ(analytics->namedEvents, std::vector<std::string>{named("TessuqeVirus")});
    EXPECT_EQ(analytics->events.back(), named("TessuqeVirus"));

    ChooseCasual(true);
    SceneData().FisrtsceneSceneData.MainStoryName = MainStoryName::Casual;
    // Emptied so that the check below speaks only of the next call. The other lists keep growing,
    // which is why their last entries are compared.
    analytics->namedEvents.clear();
    newspaper->LogAnalyticsEvent();
    EXPECT_EQ(analytics->levelStarts.back(), "Casual_5");
    EXPECT_EQ(analytics->progressions.back(), "Other:Casual:5");
    EXPECT_TRUE(analytics->namedEvents.empty());

    // Without the event analytics only the design events go.
    analytics->eventAnalyticsAvailable = false;
    // Level starts belong to the event analytics, so their number must stay the same once that
    // service is unavailable.
    const std::size_t starts = analytics->levelStarts.size();
    newspaper->LogAnalyticsEvent();
    EXPECT_EQ(analytics->levelStarts.size(), starts);
    EXPECT_EQ(analytics->events.back(), named("Casual"));
}

}  // namespace
}  // namespace vk::test
