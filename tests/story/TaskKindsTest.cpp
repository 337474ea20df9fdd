// The story task kinds driven by the events they are wired to: each judges only its own entrant, item,
// dialog or day, gets one result per activation, and its check plays the outcome talk, pays and completes
// (at once when no talk can end it). Also the order counter of the terrorist groups.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contracts/IQtePanelController.h"
#include "contracts/ISectionManager.h"
#include "desk/AdvertisementItemComponent.h"
#include "desk/ItemComponent.h"
#include "desk/MainDocumentItem.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/time/Time.h"
#include "story/ArrestTask.h"
#include "story/DeterminePassportVerificationTask.h"
#include "story/DontWorkCorrectlyTask.h"
#include "story/GiveAdvertisementCardTask.h"
#include "story/GiveItemToPersonTask.h"
#include "story/GiveQteItemBackTask.h"
#include "story/KillingEntrantTask.h"
#include "story/KillingTerroristTask.h"
#include "story/RequestPopupTask.h"
#include "story/Terrorist.h"
#include "story/TerroristTaskAssigner.h"
#include "story/TryGiveItemToPersonTask.h"
#include "story/TryGiveMainDocsToPersonTask.h"
#include "support/TaskFixture.h"

namespace vk::test {
namespace {

// Fixture for the task kinds. The tests build tasks through the task manager, call their handlers
// (DoTask, OnEntrantExited and the like) directly with hand-made event data, and read status,
// sentence and payments back. Item and Gives make the hand-over data, Active brings a task to its
// waiting state, and Check runs the outcome.
class TaskKindsTest : public TaskTest {
protected:
    // The object's name and its ItemName get the same string, so that one string is what a test's
    // item shares with the item planned in a task.
    GameObject* Item(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<ItemComponent>()->ItemName = name;
        return go;
    }
    // The receiver comes first and the item second; both are wrapped as references to game
    // objects, not to their components.
    EntrantItemContainer Gives(BaseEntrantController* to, GameObject* item) {
        return {Ref<GameObject>(&to->gameObject()), Ref<GameObject>(item)};
    }
    // The load has to come before the activation: a load that finds no record puts a task back to
    // its fresh state and would undo it. Settings a test makes on the returned task are therefore
    // made after activation.
    template <typename T>
    T* Active(const std::string& name, GameObject* activator = nullptr) {
        T* task = AddTask<T>(name);
        tasks->Load(0, 0);
        task->ActivateTask(activator);
        return task;
    }
    // Runs the task's check: the status it completed with at once, or None while it waits (the status it
    // completes with later lands in `checked`).
    TaskStatus Check(Task* task) {
        // Both fields are cleared first, so a completion left from an earlier check cannot pass
        // for this one. The callback writes into the fixture, which lets a talk finished much
        // later still deliver its status.
        completed = false;
        checked = TaskStatus::None;
        task->CheckTask([this](TaskStatus s) {
            checked = s;
            completed = true;
        });
        return checked;
    }
    // Needed beside `checked` because None has two meanings there: the check is still waiting, or
    // it completed with the status None.
    bool completed = false;
    TaskStatus checked = TaskStatus::None;
};

TEST_F(TaskKindsTest, AnArrestTaskJudgesItsEntrantWhenHeLeaves) {
    auto* task = Active<ArrestTask>("Arrest");
    task->_personTag = "Smuggler";
    task->_personDisplayName = "Ivo";
    // The true marks this entrant as arrested, so only the tag, "Other" against "Smuggler", keeps
    // the task from taking him.
    BaseEntrantController* other = Entrant("Other", true);
    task->DoTask(&other->gameObject(), Exited(other));
    EXPECT_TRUE(task->IsActive()) << "another entrant's arrest changes nothing";
    BaseEntrantController* smuggler = Entrant("Smuggler", true);
    task->DoTask(&smuggler->gameObject(), Exited(smuggler));
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_EQ(task->GetResultDescription(false), "Ivo was arrested.");
    // With true the name is quoted and wrapped in colour markup; with false the same sentence
    // comes as plain text.
    EXPECT_EQ(task->GetResultDescription(true), "<color=#FFD400>\"Ivo\"</color> was arrested.");

    // Activating again clears the finished result, which lets the same task judge a second
    // entrant.
    task->ActivateTask(nullptr);
    BaseEntrantController* approved = Entrant("Smuggler", false);
    task->DoTask(&approved->gameObject(), Exited(approved));
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    // The arrested smuggler would be a Success by himself, so a status that stays Failure shows
    // that the late event is dropped.
    task->DoTask(&smuggler->gameObject(), Exited(smuggler));
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "one result per activation";
}

TEST_F(TaskKindsTest, TheConversationCheckPlaysTheOutcomeAndPaysAsItStarts) {
    auto* task = Active<ArrestTask>("Arrest");
    task->_taskDoneSuccessfullyConversation.Reset(Talk("thanks"));
    task->_taskFailedConversation.Reset(Talk("shame"));
    // The two amounts differ, so the sum in `bribes` tells which outcome was paid.
    task->_rewardDataInSuccess = {true, 50, ""};
    task->_rewardDataInFailure = {true, 5, ""};
    // Never finished: its status is None, which the check treats as a failure.
    EXPECT_EQ(Check(task), TaskStatus::None);
    EXPECT_FALSE(completed);
    ASSERT_EQ(chat->requests.size(), 1u);
    EXPECT_EQ(chat->Last(), task->_taskFailedConversation.Get());
    EXPECT_EQ(chat->requests[0].type, ConversationType::TaskCompleted);
    // Read before the talk is finished: the money is paid when the talk starts, not when it ends.
    EXPECT_EQ(assets->bribes, 5);
    chat->Finish(0);
    EXPECT_TRUE(completed);

    task->SetDone(TaskStatus::Success);
    Check(task);
    EXPECT_EQ(chat->Last(), task->_taskDoneSuccessfullyConversation.Get());
    // The 5 of the failed check plus 50 for the success.
    EXPECT_EQ(assets->bribes, 55);
    chat->Finish(1);
    EXPECT_EQ(checked, TaskStatus::Success);

    // Without its outcome talk the check completes at once: the visit cannot wait for it.
    task->_taskDoneSuccessfullyConversation.Reset();
    // The request count below stays at 2, so this third check asked for no talk at all, not even
    // the failure talk that is still set.
    EXPECT_EQ(Check(task), TaskStatus::Success);
    EXPECT_TRUE(completed);
    EXPECT_EQ(chat->requests.size(), 2u);
}

TEST_F(TaskKindsTest, AVerdictTaskJudgesTheVerdictAndItsSentenceTellsTheVerdictGiven) {
    auto* task = Active<DeterminePassportVerificationTask>("Verdict");
    task->_personTag = "Poisoner";
    task->_personDisplayName = "Mira";
    // The verdict the task wants. The first round gives the opposite one and the second gives this
    // one.
    task->_verificationType = PassportVerificationType::Rejected;
    BaseEntrantController* poisoner = Entrant("Poisoner");
    poisoner->VerificationType = 0;  // approved
    task->DoTask(&poisoner->gameObject(), Exited(poisoner));
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    // The sentence is chosen by the verdict that was given, not by success or failure: an approval
    // reads "allowed" although the task wanted a rejection.
    EXPECT_EQ(task->GetResultDescription(false), "You allowed Mira to enter Alanan.");
    task->ActivateTask(nullptr);
    // 1 is a rejection here and matches the wanted verdict, so the same entrant now brings a
    // Success.
    poisoner->VerificationType = 1;
    task->DoTask(&poisoner->gameObject(), Exited(poisoner));
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_EQ(task->GetResultDescription(false), "You did not allow Mira to enter Alanan.");
    // The flag silences the sentence even though the task is done and had one a line earlier.
    task->_withoutDescription = true;
    EXPECT_EQ(task->GetResultDescription(false), "");
}

TEST_F(TaskKindsTest, WorkingBadlyOnTheDayIsJudgedByTheShareOfCorrectVerdicts) {
    struct Row {
        int correct, total;
        TaskStatus status;
    };
    // A share of 1/5 = 0.2 is bad enough and 2/5 = 0.4 is not, so the limit lies between them. A
    // day without any entrants, 0 of 0, has no share to compute and counts as a failure.
    for (Row r :
         {Row{1, 5, TaskStatus::Success}, Row{2, 5, TaskStatus::Failure}, Row{0, 0, TaskStatus::Failure}}) {
        // Each row adds its own task beside those of the earlier rows, so the name is built from
        // the numbers: "Badly15", "Badly25", "Badly00".
        auto* task =
            AddTask<DontWorkCorrectlyTask>("Badly" + std::to_string(r.correct) + std::to_string(r.total));
        task->_dontWorkDay = 3;
        tasks->Load(0, 0);
        task->ActivateTask(nullptr);
        // The totals are kept by day; they are filled in for day 3, the day the task asks about,
        // before that day's end is reported.
        assets->Total[3] = r.total;
        assets->Correct[3] = r.correct;
        task->DoTask(nullptr, 2);
        EXPECT_TRUE(task->IsActive()) << "another day's end";
        task->DoTask(nullptr, 3);
        EXPECT_EQ(task->Status(), r.status) << r.correct << "/" << r.total;
        // Only a success has a sentence; the failed rows give an empty text.
        EXPECT_EQ(task->GetResultDescription(false).empty(), r.status != TaskStatus::Success);
    }
}

TEST_F(TaskKindsTest, APlannedHandOverCountsOnceAndAllMustBeRight) {
    auto* task = AddTask<GiveItemToPersonTask>("HandOver");
    // Each entry pairs a person with the one item meant for that person. The task ends when every
    // entry has had its hand-over, or earlier when a planned person leaves without one.
    task->_list = {{MainStoryName::Ristova, "Anna", "Letter", false},
                   {MainStoryName::Ristova, "Boris", "Key", false}};
    task->_successDescriptionKey = "task_result/was_arrested";
    tasks->Load(0, 0);
    task->ActivateTask(nullptr);
    BaseEntrantController* anna = Entrant("Anna");
    BaseEntrantController* boris = Entrant("Boris");
    BaseEntrantController* stranger = Entrant("Stranger");
    // The letter is a planned item, but the stranger is in no entry, so this counts neither as
    // right nor as wrong.
    task->DoTask(nullptr, Gives(stranger, Item("Letter")));
    task->DoTask(nullptr, Gives(anna, Item("Letter")));
    // A second right item to Anna is not Boris's hand-over.
    task->DoTask(nullptr, Gives(anna, Item("Letter")));
    EXPECT_TRUE(task->IsActive());
    // Three hand-overs were reported and one counted: the stranger's was ignored and Anna's second
    // found her entry already used.
    EXPECT_EQ(task->SubTaskDoneCount(), 1);
    task->OnEntrantExited(nullptr, Exited(anna));
    EXPECT_TRUE(task->IsActive()) << "Anna left with her right item";
    // Boris is planned with the key. A wrong item still uses up his entry, so both entries are
    // done with one right out of two, and the task fails.
    task->DoTask(nullptr, Gives(boris, Item("Letter")));
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "the wrong item to the second person";
    ASSERT_EQ(task->CurrentList().size(), 2u);
    // The list grows in the order of the hand-overs, so index 1 is Boris with his wrong item and
    // index 0 is Anna.
    EXPECT_EQ(task->CurrentList()[1].Status, TaskStatus::Failure);
    EXPECT_EQ(Check(task), TaskStatus::Failure) << "the check follows the counts";

    // A new activation starts over: the old hand-overs do not count against it.
    task->ActivateTask(nullptr);
    EXPECT_TRUE(task->CurrentList().empty());
    // Boris comes before Anna here, the reverse of the plan: the order of the hand-overs does not
    // matter.
    task->DoTask(nullptr, Gives(boris, Item("Key")));
    task->DoTask(nullptr, Gives(anna, Item("Letter")));
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    task->ActivateTask(nullptr);
    // Boris has been given nothing in this activation. His leaving fails the task at once, without
    // waiting for Anna's turn.
    task->OnEntrantExited(nullptr, Exited(boris));
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "a planned person left without his item";
}

TEST_F(TaskKindsTest, OneItemOrTheListedPapersMustReachThePersonBeforeHeLeaves) {
    auto* item = AddTask<TryGiveItemToPersonTask>("Atari");
    item->_givingItem = {MainStoryName::Ristova, "Boy", "Atari", false};
    // With this off the reward is paid when the result falls. No check is run in this test, so the
    // 30 below can only come from the result itself.
    item->_receiveRewardInChecking = false;
    item->_rewardDataInSuccess = {true, 30, ""};
    auto* papers = AddTask<TryGiveMainDocsToPersonTask>("Papers");
    papers->_personTag = "Boy";
    papers->_documentTypes = {DocumentType::Passport, DocumentType::IdCard};
    papers->_successDescription = "He got his papers.";
    tasks->Load(0, 0);
    item->ActivateTask(nullptr);
    papers->ActivateTask(nullptr);
    BaseEntrantController* boy = Entrant("Boy");
    // Unlike in the planned hand-over above, a wrong item does not end this task; the boy can
    // still get the right one until he leaves.
    item->DoTask(nullptr, Gives(boy, Item("Key")));
    EXPECT_TRUE(item->IsActive());
    item->DoTask(nullptr, Gives(boy, Item("Atari")));
    EXPECT_EQ(item->Status(), TaskStatus::Success);
    EXPECT_EQ(assets->bribes, 30) << "paid at the result";

    auto paper = [&](DocumentType type) {
        GameObject* go = GameObject::Create("paper");
        go->AddComponent<MainDocumentItem>()->SetDocumentType(type);
        return go;
    };
    papers->DoTask(nullptr, Gives(boy, paper(DocumentType::Passport)));
    papers->DoTask(nullptr, Gives(boy, paper(DocumentType::EntryTicket)));
    // Two papers are listed. The passport takes one off and the entry ticket, which is not listed,
    // takes off none: 2 - 1 = 1.
    EXPECT_EQ(papers->RemainingDocs(), 1);
    // One listed paper is still missing when he leaves, and a part of the papers is not enough.
    papers->OnEntrantExited(nullptr, Exited(boy));
    EXPECT_EQ(papers->Status(), TaskStatus::Failure);
    // The success sentence must not show up for a failure.
    EXPECT_EQ(papers->GetResultDescription(false), "");
    papers->ActivateTask(nullptr);
    papers->DoTask(nullptr, Gives(boy, paper(DocumentType::Passport)));
    papers->DoTask(nullptr, Gives(boy, paper(DocumentType::IdCard)));
    EXPECT_EQ(papers->Status(), TaskStatus::Success);
    EXPECT_EQ(papers->GetResultDescription(false), "He got his papers.");
}

TEST_F(TaskKindsTest, TheCardCheckJudgesTheMatchingCardsOfSix) {
    // The card is built from prefab text because its sex is set through the component's serialized
    // fields. The errors are collected and must be empty, or the rows below would judge a card
    // that was only partly read.
    const nlohmann::json doc =
        nlohmann::json::parse(R"({"$prefab": "Card", "Root": {"Name": "Card", "Components": [
        {"$type": "AdvertisementItemComponent", "ItemName": "AdCard", "_sex": "Female", "_hasSex": true}]}})");
    std::vector<std::string> errors;
    GameObject* card = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
    ASSERT_TRUE(card && errors.empty());
    struct Row {
        int matching;
        ConversationMessageList* talk;
        TaskStatus status;
    };
    auto* task = AddTask<GiveAdvertisementCardTask>("Cards");
    task->_itemName = "AdCard";
    task->_totalCount = 6;
    task->_hasTargetSex = true;
    task->_targetSex = Sex::Female;
    task->_rewardValuePerPerson = 20;
    task->_taskDoneBadlyConversation.Reset(Talk("badly"));
    task->_taskDoneConversation.Reset(Talk("fine"));
    task->_taskDonePerfectlyConversation.Reset(Talk("perfect"));
    tasks->Load(0, 0);
    // None alone would also mean a check that is still waiting, so `completed` is tested right
    // after it.
    EXPECT_EQ(Check(task), TaskStatus::None) << "an inactive task completes at once";
    EXPECT_TRUE(completed);
    BaseEntrantController* woman = Entrant("Woman");
    woman->Entrant->Sex = Sex::Female;
    BaseEntrantController* man = Entrant("Man");
    man->Entrant->Sex = Sex::Male;
    // Of six cards, none matching gives the bad talk and a Failure, 3 the plain talk and 4 the
    // perfect one. The step to perfect thus lies between 3 and 4.
    for (Row r : {Row{0, task->_taskDoneBadlyConversation.Get(), TaskStatus::Failure},
                  Row{3, task->_taskDoneConversation.Get(), TaskStatus::Success},
                  Row{4, task->_taskDonePerfectlyConversation.Get(), TaskStatus::Success}}) {
        // Starts the count at 0 again for each row; without it the last row would stand at 3 + 4 =
        // 7 cards.
        task->ActivateTask(nullptr);
        // The card is for women, so the man's is not counted, and it does not lower the remaining
        // cards either: with 3 matching, 6 - 3 = 3 remain.
        task->DoTask(nullptr, {Ref<GameObject>(&man->gameObject()), Ref<GameObject>(card)});
        for (int i = 0; i < r.matching; ++i)
            task->DoTask(nullptr, {Ref<GameObject>(&woman->gameObject()), Ref<GameObject>(card)});
        EXPECT_EQ(task->CurrentCount(), r.matching);
        EXPECT_EQ(task->GetRemainingCard(), 6 - r.matching);
        // The reward adds up over the rows, so each row compares with the amount before its own
        // check: 0, then 60, then 80 more.
        const int reward = assets->reward;
        Check(task);
        EXPECT_EQ(chat->Last(), r.talk) << r.matching;
        // The status is already set while the talk is still open; finishing the talk below only
        // passes it on to the check's callback.
        EXPECT_EQ(task->Status(), r.status) << r.matching;
        EXPECT_EQ(assets->reward - reward, 20 * r.matching);
        chat->Finish(chat->requests.size() - 1);
        EXPECT_EQ(checked, r.status);
    }
}

// Stands in for the panel and only notes the calls. It keeps no time itself, so a time-out in
// these tests comes from the task and the game clock.
class FakeQtePanel : public Component, public IQtePanelController {
public:
    void StartTimer(float duration) override { started.push_back(duration); }
    void StopTimer() override { ++stops; }
    std::vector<float> started;
    int stops = 0;
};

class QteTaskTest : public TaskKindsTest {
protected:
    // The panel and the owner are made before the activation, which needs both: it takes the
    // owner's object as the activator and starts the panel's timer. Each test's seconds are
    // counted from the end of this method.
    void SetUp() override {
        panel = GameObject::Create("QtePanel")->AddComponent<FakeQtePanel>();
        owner = Entrant("Owner");
        task = AddTask<GiveQteItemBackTask>("Watch");
        task->_itemName = "Watch";
        task->_warningConversation.Reset(Talk("hurry"));
        task->_taskFailedConversation.Reset(Talk("thief"));
        tasks->Load(0, 0);
        task->ActivateTask(&owner->gameObject());
    }
    void RunSeconds(float s) { engine.RunGameSeconds(s); }
    FakeQtePanel* panel = nullptr;
    BaseEntrantController* owner = nullptr;
    GiveQteItemBackTask* task = nullptr;
};

TEST_F(QteTaskTest, GivenBackInTimeTheEntrantLeavesAtOnceWithASuccess) {
    // One start, for the full 8 seconds the entrant has.
    EXPECT_EQ(panel->started, std::vector<float>{8});
    RunSeconds(5.2f);
    EXPECT_TRUE(task->IsWarned());
    EXPECT_EQ(chat->Last(), task->_warningConversation.Get());
    // 6.0 seconds have passed by now, after the warning and still inside the 8.
    RunSeconds(0.8f);
    task->DoTask(nullptr, Gives(Entrant("Other"), Item("Watch")));
    EXPECT_TRUE(task->IsActive()) << "only the owner takes it back";
    task->DoTask(nullptr, Gives(owner, Item("Watch")));
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_TRUE(owner->IsExiting());
    EXPECT_GE(panel->stops, 1);
    // The warning talk was never finished by the test, so giving the watch back has to stop it.
    EXPECT_GE(chat->stops, 1);
    // 6 + 3 = 9 seconds is past the limit, so a countdown still running would have turned the
    // success into a failure.
    RunSeconds(3);
    EXPECT_EQ(task->Status(), TaskStatus::Success) << "the timer stopped";
}

TEST_F(QteTaskTest, AtTheTimeOutHeFailsAndLeavesEvenWhenHisTalkIsRefused) {
    RunSeconds(7.5f);
    EXPECT_TRUE(task->IsActive());
    // Set only now, at 7.5 seconds, so the warning has already been played and just the failure
    // talk is refused. A refused talk never reports its end, so the task must finish without
    // waiting for it.
    chat->refuse = true;
    RunSeconds(1);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    EXPECT_TRUE(owner->IsExiting());
}

TEST_F(QteTaskTest, AtTheTimeOutHisTalkEndsTheTaskAndIfHeLeavesFirstItFailsQuietly) {
    RunSeconds(8.2f);
    EXPECT_TRUE(task->IsActive()) << "his failure talk plays first";
    ASSERT_EQ(chat->Last(), task->_taskFailedConversation.Get());
    // The end of the talk, not the time-out, sets the result and sends the owner away.
    chat->Finish(chat->requests.size() - 1);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    EXPECT_TRUE(owner->IsExiting());

    BaseEntrantController* second = Entrant("Second");
    // The same task starts a new round with a new owner and the full time again.
    task->ActivateTask(&second->gameObject());
    const std::size_t talks = chat->requests.size();
    RunSeconds(1);
    // He leaves on his own after 1 second, long before the time-out. The task gets no call from
    // the test, so the game runs on a little before its status is read.
    second->Exit();
    RunSeconds(0.2f);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    EXPECT_EQ(chat->requests.size(), talks) << "nothing more is said";
}

// Changes section at once: the request is noted and the callback runs inside the call, so whatever
// the task does after the change has happened when DoTask returns.
class BoothSections : public Component, public ISectionManager {
public:
    void ChangeSection(SectionType type, std::function<void()> changed) override {
        asked.push_back(type);
        if (changed) changed();
    }
    const Section* CurrentSection() const override { return nullptr; }
    const Section* PreviousSection() const override { return &previous; }
    Section previous;
    std::vector<SectionType> asked;
};

// Copies the data out of the event, which hands it over only by reference for the length of the
// call.
struct Endings : IGameEventListenerT<StoryEndedEventData> {
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override { got.push_back(data); }
    std::vector<StoryEndedEventData> got;
};

TEST_F(TaskKindsTest, ShootingTheEntrantIsRightOnlyAfterTheSmokeBomb) {
    auto* sections = GameObject::Create("Sections")->AddComponent<BoothSections>();
    sections->previous.SectionType = SectionType::MainSection;
    auto* task = Active<KillingEntrantTask>("Kill");
    auto& ended = engine.Assets().Add(std::make_unique<StoryEndedEvent>(), "test/StoryEnded");
    Endings endings;
    // The event keeps a pointer to this local object, which is why it is taken off again at the
    // end of the test.
    ended.AddListener(&endings);
    task->_storyEndedEvent.Reset(&ended);
    // A shot with no smoke bomb before it: the task fails and the story ends with the killed
    // entrant.
    task->DoTask(nullptr, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    ASSERT_EQ(endings.got.size(), 1u);
    EXPECT_EQ(endings.got[0].GameEndingType, GameEndingType::PlayerKilledEntrant);
    EXPECT_EQ(task->GetResultDescription(false), "You did not kill the intended applicant.");

    task->ActivateTask(nullptr);
    task->OnSmokeBombThrown();
    task->DoTask(nullptr, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    // Exactly one request after two shots: the right one leads to the result section, the wrong
    // one ended the story and asked for no section.
    EXPECT_EQ(sections->asked, std::vector<SectionType>{SectionType::ResultSection});
    task->OnSceneChanged(nullptr, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Success) << "done already";

    task->ActivateTask(nullptr);
    // The bomb belongs to one activation; if it were kept, the next shot would be right without a
    // new bomb.
    EXPECT_FALSE(task->SmokeBombThrown());
    task->OnSceneChanged(nullptr, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "the booth was left first";
    ended.RemoveListener(&endings);
}

TEST_F(TaskKindsTest, TheTerroristTaskIsNamedForItsDayAndGetsOneResult) {
    auto* task = AddTask<KillingTerroristTask>("unnamed", 5);
    task->_dayNumber.Reset(day);
    auto* assigner = task->gameObject().AddComponent<TerroristTaskAssigner>();
    assigner->_task.Reset(task);
    assigner->_terroristType = TerroristType::RedDead;
    task->_rewardMoneyInSuccess = 40;
    day->Value = 4;
    tasks->Load(4, 0);
    // The load names the task after its own day, 5, although the current day is 4.
    EXPECT_EQ(task->Name(), "KillTerrorist_5");
    EXPECT_FALSE(task->IsActive()) << "not its day";
    GameObject* terrorist = GameObject::Create("Terrorist");
    terrorist->AddComponent<Terrorist>();
    // The right target on the wrong day: an inactive task takes no result.
    task->DoTask(nullptr, terrorist);
    EXPECT_FALSE(task->Done());
    tasks->Save(5, 0);

    // Its day, restored from the evening before: active until its one result.
    day->Value = 5;
    tasks->Load(5, 0);
    // Nobody called ActivateTask: loading on the task's own day is enough to make it active.
    ASSERT_TRUE(task->IsActive());
    task->DoTask(nullptr, GameObject::Create("Walker"));
    EXPECT_TRUE(task->IsActive()) << "only the terrorist counts";
    task->DoTask(nullptr, terrorist);
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_EQ(assets->killedOn, std::vector<int>{5});
    // Paid at the shot; no check has been run.
    EXPECT_EQ(assets->shooter, 40);
    task->OnBombThrown();
    EXPECT_EQ(task->Status(), TaskStatus::Success) << "a bomb after the shot changes nothing";
    EXPECT_EQ(task->GetResultDescription(false), "The terrorist was killed.");

    // Loading the record again takes back the success, since it was saved before the shot. The
    // assets are not reloaded, so the 40 stays and must not grow.
    tasks->Load(5, 0);
    task->OnBombThrown();
    EXPECT_TRUE(task->BombThrown());
    // The same terrorist as before, but with the bomb thrown first the shot no longer counts as a
    // success.
    task->DoTask(nullptr, terrorist);
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    EXPECT_EQ(assets->shooter, 40);
    EXPECT_EQ(task->GetResultDescription(false), "The terrorist was not killed.");
    // The red group's order counted once per result.
    using O = std::pair<TaskStatus, TerroristType>;
    // Two results in two loads make two entries. The bomb after the first shot added none.
    EXPECT_EQ(assets->orders, (std::vector<O>{{TaskStatus::Success, TerroristType::RedDead},
                                              {TaskStatus::Failure, TerroristType::RedDead}}));
}

TEST_F(TaskKindsTest, ARequestTaskJudgesTheAnswerOfItsOwnDialog) {
    auto* task = Active<RequestPopupTask>("Bribe");
    task->_requestPopupTag = "bribe_dialog";
    // The answer belongs to another dialog's tag, so even a rejection does not fail the task.
    task->DoTask(nullptr, {"other_dialog", RequestPopupChooseOptionType::Option1_Reject});
    EXPECT_TRUE(task->IsActive());
    task->DoTask(nullptr, {"bribe_dialog", RequestPopupChooseOptionType::Option2_Accept});
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    task->ActivateTask(nullptr);
    task->DoTask(nullptr, {"bribe_dialog", RequestPopupChooseOptionType::Option1_Reject});
    EXPECT_EQ(task->Status(), TaskStatus::Failure);
    // Kinds without a check complete at once with their status.
    EXPECT_EQ(Check(task), TaskStatus::Failure);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace vk::test
