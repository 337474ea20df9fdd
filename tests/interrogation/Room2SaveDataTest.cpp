// The day record: which newspaper keys the chosen answers give, when the next project starts, and the record
// read back on later days (a broken or foreign record is logged and the room opens with its defaults).

#include <gtest/gtest.h>

#include "core/DatabaseSystem.h"
#include "core/LocalizationSystem.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/BoardController.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Newspaper.h"
#include "interrogation/Picture.h"
#include "interrogation/Room2SaveData.h"
#include "support/EngineFixture.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

using Question = AccusedDocData::Question;

// Builds a question with two answers whose keys all derive from `name`: MakeQuestion("k", 1, true)
// holds "k/news0" and "k/news1" and has answer 1 chosen. The two-day-later key is filled even when
// `later` is false, so the flag alone has to decide whether it is used.
Question MakeQuestion(const std::string& name, int chosen, bool later = false) {
    Question q;
    q.QuestionKey = name;
    for (int j = 0; j < 2; ++j) {
        Answer a;
        a.AnswerKey = name + "/a" + std::to_string(j);
        a.NewspaperTextKey = name + "/news" + std::to_string(j);
        a.HasEffectOn2DayLater = later;
        a.NewspaperTextKey2DayLater = name + "/later" + std::to_string(j);
        q.AnswerList.push_back(a);
    }
    // Chosen last, because the index refers to an answer that must already be in the list.
    q.Choose(chosen);
    return q;
}

// One row of the key table: the inputs, then the three outputs expected. An empty `title` stands
// for a null key, which is not the same as an empty string.
struct KeysCase {
    const char* name;
    bool special;
    std::vector<Question> questions;
    std::optional<std::string> title;
    std::vector<std::string> body;
    std::vector<std::string> later;
};

TEST(Room2SaveDataTest, ChosenAnswersGiveTheNewspaperKeys) {
    Question title = MakeQuestion("t", 1);
    title.IsNewspaperTitle = true;
    // Marked for two days later on purpose: if a title question wrongly added lines, "t2/later0"
    // would turn up in the list the case expects to be empty.
    Question secondTitle = MakeQuestion("t2", 0, true);
    secondTitle.IsNewspaperTitle = true;
    Question ignored = MakeQuestion("i", 0, true);
    ignored.IgonorOnNewspaper = true;
    // Gives a line in both lists. The question's own key has to come before the answer's, as the
    // vectors are compared in order.
    Question withKey = MakeQuestion("k", 1, true);
    withKey.HasNewspaperQuestionKey = true;
    withKey.NewspaperQuestionKey = "k/question";
    const KeysCase cases[] = {
        {"special title over the title question",
         true,
         {title, withKey},
         "special",
         {"k/question", "k/news1"},
         {"k/later1"}},
        {"the first title question wins, neither adds lines", false, {title, secondTitle}, "t/news1", {}, {}},
        {"an ignored question adds nothing, not even its headline", false, {ignored}, std::nullopt, {}, {}},
        {"no title at all stays null", false, {MakeQuestion("b", 0)}, std::nullopt, {"b/news0"}, {}},
    };
    for (const auto& c : cases) {
        AccusedDocData accused;
        accused.HasSpecialNewspaperTitle = c.special;
        // Set in each case, even where the flag is false. The second case still expects "t/news1",
        // so the text alone must not win over the title question.
        accused.SpecialNewspaperTitle = "special";
        accused.QuestionList = c.questions;
        // A new record per case, so that keys gathered in one case cannot reach the next.
        Room2SaveData record;
        record.AddNewspaperKeys(accused);
        EXPECT_EQ(record.NextDayNewspaperTitleKey.Value, c.title) << c.name;
        EXPECT_EQ(record.NextDayNewspaperDescriptionKeyList, c.body) << c.name;
        EXPECT_EQ(record.TwoDayLaterShortHeadLineKeyList, c.later) << c.name;
    }
}

TEST(Room2SaveDataTest, ChoosingAnAnswerAgainReplacesTheEarlierChoice) {
    // The helper has already chosen answer 0, so the call below is a second choice.
    Question q = MakeQuestion("q", 0);
    q.Choose(1);
    // The old flag is checked by itself: a ChosenAnswer() of "q/a1" would not show that answer 0
    // had been cleared.
    EXPECT_FALSE(q.AnswerList[0].IsChoosen);
    ASSERT_NE(q.ChosenAnswer(), nullptr);
    EXPECT_EQ(q.ChosenAnswer()->AnswerKey, "q/a1");
}

TEST(Room2SaveDataTest, TheNextProjectStartsOnceTheDayReachesTheSlotsSoFar) {
    // The limit is the sum of the slots up to and including the current project. With {4, 2}
    // project 0 ends at day 4 and project 1 at 4 + 2 = 6, so day 5 stays in project 1. Day 6 gives
    // 2, one past the last index: the result is not clamped here.
    struct {
        int project, day;
        std::vector<int> slots;
        int next;
    } cases[] = {{0, 2, {3, 3, 3}, 0}, {0, 3, {3, 3, 3}, 1}, {1, 5, {3, 3, 3}, 1}, {1, 6, {3, 3, 3}, 2},
                 {0, 3, {4, 2}, 0},    {0, 4, {4, 2}, 1},    {1, 5, {4, 2}, 1},    {1, 6, {4, 2}, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Room2SaveData::NextProjectIndex(c.project, c.day, c.slots), c.next)
            << "project " << c.project << " day " << c.day;
}

TEST(Room2SaveDataTest, ARecordReadsBackWithItsNullsAndRefusesOtherTypes) {
    Room2SaveData record;
    record.BoardPictureGroupList.resize(2);
    // One named entry and one left at its defaults, to show that a null name keeps its place in
    // the list and comes back as null.
    record.BoardPictureGroupList[0].List = {{NullableText("Ilka Morrow"), 0}, {}};
    record.CurrentProjectIndex = 1;
    record.NextDayNewspaperDescriptionKeyList = {"a", "b"};
    const std::string text = record.ToJson();
    // The name was not set above; it must be written out as null, not left out. The search also
    // depends on the single space after the colon.
    EXPECT_NE(text.find("\"NextAccusedPersonName\": null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"$type\": \"Room2SaveData\""), std::string::npos) << text;
    auto back = Room2SaveData::FromJson(text, "day 1");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->BoardPictureGroupList[0].List[0].ChoosedName.Text(), "Ilka Morrow");
    EXPECT_FALSE(back->BoardPictureGroupList[0].List[1].ChoosedName.Value);
    EXPECT_EQ(back->CurrentProjectIndex, 1);
    EXPECT_EQ(back->NextDayNewspaperDescriptionKeyList, record.NextDayNewspaperDescriptionKeyList);

    std::string foreign = text;
    // Swaps only the type name and leaves the JSON well formed, so this input can be refused for
    // its type alone. The 15 is the 13 characters of the name plus its two quotes.
    foreign.replace(foreign.find("\"Room2SaveData\""), 15, "\"PlayerAssetSaveData\"");
    for (const std::string& bad : {std::string("{ not json"), foreign, std::string()}) {
        // Captured anew for each input, so an error logged for one cannot satisfy the check of the
        // next.
        LogCapture log;
        EXPECT_FALSE(Room2SaveData::FromJson(bad, "day 1")) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Room2\" record")) << bad;
    }
}

// The board reading the record when the room opens, on a real save store.
class BoardRecordTest : public EngineTest {
protected:
    // Wires a board by hand, without a scene. The board gets the same variable assets the tests
    // hold, so a test sets the day through `day` and reads what LoadData decided through `project`
    // and `accused`.
    void SetUp() override {
        ChooseCasual(true);
        LocalizationSystem::GetInstance()->LoadCommon();
        store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
        day = engine.Assets().Load<IntVariable>("data/core/DayNumber");
        project = engine.Assets().Load<IntVariable>("data/interrogation/CurrentProjectIndex");
        accused = engine.Assets().Load<IntVariable>("data/interrogation/CurrentAccusedPersonIndex");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // these pointers unchecked.
        ASSERT_TRUE(store && day && project && accused);
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        GameObject* go = GameObject::Create("Board");
        board = go->AddComponent<BoardController>();
        board->_databaseSystem = store;
        board->_allInterrogationProjectData = engine.Assets().Load<AllInterrogationProjectData>(
            "data/interrogation/AllInterrogationProjectData");
        board->_dayNumber = day;
        board->_currentProjectIndex = project;
        board->_currentAccusedPersonIndex = accused;
        board->_currentStoryLineIdx = engine.Assets().Load<IntVariable>("data/core/StoryLineIndex");
        GameObject* paper = GameObject::Create("Newspaper", &go->transform());
        newspaper = paper->AddComponent<Newspaper>();
        newspaper->_title =
            GameObject::Create("Title", &paper->transform())->AddComponent<WorldTextRenderer>();
        newspaper->_description =
            GameObject::Create("Body", &paper->transform())->AddComponent<WorldTextRenderer>();
        // The fallback headline: its text is "Sabotage: Ministry Opens Inquiry", by which the
        // tests recognise a newspaper opened without a record.
        newspaper->_firstDayTitleKey = "AccusedDoc/news/first_title";
        board->_newspaper = newspaper;
        slot = GameObject::Create("Slot", &go->transform())->AddComponent<PictureOnBoard>();
        // One group with one slot, the counterpart of BoardPictureGroupList[0].List[0] in a
        // record.
        board->_pictureOnBoardGroupLists = {{{slot}}};
    }
    DatabaseSystem* store = nullptr;
    IntVariable* day = nullptr;
    IntVariable* project = nullptr;
    IntVariable* accused = nullptr;
    BoardController* board = nullptr;
    Newspaper* newspaper = nullptr;
    PictureOnBoard* slot = nullptr;
};

TEST_F(BoardRecordTest, ABrokenRecordIsLoggedAndTheRoomOpensWithTheFirstDayNewspaper) {
    day->Value = 3;
    // Both indices start at 1, not 0, so that keeping them can be told from resetting them.
    project->Value = 1;
    accused->Value = 1;
    // Broken in two ways: the closing brace is absent and the index is a string where a number
    // belongs.
    store->Write("Room2", "{\"$type\": \"Room2SaveData\", \"CurrentProjectIndex\": \"one\"", 3, 0);
    LogCapture log;
    board->LoadData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_EQ(project->Value, 1) << "the indices keep what they held";
    EXPECT_EQ(accused->Value, 1);
    EXPECT_EQ(newspaper->_title->text(), "Sabotage: Ministry Opens Inquiry");
}

// A run that starts on a later day (or turns the room on then) has no record of the day before: no fault.
TEST_F(BoardRecordTest, ALaterDayWithoutTheRecordsBeforeOpensAsTheFirstDayWithoutAnError) {
    Room2SaveData record;
    record.NextDayNewspaperTitleKey = NullableText("AccusedDoc/news/title_open");
    record.NextAccusedPersonName = NullableText("Ilka Morrow");
    // Stored for day 5 only, so day 4 finds nothing even though a later record exists.
    store->Write("Room2", record.ToJson(), 5, 0);
    for (int dayIndex : {4, 5}) {
        SCOPED_TRACE(dayIndex);
        day->Value = dayIndex;
        // Reset on each pass, because LoadData writes these variables and day 5 must get its
        // accused from its own record.
        project->Value = 0;
        accused->Value = 0;
        LogCapture log;
        board->LoadData();
        EXPECT_FALSE(log.Contains(LogLevel::Error, "Room2"))
            << "day 4 has no record, day 5 none the day before";
        EXPECT_EQ(project->Value, 0);
        // Day 5 reads its own record; the headlines of two days before are simply none.
        EXPECT_EQ(newspaper->_title->text(),
                  dayIndex == 4 ? "Sabotage: Ministry Opens Inquiry" : "The Case Stays Open");
        // "Ilka Morrow" is turned into her index in the project, 1; without a record the index
        // stays 0.
        EXPECT_EQ(accused->Value, dayIndex == 4 ? 0 : 1);
    }
}

TEST_F(BoardRecordTest, ARecordRestoresPinsTomorrowsAccusedAndTheHeadlinesOfTwoDaysBefore) {
    Room2SaveData earlier;
    earlier.TwoDayLaterShortHeadLineKeyList = {"AccusedDoc/news/later_protest"};
    // A played day is stored under the index of the next one. With day 2 open, index 2 therefore
    // holds the choices of day 1, and index 1 those of day 0, whose two-day-later headlines are
    // due now.
    store->Write("Room2", earlier.ToJson(), 1, 0);
    Room2SaveData record;
    // The record has two groups and the board only one, so restoring also meets a group that has
    // no slots to fill.
    record.BoardPictureGroupList.resize(2);
    record.BoardPictureGroupList[0].List = {{NullableText("Ilka Morrow"), 0}};
    record.NextAccusedPersonName = NullableText("Dario Slavec");
    record.NextDayNewspaperTitleKey = NullableText("AccusedDoc/news/title_open");
    record.NextDayNewspaperDescriptionKeyList = {"AccusedDoc/news/motive_fear"};
    store->Write("Room2", record.ToJson(), 2, 0);
    day->Value = 2;
    project->Value = 0;
    board->LoadData();
    EXPECT_EQ(project->Value, 0);
    EXPECT_EQ(accused->Value, 2);
    EXPECT_EQ(slot->ChoosedAccusedName.Text(), "Ilka Morrow");
    EXPECT_TRUE(slot->_hasFirstImage);
    EXPECT_EQ(newspaper->_title->text(), "The Case Stays Open");
    // The first line comes from the record at index 2, the second from the one at index 1, with a
    // blank line between them.
    EXPECT_EQ(newspaper->_description->text(),
              "The suspect says he was forced to help.\n\nFamilies gather outside the ministry.\n");
}

TEST_F(BoardRecordTest, PastTheLastProjectTheLastOneIsPlayedAgain) {
    Room2SaveData record;
    // Well past the end: the loaded data has two projects, so 7 is brought back to the last index,
    // 1. No next accused is named either, which leaves the first one.
    record.CurrentProjectIndex = 7;
    store->Write("Room2", record.ToJson(), 1, 0);
    day->Value = 1;
    board->LoadData();
    EXPECT_EQ(project->Value, 1);
    EXPECT_EQ(accused->Value, 0) << "a new project opens with its first accused";
}

}  // namespace
}  // namespace vk::test
