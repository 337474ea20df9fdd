// The days of the virus chapter after the first in the real game scene headless, each opened as the calendar
// opens it: the scripted persons come at their places in the queue, give their own verdict task with the
// first line of their talk, and the task is judged when they leave; the scientists' and the wanted pair's
// papers break the day's rules while Oris Faros and the two cleared travellers carry clean ones, so that
// approving the first and denying the second are the player's own choices; the visitors without papers
// (the first list's officer, the helpers' courier and man) come at theirs. A day that logs an error fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/EntrantInteraction.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/MyGameManager.h"
#include "story/Task.h"
#include "story/TaskManager.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

struct Scripted {
    int visit;  // 0-based place in the day's calls
    const char* tag;
    const char* task;  // his own verdict task, none for a visitor without papers
    bool papersBreakTheRules;
};

const std::vector<std::vector<Scripted>>& ScriptedByDay() {
    static const std::vector<std::vector<Scripted>> days = {
        {},
        {},
        {},
        {{0, "TQ_Day4_Scientist1", "TQ_approve_scientist_1", true},
         {2, "TQ_Day4_Scientist2", "TQ_approve_scientist_2", true}},
        {},
        {},
        {{1, "TQ_Day7_OrisFaros", "TQ_approve_oris_faros", false}},
        {},
        {{0, "TQ_Day9_List1Officer", nullptr, false},
         {1, "TQ_Day9_SecretDocsCourier", nullptr, false},
         {3, "TQ_Day9_SecretDocsReceiver", nullptr, false}},
        {{0, "TQ_Day10_Wanted1", "TQ_approve_wanted_1", true},
         {1, "TQ_Day10_Cleared1", "TQ_approve_cleared_1", false},
         {2, "TQ_Day10_Wanted2", "TQ_approve_wanted_2", true},
         {3, "TQ_Day10_Cleared2", "TQ_approve_cleared_2", false}},
    };
    return days;
}

class VirusChapterDayTest : public BoothDayTest, public ::testing::WithParamInterface<int> {};

TEST_P(VirusChapterDayTest, ScriptedPersonsComeAtTheirPlacesAndAreJudgedByTheirOwnTasks) {
    const int day = GetParam();
    OpenBooth(MainStoryName::TessuqeVirus, day);
    ASSERT_NE(manager->DayContainer(), nullptr);
    // The calendar loads the day's tasks as it opens the day.
    TaskManager* tasks = TaskManager::GetInstance();
    ASSERT_NE(tasks, nullptr);
    tasks->Load(day, 0);
    std::vector<std::string> tags;
    std::vector<bool> againstRules;
    for (int visit = 0; visit < 5; ++visit) {
        CallTheNextEntrant();
        ASSERT_TRUE(manager->CurrentEntrantAtOffice) << "visit " << visit;
        const Ref<GameObject> entrant(manager->CurrentEntrantObj());
        const auto* controller = entrant->GetComponent<BaseEntrantController>();
        const std::string tag = controller && controller->Entrant ? controller->Entrant->UniqueTag : "";
        if (!entrant->GetComponentInChildren<EntrantVerificationInteraction>(true)) {
            // A visitor without papers (an officer, a courier): he talks a while, then his visit is ended.
            tags.push_back(tag);
            againstRules.push_back(false);
            engine.RunGameSeconds(6);
            if (entrant)
                for (EntrantInteraction* i : entrant->GetComponentsInChildren<EntrantInteraction>())
                    i->FinishInteraction();
            ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 60 * 120))
                << "visit " << visit;
            continue;
        }
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 60 * 60)) << "visit " << visit;
        tags.push_back(tag);
        againstRules.push_back(manager->IsEntrantInfoAgainstTheRules());
        // The test mode's finish of a visit: the papers go back and he is denied.
        manager->CheckAndFinishPersonInteractions();
        ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 60 * 120))
            << "visit " << visit;
    }
    for (const Scripted& s : ScriptedByDay()[static_cast<std::size_t>(day)]) {
        SCOPED_TRACE(s.tag);
        EXPECT_EQ(tags[static_cast<std::size_t>(s.visit)], s.tag) << "visit " << s.visit;
        EXPECT_EQ(againstRules[static_cast<std::size_t>(s.visit)], s.papersBreakTheRules);
        if (!s.task) continue;  // a visitor who judges or gives tasks, not one judged by his own
        Task* task = tasks->FindTask(s.task);
        ASSERT_NE(task, nullptr) << s.task;
        // Judged only while given: a failure shows that his talk gave it and his denial decided it.
        EXPECT_EQ(task->Status(), TaskStatus::Failure) << s.task;
    }
}

// Day 0 opens with the desk tutorial and has no scripted persons: its first-day rows are played by
// MyGameManagerStoryDayTest.
INSTANTIATE_TEST_SUITE_P(LaterDays, VirusChapterDayTest, ::testing::Range(1, 10));

}  // namespace
}  // namespace vk::test
