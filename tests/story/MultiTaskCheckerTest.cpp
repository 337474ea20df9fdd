// The interaction that answers two tasks at once: each success pattern picks its outcome (a task with no
// result counts as not succeeded), the visit ends when the outcome's talk ends and the response hears its
// status; an outcome the content lacks ends the visit at once with a failure.

#include <gtest/gtest.h>

#include "story/MultiTaskChecker.h"
#include "support/TaskFixture.h"

namespace vk::test {
namespace {

// Sets up a checker over two tasks with four outcomes, and records what comes out of it: the
// statuses the response hears and the number of finished visits. The outcome's index is the
// success pattern, where the first task adds 1 and the second adds 2.
class MultiTaskCheckerTest : public TaskTest {
protected:
    void SetUp() override {
        first = AddTask("First");
        second = AddTask("Second");
        tasks->Load(0, 0);
        checker = GameObject::Create("Checker")->AddComponent<MultiTaskChecker>();
        // The order matters: it decides which task is worth 1 and which is worth 2 in the pattern.
        checker->_taskList = {"First", "Second"};
        // Entry 3, both succeeded, is the one with the status Success. The rewards 10, 20, 30 and
        // 40 all differ, so the sum paid tells which entry was played.
        for (int i = 0; i < 4; ++i) {
            MultiTaskData entry;
            entry.ConversationMessage.Reset(Talk("outcome" + std::to_string(i)));
            entry.Status = i == 3 ? TaskStatus::Success : TaskStatus::Failure;
            entry.Reward = {true, 10 * (i + 1), ""};
            checker->Data.push_back(entry);
        }
        checker->_taskDoneEvent.AddListener([this](GameObject* sender, TaskStatus s) {
            EXPECT_EQ(sender, &checker->gameObject());
            heard.push_back(s);
        });
        checker->AddInteractionFinishedHandler(this, [this](const InteractionFinishedEventArgs& e) {
            ++finished;
            EXPECT_EQ(e.VerificationType, -1);
        });
    }
    // With None the task is activated but gets no result, which is how an unfinished task is
    // tried.
    void Result(Task* task, TaskStatus status) {
        task->ActivateTask(nullptr);
        if (status != TaskStatus::None) task->SetDone(status);
    }

    Task* first = nullptr;
    Task* second = nullptr;
    MultiTaskChecker* checker = nullptr;
    std::vector<TaskStatus> heard;
    int finished = 0;
};

TEST_F(MultiTaskCheckerTest, EachSuccessPatternPlaysItsOutcomeAndReportsItsStatus) {
    struct Row {
        TaskStatus first, second;
        int entry;
    };
    // The four patterns in order: 0 for none, 1 for the first alone, 2 for the second alone, 1 + 2
    // = 3 for both. None and Failure both stand in for a task that has not succeeded.
    for (Row r :
         {Row{TaskStatus::None, TaskStatus::Failure, 0}, Row{TaskStatus::Success, TaskStatus::None, 1},
          Row{TaskStatus::Failure, TaskStatus::Success, 2},
          Row{TaskStatus::Success, TaskStatus::Success, 3}}) {
        SCOPED_TRACE(r.entry);
        // The rows share the tasks and the checker, so the last row's results and records must go
        // before the new ones are set.
        first->ResetState();
        second->ResetState();
        Result(first, r.first);
        Result(second, r.second);
        chat->requests.clear();
        heard.clear();
        finished = 0;
        // The sum paid keeps growing from row to row, so the row's own reward is taken as a
        // difference.
        const int bribes = assets->bribes;
        EXPECT_EQ(checker->SuccessPattern(), r.entry);
        checker->StartInteraction();
        ASSERT_EQ(chat->requests.size(), 1u);
        EXPECT_EQ(chat->Last(), checker->Data[static_cast<std::size_t>(r.entry)].ConversationMessage.Get());
        EXPECT_EQ(chat->requests[0].type, ConversationType::TaskCompleted);
        EXPECT_EQ(assets->bribes - bribes, 10 * (r.entry + 1)) << "paid as the talk starts";
        EXPECT_EQ(finished, 0) << "the visit waits for the talk";
        chat->Finish(0);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(heard, std::vector<TaskStatus>{r.entry == 3 ? TaskStatus::Success : TaskStatus::Failure});
    }
}

TEST_F(MultiTaskCheckerTest, AMissingOutcomeFailsAtOnceAndARefusedTalkStillEndsTheVisit) {
    Result(first, TaskStatus::Success);
    Result(second, TaskStatus::Success);
    // Leaves entries 0 to 2, while two successes ask for entry 3. The visit must end without a
    // talk and without pay.
    checker->Data.resize(3);
    checker->StartInteraction();
    EXPECT_TRUE(chat->requests.empty());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heard, std::vector<TaskStatus>{TaskStatus::Failure});
    EXPECT_EQ(assets->bribes, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "success pattern 3"));

    chat->refuse = true;
    // A name that belongs to no task counts as not succeeded and is logged, so the pattern is 1.
    // The talk is refused, so the visit has to finish without the call to Finish that ended it in
    // the test above.
    checker->_taskList = {"First", "Nobody"};
    checker->StartInteraction();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(heard.back(), TaskStatus::Failure) << "outcome 1: only the first succeeded";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nobody"));
}

}  // namespace
}  // namespace vk::test
