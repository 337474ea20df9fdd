// The story's tasks and moments in the real game scene. A Ristova day: a request dialog activates the
// verdict task of the tagged entrant at the window, his approval judges it when he leaves, the day end saves
// it, the next day's load restores it and the summary lists it in English and in Persian. The booth's story
// moments: confusion brings the soldier and then the result, poisoning turns today's rules and its inspector
// talks only when nobody else does. The task root holds every task the story names, once (the main story's
// and the virus chapter's), and the testers' overlay lists them with their results. The scripted request
// days: the answer and the verdict decide the task and the day's summary line.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "booth/ArrestSystem.h"
#include "booth/BaseEntrantController.h"
#include "booth/StoryDays.h"
#include "contracts/PassportVerificationData.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/StringListContainer.h"
#include "desk/DailyRegulationSystem.h"
#include "economy/DataController.h"
#include "economy/SummaryContent.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "shell/BoothRequestFixture.h"
#include "shell/TaskInfoRow.h"
#include "shell/TestModeCrossingUI.h"
#include "story/Conversation.h"
#include "story/ConversationSystem.h"
#include "story/DeterminePassportVerificationTask.h"
#include "story/KillingTerroristTask.h"
#include "story/TaskManager.h"

namespace vk::test {
namespace {

class StoryTasksSceneTest : public BoothRequestTest {
protected:
    // The first day's tutorial owns the microphone: the day manager calls the entrant in itself.
    void CallEntrant() {
        manager->CallNextEntrant(false);
        ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    }
    void RaiseMoment(const char* channel) {
        engine.Assets().Load<GameEvent>(std::string("data/story/events/") + channel)->Raise();
    }
    // The running story's task root holds each task of the story's name list once and nothing else (the
    // designers' pickers offer that list), among them the tasks its content reads.
    void ExpectTheRootHoldsTheNamedTasks(MainStoryName story, const std::vector<std::string>& read) {
        std::map<std::string, int> count;
        for (Task* task : TaskManager::GetInstance()->GetTaskAll()) ++count[task->Name()];
        const auto& names = StringListContainer::GetInstance()->GetAllTaskUniqueNames(story);
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) EXPECT_EQ(count[name], 1) << name;
        for (const std::string& name : read) EXPECT_EQ(count[name], 1) << name;
        EXPECT_EQ(count.size(), names.size()) << "a task the story's name list lacks";
    }
};

TEST_F(StoryTasksSceneTest, AVerdictTaskActivatedInAVisitIsJudgedSavedRestoredAndSummed) {
    OpenBooth(MainStoryName::Ristova, 0);
    DataController::GetInstance()->LoadData();
    TaskManager* tasks = TaskManager::GetInstance();
    auto* task = tasks->FindTask<DeterminePassportVerificationTask>("T3");
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->IsActive());
    CallEntrant();
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
    auto* controller = manager->CurrentEntrantObj()->GetComponent<BaseEntrantController>();
    controller->Entrant->UniqueTag = task->_personTag;

    // His talk ends in a request dialog that hands the player the task.
    RequestPopup dialog;
    dialog._eventSenderObj.Reset(manager->CurrentEntrantObj());
    dialog._requestTextKey = "request/ristova/T3/text";
    dialog._acceptRequestTextKey = "request/ristova/T3/accept";
    dialog._rejectRequestTextKey = "request/ristova/T3/reject";
    dialog._activateATask = true;
    dialog._taskName = "T3";
    ASSERT_TRUE(dialog.Show());
    EXPECT_TRUE(task->IsActive());
    EXPECT_EQ(task->TaskActivator(), manager->CurrentEntrantObj());
    dialog.AcceptPressed();

    Judge(PassportVerificationType::Approved);
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    ASSERT_TRUE(DataController::GetInstance()->SaveData());

    // The next day opens in a new game scene: its tasks come fresh from the prefab, then from the record.
    LoadGameScene();
    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 1;
    DataController::GetInstance()->LoadData();
    task = TaskManager::GetInstance()->FindTask<DeterminePassportVerificationTask>("T3");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->Done());
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    const SummaryContent* summary = SummaryContent::GetInstance();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetTasksResultDescription(task->TaskDayNumber(), false),
              "\n- You allowed Lena Varga to enter Alanan.");
    EXPECT_EQ(summary->GetTasksResultDescription(task->TaskDayNumber() - 1, false), "");
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    EXPECT_EQ(summary->GetTasksResultDescription(task->TaskDayNumber(), false),
              "\n- شما به لنا وارگا اجازهٔ ورود به آلانان دادید.");
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::English);
}

// The main story's request days as scripted: the person's talk at the window ends in her request, the answer
// hands the player her task, the verdict decides it, and the day's summary tells which way it went.
struct RequestDay {
    const char* name;
    int day;
    int row;  // the person's place in the day's list
    const char* task;
    const char* accept;  // the text key of the request's yes
    PassportVerificationType verdict;
    TaskStatus status;
    const char* told;    // the summary's line for this outcome
    const char* untold;  // and for the other one
};

class StoryRequestDayTest : public StoryTasksSceneTest, public ::testing::WithParamInterface<RequestDay> {};

TEST_P(StoryRequestDayTest, TheAnsweredRequestAndTheVerdictDecideTheTaskAndTheDaysSummary) {
    const RequestDay& p = GetParam();
    OpenBooth(MainStoryName::Ristova, p.day);
    DataController::GetInstance()->LoadData();
    auto* task = TaskManager::GetInstance()->FindTask<DeterminePassportVerificationTask>(p.task);
    ASSERT_NE(task, nullptr);
    manager->SetCurrentEntrantIdx(p.row);
    CallEntrant();
    EXPECT_EQ(manager->CurrentEntrantObj()->GetComponent<BaseEntrantController>()->Entrant->UniqueTag,
              task->_personTag);

    AnswerTheRequest(p.accept);
    EXPECT_TRUE(task->IsActive());
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));

    Judge(p.verdict);
    EXPECT_EQ(task->Status(), p.status);
    const std::string summary = SummaryContent::GetInstance()->GetSpecialDescriptionOfDay(p.day);
    const auto text = [](const char* key) {
        return LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Ristova, key);
    };
    EXPECT_NE(summary.find(text(p.told)), std::string::npos) << summary;
    EXPECT_EQ(summary.find(text(p.untold)), std::string::npos) << summary;
}

INSTANTIATE_TEST_SUITE_P(
    Ristova, StoryRequestDayTest,
    ::testing::Values(RequestDay{"LenaLetThrough", 4, 0, "T3", "request/ristova/T3/accept",
                                 PassportVerificationType::Approved, TaskStatus::Success,
                                 "end_of_day/day5/lena_passed", "end_of_day/day5/lena_turned_back"},
                      RequestDay{"LenaTurnedBack", 4, 0, "T3", "request/ristova/T3/accept",
                                 PassportVerificationType::Rejected, TaskStatus::Failure,
                                 "end_of_day/day5/lena_turned_back", "end_of_day/day5/lena_passed"},
                      RequestDay{"JuiceSellerLetThrough", 5, 3, "T_poisoner",
                                 "request/ristova/T_poisoner/accept", PassportVerificationType::Approved,
                                 TaskStatus::Success, "end_of_day/day6/juice_seller_passed",
                                 "end_of_day/day6/juice_seller_turned_back"},
                      RequestDay{"SillyManLetThrough", 9, 1, "T_approve_silly_man",
                                 "request/ristova/T_approve_silly_man/accept",
                                 PassportVerificationType::Approved, TaskStatus::Success,
                                 "end_of_day/day10/summary", "end_of_day/day10/silly_man_turned_back"},
                      RequestDay{"WidowLetThrough", 12, 1, "T6", "request/ristova/T6/accept",
                                 PassportVerificationType::Approved, TaskStatus::Success,
                                 "end_of_day/day13/edda_passed", "end_of_day/day13/edda_turned_back"},
                      RequestDay{"WidowTurnedBack", 12, 1, "T6", "request/ristova/T6/accept",
                                 PassportVerificationType::Rejected, TaskStatus::Failure,
                                 "end_of_day/day13/edda_turned_back", "end_of_day/day13/edda_passed"}),
    [](const ::testing::TestParamInfo<RequestDay>& info) { return std::string(info.param.name); });

// In test mode the booth's overlay lists every task of the story, a row each, one under the other below the
// column heads, and a task's row follows it as it is given and judged.
TEST_F(StoryTasksSceneTest, InTestModeTheOverlayListsTheStorysTasksAndFollowsTheirResults) {
    GameConfig::GetInstance()->IsTestMode = true;
    OpenBooth(MainStoryName::Ristova, 0, [] { DataController::GetInstance()->LoadData(); });
    auto* overlay = FindFirstObjectByType<TestModeCrossingUI>();
    ASSERT_NE(overlay, nullptr);
    auto* task = TaskManager::GetInstance()->FindTask<DeterminePassportVerificationTask>("T3");
    ASSERT_NE(task, nullptr);
    task->ActivateTask(&manager->gameObject());
    overlay->TaskPanelButtonClicked();
    Transform* list = overlay->transform().Find("TaskPanel/Viewport/Rows");
    Transform* heads = overlay->transform().Find("TaskPanel/Header");
    ASSERT_TRUE(list && heads);
    ASSERT_TRUE(list->gameObject().activeInHierarchy());
    const std::vector<TaskInfoRow*> rows = list->gameObject().GetComponentsInChildren<TaskInfoRow>();
    EXPECT_EQ(rows.size(), TaskManager::GetInstance()->GetTaskAll().size());
    ASSERT_GE(rows.size(), 2u);
    Canvas::ForceUpdateCanvases();
    const Rect head = EnsureRectTransform(heads->gameObject()).worldRect();
    float above = head.y;  // screen y grows upwards: each row lies below the one before
    for (TaskInfoRow* row : rows) {
        const Rect r = EnsureRectTransform(row->gameObject()).worldRect();
        EXPECT_GT(r.height, 10.f);
        EXPECT_LE(r.y + r.height, above + 0.5f) << "a row overlaps the one above or the heads";
        above = r.y;
    }
    auto cell = [&](const char* column) {
        for (TaskInfoRow* row : rows)
            if (row->transform().Find("Name")->gameObject().GetComponent<UIText>()->text == "T3")
                return row->transform().Find(column)->gameObject().GetComponent<UIText>()->text;
        return std::string("no row");
    };
    EXPECT_EQ(cell("Active"), "True");
    EXPECT_EQ(cell("Status"), "None");
    task->SetDone(TaskStatus::Success);
    EXPECT_EQ(cell("Active"), "False");
    EXPECT_EQ(cell("Status"), "Success");
    GameConfig::GetInstance()->IsTestMode = false;
}

TEST_F(StoryTasksSceneTest, ConfusionBringsTheSoldierAtFourSecondsAndTheResultAtTen) {
    OpenBooth(MainStoryName::Ristova, 0);
    int arrested = 0;
    Connection arrests = ArrestSystem::GetInstance()->EntrantArrestingEvent.Connect(
        [&](Object*, const EventArgs&) { ++arrested; });
    CallEntrant();
    RaiseMoment("PlayerConfused");
    EXPECT_FALSE(weapon->CanFire());
    EXPECT_FALSE(panel->CanShow());
    engine.RunGameSeconds(3.9f);
    EXPECT_EQ(arrested, 0);
    engine.RunGameSeconds(0.2f);
    EXPECT_EQ(arrested, 1);
    engine.RunGameSeconds(5.6f);
    EXPECT_EQ(Current(), SectionType::MainSection);
    EXPECT_TRUE(engine.RunUntil([&] { return Current() == SectionType::ResultSection; }, 120));
}

TEST_F(StoryTasksSceneTest, PoisoningMidVisitTurnsTodaysRulesAndTheInspectorWaitsForSilence) {
    OpenBooth(MainStoryName::Ristova, 0);
    auto* rules = dynamic_cast<DailyRegulationSystem*>(manager->DayContainer()->DailyRegulationSystem.Get());
    ASSERT_NE(rules, nullptr);
    ConversationSystem* chat = ConversationSystem::GetInstance();
    CallEntrant();
    // The entrant talks, long and not to be cut off.
    auto talk = std::make_unique<ConversationMessageList>();
    for (int i = 0; i < 20; ++i) {
        Message m;
        m.UseMessageTextDirectly = true;
        m.DirectOwner = 1;
        m.DirectMessageText = "Line " + std::to_string(i);
        talk->List.push_back(m);
    }
    ConversationMessageList* long_talk = &engine.Assets().Add(std::move(talk), "test/long_talk");
    ASSERT_TRUE(FastUntil([&] { return !chat->IsStarted(); }, 3600));
    bool talkEnded = false;
    chat->StartConversation(
        long_talk, ConversationType::RequestDocuments, [&](bool) { talkEnded = true; }, {}, {}, false);
    RaiseMoment("PlayerPoisoned");
    EXPECT_FALSE(rules->OldWorksCorrectly()) << "an unset rule system means today's rules";
    EXPECT_FALSE(weapon->CanFire());
    engine.RunGameSeconds(14);
    EXPECT_FALSE(talkEnded) << "the inspector's line never cut the entrant off";
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::RequestDocuments);
    ASSERT_TRUE(engine.RunUntil([&] { return talkEnded; }, 60 * 30));
    EXPECT_TRUE(engine.RunUntil(
        [&] { return chat->CurrentConversationType() == ConversationType::FirstConversation; }, 60 * 20))
        << "the inspector talks once the entrant is silent";
}

TEST_F(StoryTasksSceneTest, TheTaskRootHoldsEveryNamedTaskOnceAndEveryAttackDayItsTerroristTask) {
    OpenBooth(MainStoryName::Ristova, 0);
    DataController::GetInstance()->LoadData();
    ExpectTheRootHoldsTheNamedTasks(MainStoryName::Ristova,
                                    {"T2", "T3", "T_poisoner", "T5", "T6", "T_approve_silly_man"});
    const auto* days = engine.Assets().Load<StoryDays>("data/booth/days/Ristova");
    ASSERT_NE(days, nullptr);
    for (std::size_t day = 0; day < days->DayContainers.size(); ++day) {
        if (!days->DayContainers[day]._hasTerroristAttack) continue;
        const std::string name = "KillTerrorist_" + std::to_string(day);
        EXPECT_NE(TaskManager::GetInstance()->FindTask<KillingTerroristTask>(name), nullptr) << name;
    }
}

TEST_F(StoryTasksSceneTest, TheVirusChaptersRootHoldsTheVerdictTasksItsConditionsRead) {
    OpenBooth(MainStoryName::TessuqeVirus, 0);
    DataController::GetInstance()->LoadData();
    ExpectTheRootHoldsTheNamedTasks(
        MainStoryName::TessuqeVirus,
        {"TQ_approve_scientist_1", "TQ_approve_scientist_2", "TQ_approve_oris_faros", "TQ_approve_wanted_1",
         "TQ_approve_wanted_2", "TQ_approve_cleared_1", "TQ_approve_cleared_2"});
}

}  // namespace
}  // namespace vk::test
