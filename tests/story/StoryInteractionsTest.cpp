// The entrant interactions that read the story: a talk chosen by a condition or a task's result, the first
// deciding talk of a conditional list, a question with answer options, items received with a task-chosen
// answer, and tasks handed out during a talk. Played on the booth's real chat engine with the story's
// task manager; each interaction reports its end once, and none waits for ever when its data gives it
// nothing to wait for.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/Transform.h"
#include "papers/BaseCondition.h"
#include "story/ArrestTask.h"
#include "story/ConversationController.h"
#include "story/ItemReceivingWithConditionalConversationInteraction.h"
#include "story/PointerClickTrigger.h"
#include "story/TalkingWithConditionalConversationInteraction.h"
#include "story/TalkingWithConditionalConversationListInteraction.h"
#include "story/TalkingWithOptionsInteraction.h"
#include "story/TaskAssignmentInteraction.h"
#include "story/TaskCheckingInteraction.h"
#include "story/TaskManager.h"
#include "support/ChatFixture.h"
#include "support/FakeBoothServices.h"

namespace vk::test {
namespace {

class CountingCondition : public BaseCondition {
public:
    bool IsTrue() override {
        ++asked;
        return holds;
    }
    bool holds = false;
    int asked = 0;
};

// The constructor registers the desk's inventory and three conditions by path, so JSON built later
// can refer to them. Each test then calls SetUpStory for the tasks and the two outcome talks, and
// Make for one entrant with one interaction. After StartInteraction a test runs frames until the
// chat is idle and checks transcript, inventory, log and the report count.
class StoryInteractionsTest : public ChatTest {
protected:
    StoryInteractionsTest() {
        GameObject* services = GameObject::Create("Desk");
        inventory = services->AddComponent<FakeInventory>();
        // The order fixes the indexes used elsewhere: conditions[0] is test/Yes, [1] is test/No
        // and [2] is test/Yes2.
        for (const char* name : {"test/Yes", "test/No", "test/Yes2"}) {
            // The asset database takes ownership; the fixture keeps plain pointers to set the
            // answers and read the counters.
            auto& c = engine.Assets().Add(std::make_unique<CountingCondition>(), name);
            conditions.push_back(&c);
        }
        conditions[0]->holds = conditions[2]->holds = true;
    }

    // Each test calls this itself. The ASSERT macros need a function returning void, and a failed
    // one leaves only this helper.
    void SetUpStory() {
        Build(MainStoryName::Ristova);
        tasks = engine.Assets()
                    .Load<Prefab>("prefabs/story/TaskManager")
                    ->Instantiate()
                    ->GetComponent<TaskManager>();
        ASSERT_NE(tasks, nullptr);
        GameObject* root = tasks->_storyTaskParents[0].TaskParentObj.Get();
        ASSERT_NE(root, nullptr);
        // The tasks are placed under the first story parent before Load, because a task added
        // later is not found until the next Load. "Open" is neither activated nor given a result
        // here, so tests can watch it being handed out.
        for (const char* name : {"Won", "Lost", "Open"}) {
            GameObject* go = GameObject::Create(name, &root->transform());
            Task* task = go->AddComponent<Task>();
            task->_name = name;
        }
        tasks->Load(0, 0);
        tasks->ActivateTask("Won", nullptr);
        // SetDone follows ActivateTask for both finished tasks, leaving one success and one
        // failure for the choices to read.
        tasks->FindTask("Won")->SetDone(TaskStatus::Success);
        tasks->ActivateTask("Lost", nullptr);
        tasks->FindTask("Lost")->SetDone(TaskStatus::Failure);
        // Both talks are shared by path among the interactions. Their texts differ, so the
        // transcript tells which side was played.
        success = Lines({"_It went well."});
        failure = Lines({"_It went badly."});
    }

    // An entrant's root with his controller and, on it or on a child, one interaction given as JSON, with
    // a conversation component beside it holding `first` as his first conversation.
    template <typename T>
    T* Make(nlohmann::json interaction, ConversationMessageList* first = nullptr, bool onChild = false,
            bool withFlag = false) {
        // The list is prepared first and then either becomes a child's components or is appended
        // to those of the root.
        nlohmann::json components = {interaction};
        // Without `first` there is no conversation component at all, which is how the list test
        // reaches its missing-component error.
        if (first)
            components.push_back({{"$type", "ConversationController"},
                                  {"_conversationList",
                                   {{{"ConversationType", "FirstConversation"},
                                     {"ConversationMessageList", {{"$ref", first->path()}}}}}}});
        nlohmann::json root = {{"Name", "Visitor"}, {"Components", {{{"$type", "EntrantController"}}}}};
        if (onChild)
            root["Children"] = {{{"Name", "Part"}, {"Components", components}}};
        else
            for (auto& c : components) root["Components"].push_back(c);
        // Indexing a missing "Children" key gives a JSON null, and push_back turns that into an
        // array, so this works with or without the child above. The flag starts inactive so that a
        // later SetActive(true) can be seen.
        if (withFlag) root["Children"].push_back({{"Name", "Flag"}, {"Active", false}});
        // Building collects its complaints here, so a misspelt type or field reported by the
        // builder fails the test with the first message instead of showing up later as odd
        // behaviour.
        std::vector<std::string> errors;
        entrant =
            PrefabBuilder::BuildPrefab({{"$prefab", "Visitor"}, {"Root", root}}, "memory", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        // The search covers the root as well as its children, so the same call serves both
        // placements.
        T* built = entrant->GetComponentInChildren<T>();
        built->SetEntrantObj(entrant);
        // The count starts again for each built interaction, so an expected 1 means one report
        // since the latest Make, even within a loop.
        reports = 0;
        built->AddInteractionFinishedHandler(this,
                                             [this](const InteractionFinishedEventArgs&) { ++reports; });
        return built;
    }
    std::string Said() const { return chat->TranscriptText(); }
    // Waits for the chat to end, not for the interaction to report. Tests check `reports`
    // separately, so a talk that ends without a report is still caught.
    void PlayOut() {
        RunUntil([&] { return !chat->IsStarted(); }, 60 * 30);
    }

    FakeInventory* inventory = nullptr;
    std::vector<CountingCondition*> conditions;
    TaskManager* tasks = nullptr;
    ConversationMessageList* success = nullptr;
    ConversationMessageList* failure = nullptr;
    // The root built by the latest Make. Earlier entrants are not destroyed by Make; only this
    // pointer moves on.
    GameObject* entrant = nullptr;
    int reports = 0;
};

// Every case shares the same two talks and item lists and differs only in what chooses the side,
// so a wrong side shows in ChoseSuccess, in the transcript and in the items given.
TEST_F(StoryInteractionsTest, AConditionOrATasksResultChoosesTheTalk) {
    SetUpStory();
    struct Case {
        const char* name;
        nlohmann::json choice;
        bool success;
        bool dataError;
    };
    // Only a holding condition or a successful task picks the success side. An open task and an
    // unknown one both fall to the failure side, but only the unknown one is logged as a data
    // error.
    const Case cases[] = {
        {"condition holds",
         {{"_conditionType", "Condition"}, {"_dataAssetCondition", {{"$ref", "test/Yes"}}}},
         true,
         false},
        {"condition fails",
         {{"_conditionType", "Condition"}, {"_dataAssetCondition", {{"$ref", "test/No"}}}},
         false,
         false},
        {"task won", {{"_conditionType", "Task"}, {"_taskName", "Won"}}, true, false},
        {"task lost", {{"_conditionType", "Task"}, {"_taskName", "Lost"}}, false, false},
        {"task still open", {{"_conditionType", "Task"}, {"_taskName", "Open"}}, false, false},
        {"task the story lacks", {{"_conditionType", "Task"}, {"_taskName", "Nowhere"}}, false, true},
    };
    for (const Case& c : cases) {
        // Transcript, log and inventory are emptied per case; otherwise a line or item from an
        // earlier case could satisfy or spoil the checks.
        chat->ClearTranscript();
        log.Clear();
        // The success list holds "Medal" and an empty name, yet the inventory is later expected to
        // hold only the Medal, so an empty name must add nothing.
        nlohmann::json talk = {{"$type", "TalkingWithConditionalConversationInteraction"},
                               {"_taskSuccessConversation", {{"$ref", success->path()}}},
                               {"_taskFailedConversation", {{"$ref", failure->path()}}},
                               {"_canGiveItems", true},
                               {"_itemListTaskSuccess", {"Medal", ""}},
                               {"_itemListTaskFailed", {"Bill"}}};
        // Merges the case's own keys into the shared JSON, giving the interaction its condition
        // type and the asset or task to ask.
        talk.update(c.choice);
        inventory->items.clear();
        auto* interaction = Make<TalkingWithConditionalConversationInteraction>(talk);
        interaction->StartInteraction();
        PlayOut();
        EXPECT_EQ(interaction->ChoseSuccess(), c.success) << c.name;
        EXPECT_NE(Said().find(c.success ? "It went well." : "It went badly."), std::string::npos) << c.name;
        EXPECT_EQ(inventory->Names(), std::vector<std::string>{c.success ? "Medal" : "Bill"})
            << c.name << ": the side's items at its line";
        EXPECT_EQ(reports, 1) << c.name;
        EXPECT_EQ(log.Contains(LogLevel::Error, "which the running story lacks"), c.dataError) << c.name;
        // Finishing again after the talk has ended must not send a second report.
        interaction->FinishInteraction();
        EXPECT_EQ(reports, 1) << c.name << ": once";
    }
}

TEST_F(StoryInteractionsTest, TheFirstDecidingEntryOfTheListPlaysAndNoneDecidingEndsAtOnce) {
    SetUpStory();
    // HasFalseChat is written only when a false talk is given. Without it a failing condition
    // leaves the decision to the next entry.
    auto entry = [](const char* condition, ConversationMessageList* yes, ConversationMessageList* no) {
        nlohmann::json e = {{"Condition", {{"$ref", condition}}},
                            {"TrueConditionChat", {{"ConversationMessageList", {{"$ref", yes->path()}}}}}};
        if (no) {
            e["HasFalseChat"] = true;
            e["FalseConditionChat"] = {{"ConversationMessageList", {{"$ref", no->path()}}}};
        }
        return e;
    };
    // A false first entry with its own false talk decides; the second is never asked.
    auto* list = Make<TalkingWithConditionalConversationListInteraction>(
        {{"$type", "TalkingWithConditionalConversationListInteraction"},
         {"_conditionalConversations",
          {entry("test/No", success, failure), entry("test/Yes", success, nullptr)}}},
        Lines({"_unused"}));
    list->StartInteraction();
    PlayOut();
    // test/No fails but has a false talk, so entry 0 decides with DecidedTrue false and the
    // failure talk plays. The "_unused" conversation is there only because the interaction needs a
    // conversation component.
    EXPECT_EQ(list->DecidedEntry(), 0);
    EXPECT_FALSE(list->DecidedTrue());
    EXPECT_NE(Said().find("It went badly."), std::string::npos);
    // conditions[0] is the second entry's test/Yes. A count of zero shows that the search stopped
    // at entry 0.
    EXPECT_EQ(conditions[0]->asked, 0);
    EXPECT_EQ(reports, 1);

    // A false entry without a false talk passes on.
    chat->ClearTranscript();
    list = Make<TalkingWithConditionalConversationListInteraction>(
        {{"$type", "TalkingWithConditionalConversationListInteraction"},
         {"_conditionalConversations",
          {entry("test/No", failure, nullptr), entry("test/Yes2", success, nullptr)}}},
        Lines({"_unused"}));
    list->StartInteraction();
    PlayOut();
    // Entry 0 fails and has no false talk, entry 1 asks test/Yes2, which holds, so the index is 1
    // and the success talk plays.
    EXPECT_EQ(list->DecidedEntry(), 1);
    EXPECT_NE(Said().find("It went well."), std::string::npos);
    EXPECT_EQ(reports, 1);

    // Nothing decides, or there is no conversation component: done at once, the fault logged.
    list = Make<TalkingWithConditionalConversationListInteraction>(
        {{"$type", "TalkingWithConditionalConversationListInteraction"},
         {"_conditionalConversations", {entry("test/No", failure, nullptr)}}},
        Lines({"_unused"}));
    list->StartInteraction();
    // No frame has run since StartInteraction, so the report must come from within that call; an
    // entrant with nothing to say must not hold up the booth.
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no conditional conversation decides"));
    list = Make<TalkingWithConditionalConversationListInteraction>(
        {{"$type", "TalkingWithConditionalConversationListInteraction"},
         {"_conditionalConversations", {entry("test/Yes", success, nullptr)}}});
    // The condition holds here, but Make got no first conversation and so added no component to
    // play the talk.
    list->StartInteraction();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "an attached \"Conversation Controller\" component on this object is necessary"));
}

TEST_F(StoryInteractionsTest, AnAnswerEndsTheQuestionAndATalkWithoutOneEndsItToo) {
    SetUpStory();
    ConversationMessageList* question = Lines({"_Will you help me?"});
    // The texts are set directly in the message. Their order gives the option index: 0 for "Yes",
    // 1 for "No".
    for (const char* text : {"Yes", "No"}) {
        OptionMessage o;
        o.Message.UseMessageTextDirectly = true;
        o.Message.DirectMessageText = text;
        question->OptionMessageList.push_back(o);
    }
    auto* asking = Make<TalkingWithOptionsInteraction>(
        {{"$type", "TalkingWithOptionsInteraction"}, {"_taskName", "Open"}, {"_canInterrupt", true}},
        question);
    asking->StartInteraction();
    // "Open" was left inactive by SetUpStory, so its activation comes from this interaction, which
    // is also recorded as the activator through its own object.
    EXPECT_TRUE(tasks->FindTask("Open")->IsActive()) << "his task is given at his start";
    EXPECT_EQ(tasks->FindTask("Open")->TaskActivator(), &asking->gameObject());
    // Three bubbles are the question and its two answers, so bubble 2 is "No" and the click below
    // must give option 1.
    RunUntil([&] { return chat->ShownBubbles().size() == 3; });
    // Further frames with the answers on show prove that the question does not end by itself.
    engine.RunFrames(30);
    EXPECT_EQ(reports, 0) << "he waits for the answer";
    // The click event is raised directly, and the choice and the report are expected in the same
    // call, with no frame between.
    chat->ShownBubbles()[2]->GetComponentInChildren<PointerClickTrigger>()->onPointerClick.Invoke();
    EXPECT_EQ(asking->ChosenOption(), 1);
    EXPECT_EQ(reports, 1);

    // Cut off before an answer: the question is over all the same.
    asking = Make<TalkingWithOptionsInteraction>(
        {{"$type", "TalkingWithOptionsInteraction"}, {"_canInterrupt", true}}, question);
    asking->StartInteraction();
    // The question must be running before another talk replaces it, or there would be nothing to
    // cut off.
    RunUntil([&] { return chat->IsStarted(); });
    chat->StartConversation(Lines({"Next!"}), ConversationType::None);
    // -1 stands for no answer, yet the interaction has already reported its end.
    EXPECT_EQ(asking->ChosenOption(), -1);
    EXPECT_EQ(reports, 1);
    // Lets the replacing talk run out as well, so that its end would show up if it were counted as
    // a second report.
    PlayOut();
    EXPECT_EQ(reports, 1);
}

TEST_F(StoryInteractionsTest, ReceivedItemsAreAnsweredByTheTasksResultOnce) {
    SetUpStory();
    for (const char* task : {"Won", "Lost"}) {
        chat->ClearTranscript();
        inventory->items.clear();
        // "Key" is listed twice with receive type "All", so two separate keys are needed before
        // the items count as received. The answering talk is then chosen by the result of `task`.
        auto* receiving = Make<ItemReceivingWithConditionalConversationInteraction>(
            {{"$type", "ItemReceivingWithConditionalConversationInteraction"},
             {"_itemNameList", {"Key", "Key"}},
             {"_receiveType", "All"},
             {"_hasFirstConversation", false},
             {"_taskName", task},
             {"_taskSuccessConversation", {{"ConversationMessageList", {{"$ref", success->path()}}}}},
             {"_taskFailedConversation", {{"ConversationMessageList", {{"$ref", failure->path()}}}}}});
        GameObject* first = inventory->Make("Key").Get();
        // Offered before StartInteraction, the key must stay in the inventory. The same object is
        // offered again below and is accepted then.
        receiving->ReceiveItem(first);
        EXPECT_EQ(inventory->Names().size(), 1u) << "nothing is taken before his start";
        receiving->StartInteraction();
        // An item that is not on the list is refused and stays, which is why "Apple" is the one
        // name left at the end.
        receiving->ReceiveItem(inventory->Make("Apple").Get());
        receiving->ReceiveItem(first);
        // One of the two keys has been taken, so the request is still open.
        EXPECT_FALSE(receiving->IsReceived());
        receiving->ReceiveItem(inventory->Make("Key").Get());
        EXPECT_TRUE(receiving->IsReceived());
        EXPECT_EQ(inventory->Names(), std::vector<std::string>{"Apple"});
        receiving->FinishInteraction();  // the test mode's finish-all while he answers
        // The forced finish came while the answer was due. The answer must still be heard in full,
        // and the two ends together give one report.
        PlayOut();
        const bool won = std::string(task) == "Won";
        EXPECT_NE(Said().find(won ? "It went well." : "It went badly."), std::string::npos) << task;
        EXPECT_EQ(reports, 1) << task << ": one answer, one report";
    }
}

TEST_F(StoryInteractionsTest, TasksAreHandedOutOnceAtTheirLineOrWhenTheTalkIsCut) {
    SetUpStory();
    ConversationMessageList* talk = Lines({"_Listen.", "_Find my dog.", "_Thank you."});
    struct Case {
        const char* name;
        bool cut;
        bool onChild;
    };
    for (const Case& c :
         {Case{"at its line, on a child", false, true}, Case{"cut short, on the root", true, false}}) {
        // Clears the state of every task, since the first round leaves "Open" active and the
        // second checks that it is inactive before the cut.
        for (Task* t : tasks->GetTaskAll()) t->SetPersistentData(TaskSaveData{});
        // A real name stands beside an empty and an unknown one; the bad entries must not keep
        // "Open" from being handed out.
        auto* giving = Make<TaskAssignmentInteraction>({{"$type", "TaskAssignmentInteraction"},
                                                        {"_taskNameList", {"Open", "", "Nowhere"}},
                                                        {"_messageIdxToActivateTask", 1}},
                                                       talk, c.onChild);
        giving->StartInteraction();
        if (c.cut) {
            // Waits until the talk runs, so the check shows that starting it does not yet hand out
            // the task, and the skip has a talk to cut.
            RunUntil([&] { return chat->IsStarted(); });
            EXPECT_FALSE(tasks->FindTask("Open")->IsActive());
            chat->SkipButtonClicked();
        }
        PlayOut();
        Task* open = tasks->FindTask("Open");
        EXPECT_TRUE(open->IsActive()) << c.name;
        // In the child case the interaction sits on "Part", but the activator must still be the
        // entrant's root. The question with options records its own object instead.
        EXPECT_EQ(open->TaskActivator(), entrant) << c.name << ": the entrant is the activator";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere'")) << c.name;
        EXPECT_EQ(reports, 1) << c.name;
    }
}

TEST_F(StoryInteractionsTest, ACheckWaitsForTheTasksOutcomeThenReportsItsEndBeforeTheResponse) {
    SetUpStory();
    // A task that judges itself with an outcome talk; never finished, its check plays the failure side.
    GameObject* judgedObj =
        GameObject::Create("Judged", &tasks->_storyTaskParents[0].TaskParentObj->transform());
    // An ArrestTask carries its own success and failure talks, which the checking interaction has
    // to play out before it can report.
    auto* judged = judgedObj->AddComponent<ArrestTask>();
    judged->_name = "Judged";
    judged->_taskDoneSuccessfullyConversation = success;
    judged->_taskFailedConversation = failure;
    ASSERT_EQ(tasks->FindTask("Judged"), nullptr) << "not loaded yet";
    // Reloading starts from fresh tasks; give the two results again.
    tasks->Load(0, 0);
    // "Lost" gets no result again because no case below reads it.
    tasks->ActivateTask("Won", nullptr);
    tasks->FindTask("Won")->SetDone(TaskStatus::Success);
    ASSERT_EQ(tasks->FindTask("Judged"), judged);

    struct Case {
        const char* task;
        TaskStatus status;
        const char* said;  // the outcome talk, or null when the check completes at once
        bool dataError;
    };
    // "Won" has its result and completes at once. "Judged" was never done, so its failure talk is
    // told and its status stays None. "Nowhere" is logged and completes at once with None, so the
    // entrant is not left waiting.
    const Case cases[] = {
        {"Won", TaskStatus::Success, nullptr, false},
        {"Judged", TaskStatus::None, "It went badly.", false},
        {"Nowhere", TaskStatus::None, nullptr, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        chat->ClearTranscript();
        // The task-done event finds "Flag" by name inside the prefab, so the entrant has to be
        // built with it.
        auto* checking = Make<TaskCheckingInteraction>(
            {{"$type", "TaskCheckingInteraction"},
             {"_taskName", c.task},
             {"_taskDoneEvent", {{{"$obj", "Flag"}, {"Method", "SetActive"}, {"Arg", true}}}}},
            nullptr, false, /*withFlag=*/true);
        GameObject& flag = entrant->transform().Find("Flag")->gameObject();
        std::vector<bool> flagAtReport;
        std::vector<TaskStatus> answered;
        // Stores the flag's state at the moment of the report. Since the task-done response
        // switches the flag on, a stored false proves that the report came first.
        checking->AddInteractionFinishedHandler(
            this, [&](const InteractionFinishedEventArgs&) { flagAtReport.push_back(flag.activeSelf()); });
        // Records the status handed to the response and checks that the sender is the entrant's
        // root.
        checking->_taskDoneEvent.AddListener([&](GameObject* sender, TaskStatus status) {
            EXPECT_EQ(sender, entrant) << c.task;
            answered.push_back(status);
        });
        checking->StartInteraction();
        // Cases without a talk run no frames at all, so their report and response must both happen
        // inside StartInteraction.
        if (c.said) {
            EXPECT_TRUE(flagAtReport.empty()) << c.task << ": he waits while the task's outcome is told";
            PlayOut();
            EXPECT_NE(Said().find(c.said), std::string::npos) << c.task;
        }
        // One comparison covers two rules: exactly one report was made, and the flag was still off
        // when it came.
        EXPECT_EQ(flagAtReport, std::vector<bool>{false}) << c.task << ": the end first";
        EXPECT_TRUE(flag.activeSelf()) << c.task << ": then the task-done response";
        EXPECT_EQ(answered, std::vector<TaskStatus>{c.status}) << c.task;
        EXPECT_EQ(log.Contains(LogLevel::Error, "which the running story lacks"), c.dataError) << c.task;
        checking->FinishInteraction();
        EXPECT_EQ(flagAtReport.size(), 1u) << c.task << ": once";
    }

    // He leaves while the outcome is told: its late end touches nobody.
    auto* leaving =
        Make<TaskCheckingInteraction>({{"$type", "TaskCheckingInteraction"}, {"_taskName", "Judged"}});
    // "Judged" is still unfinished, so this starts the outcome talk and leaves the check waiting
    // for its end.
    leaving->StartInteraction();
    // The interaction belongs to the destroyed entrant, so `leaving` is not used from here on. The
    // talk plays out without him, and the count, set to 0 by Make, must not move.
    GameObject::Destroy(entrant);
    engine.RunFrames(1);
    PlayOut();
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace vk::test
