// The booth's talking, item and evaluating interactions against stand-ins for the entrant's conversations,
// the desk and the player's counters: what each hands over or takes at which line, how a cut or a skip of
// the talk changes that, when each reports its end, and that each reports once a visit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/BossInteraction.h"
#include "booth/ItemDeliveryInteraction.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/JucieInteraction.h"
#include "booth/SoldierInteraction.h"
#include "booth/TalkingInteraction.h"
#include "booth/TryMainDocsReceivingInteraction.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IMainDocumentItem.h"
#include "core/Variables.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"
#include "support/FakePlayerAssetManager.h"

namespace vk::test {
namespace {

// Marks a desk item as a document of a given kind. The type is a plain field so that a test can
// set it right after adding the component.
class FakePaper : public Component, public IMainDocumentItem {
public:
    ::vk::DocumentType DocumentType() const override { return type; }
    ::vk::DocumentType type = ::vk::DocumentType::Passport;
};

// The chat engine: notes what it was asked to play and ends it at once.
class RecordingChat : public Component, public IConversationSystem {
public:
    // The request is noted before the callback runs, and the callback runs inside this call. An
    // interaction that plays its closing talk here has therefore heard of its end by the time the
    // call returns. False means that the talk was not cut.
    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction finished, MessageShowedAction, OptionSelectedAction,
                           bool, ConversationArgs) override {
        played.push_back({conversation, type});
        if (finished) finished(false);
    }
    // With no message list there is nothing to note, so this overload leaves played alone and
    // reports a cut talk.
    void StartConversation(ConversationType, ConversationFinishedAction finished, MessageShowedAction,
                           OptionSelectedAction, bool, ConversationArgs) override {
        if (finished) finished(true);
    }
    void StopConversation() override {}
    void SkipButtonClicked() override {}
    bool IsStarted() const override { return false; }
    bool CanInterrupt() const override { return true; }
    ConversationType CurrentConversationType() const override { return ConversationType::None; }
    const std::string& TranscriptText() const override { return _transcript; }
    void ClearTranscript() override {}
    // Holds the list pointers themselves, which the tests compare by identity with evaluations. It
    // grows across cases, so the looping tests clear it after each one.
    std::vector<std::pair<ConversationMessageList*, ConversationType>> played;

private:
    std::string _transcript;
};

// Keeps the names of the items the received channel was raised with, in order. The name is copied
// during the event because the desk destroys a removed item at the end of the frame.
struct ReceivedRecord : IGameEventListenerT<EntrantItemContainer> {
    void OnEventRaised(GameObject*, EntrantItemContainer& data) override {
        // The item is still there to read while the listeners hear of it.
        got.push_back(data.ItemObj ? data.ItemObj->name() : "gone");
    }
    std::vector<std::string> got;
};

// Drives one interaction at a time: Build makes a new entrant with a held conversation, the test
// starts the interaction, and Play ends the talk in a chosen way. The services live for the whole
// test, so what they recorded in one case stays until the test clears it.
class TalkAndItemInteractionsTest : public EngineTest {
protected:
    TalkAndItemInteractionsTest() {
        GameObject* services = GameObject::Create("Services");
        inventory = services->AddComponent<Desk>();
        menu = services->AddComponent<FakeDeclarationActivator>();
        assets = services->AddComponent<FakePlayerAssetManager>();
        chat = services->AddComponent<RecordingChat>();
        // The ids given here are what the "$ref" entries in the tests' JSON name, so the assets
        // must be registered before Build reads such a document.
        received = &engine.Assets().Add(std::make_unique<EntrantReceivedItemGameEvent>(), "test/Received");
        received->AddListener(&receivedRecord);
        day = &engine.Assets().Add(std::make_unique<IntVariable>(), "test/Day");
        // The order matters: the judging tests index evaluations with 0 for bad, 1 for normal and
        // 2 for perfect.
        for (const char* name : {"test/Bad", "test/Normal", "test/Perfect"})
            evaluations.push_back(&engine.Assets().Add(std::make_unique<ConversationMessageList>(), name));
    }
    // The channel holds a pointer to a member of this fixture, so the listener is taken off before
    // that member is destroyed.
    ~TalkAndItemInteractionsTest() override { received->RemoveListener(&receivedRecord); }

    // An entrant object carrying one interaction given as JSON beside a stand-in for his conversations,
    // which holds every conversation until the test ends it.
    template <typename T>
    T* Build(nlohmann::json interaction, bool withFlag = false) {
        nlohmann::json root = {{"Name", "Visitor"}, {"Components", {interaction}}};
        // The flag starts inactive, so finding it active later proves that the response event ran.
        if (withFlag) root["Children"] = {{{"Name", "Flag"}, {"Active", false}}};
        const nlohmann::json doc = {{"$prefab", "Visitor"}, {"Root", root}};
        std::vector<std::string> errors;
        entrant = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        inventory->owner = entrant;
        talk = entrant->AddComponent<FakeConversationController>();
        // Holding keeps the talk's callbacks pending after StartInteraction, which lets a test act
        // while the entrant is still talking and then choose the ending with Play.
        talk->hold = true;
        T* built = entrant->GetComponent<T>();
        built->SetEntrantObj(entrant);
        // Each Build starts the count at zero, so an expected 1 refers to the interaction just
        // built, and a second report would show as 2.
        reports = 0;
        built->AddInteractionFinishedHandler(this, [this](const InteractionFinishedEventArgs& e) {
            ++reports;
            EXPECT_EQ(e.VerificationType, -1);
        });
        return built;
    }

    // The held conversation's end: all `lines` shown; or the lines before `last`, then a cut or a skip at
    // `last` (a skip reports the lines from there to the end, again the one it stopped on when that showed).
    enum class End { Normal, Cut, Skip, SkipAfterShown };
    // The callbacks are taken out and the pending slots emptied before anything is called, because
    // a callback may start the next talk and fill those slots again. Clearing them afterwards
    // would lose that talk, which a second Play is meant to end.
    void Play(int last, End end, int lines = 4) {
        MessageShowedAction shown = talk->pendingShown;
        ConversationFinishedAction done = std::move(talk->pending);
        talk->pending = {};
        talk->pendingShown = {};
        const int shownLines = end == End::Normal ? lines : end == End::SkipAfterShown ? last + 1 : last;
        for (int i = 0; i < shownLines; ++i)
            if (shown) shown(false, i);
        if (end != End::Normal && shown) shown(true, -100);
        if (end == End::Skip || end == End::SkipAfterShown)
            for (int i = last; i < lines; ++i)
                if (shown) shown(true, i);
        if (done) done(end != End::Normal);
    }

    // Puts an item on the desk directly through Make, without passing AddItemOnCounter, so
    // flagAtAdd is left as it was.
    GameObject* Item(const std::string& name) { return inventory->Make(name).Get(); }
    // Valid only for an entrant built with withFlag, since the result of Find is dereferenced
    // without a check.
    GameObject* Flag() const { return &entrant->transform().Find("Flag")->gameObject(); }

    // The desk, noting whether the response's flag was up when an item came.
    class Desk : public FakeInventory {
    public:
        // The flag is read before the item is made, so the entry tells the state at the moment of
        // arrival. An entrant without a flag, or no entrant yet, counts as false.
        Ref<GameObject> AddItemOnCounter(const std::string& name) override {
            Transform* flag = owner ? owner->transform().Find("Flag") : nullptr;
            flagAtAdd.push_back(flag && flag->gameObject().activeSelf());
            return Make(name);
        }
        // As the desk does, the forms go at the end of the frame: the listeners still read them.
        bool RemoveItem(const GameObject* item) override {
            // Items are matched by identity, not by name, so two copies of the same form stay
            // distinct. Erasing invalidates the iterator, which is why the loop returns at once.
            for (auto it = items.begin(); it != items.end(); ++it)
                if (it->Get() == item) {
                    removed.push_back(item->name());
                    Object::Destroy(it->Get());
                    items.erase(it);
                    return true;
                }
            return false;
        }
        // Set by each Build to the new entrant, so that the desk looks for the flag on the one
        // being tested.
        GameObject* owner = nullptr;
        std::vector<bool> flagAtAdd;
    };

    Desk* inventory = nullptr;
    FakeDeclarationActivator* menu = nullptr;
    FakePlayerAssetManager* assets = nullptr;
    RecordingChat* chat = nullptr;
    EntrantReceivedItemGameEvent* received = nullptr;
    ReceivedRecord receivedRecord;
    IntVariable* day = nullptr;
    std::vector<ConversationMessageList*> evaluations;
    GameObject* entrant = nullptr;
    // Belongs to the latest entrant and is replaced by each Build.
    FakeConversationController* talk = nullptr;
    int reports = 0;
};

TEST_F(TalkAndItemInteractionsTest, TheTalkHandsItsItemAndFiresItsResponseAtTheirLinesUnlessCutBefore) {
    struct Case {
        const char* name;
        int itemIdx, responseIdx;
        // Play ignores this for a normal end, so its value means nothing in those rows.
        int last;  // the line a cut or a skip comes at
        End end;
        bool item, response;
    };
    const Case cases[] = {
        {"runs to its end", 1, 2, 0, End::Normal, true, true},
        {"same line", 2, 2, 0, End::Normal, true, true},
        {"cut before the item's line", 2, 0, 1, End::Cut, false, true},
        {"skipped before the item's line", 2, 3, 1, End::Skip, true, true},
        {"skipped on the item's line after it showed", 1, 3, 1, End::SkipAfterShown, true, true},
    };
    for (const Case& c : cases) {
        // The response is wired through data: the event finds the child named Flag and calls
        // SetActive with true, so no code of the test runs at that line.
        auto* talking = Build<TalkingInteraction>(
            {{"$type", "TalkingInteraction"},
             {"_canGiveItem", true},
             {"_itemMessageIdx", c.itemIdx},
             {"_itemName", "Letter"},
             {"_hasMessageReceivedEvent", true},
             {"_messageIdx", c.responseIdx},
             {"_messageIdxReceivedEvent", {{{"$obj", "Flag"}, {"Method", "SetActive"}, {"Arg", true}}}}},
            /*withFlag=*/true);
        // The desk is shared by all cases, so the last case's letter would otherwise be counted in
        // this one.
        inventory->items.clear();
        inventory->flagAtAdd.clear();
        talking->StartInteraction();
        ASSERT_EQ(talk->Types(), std::vector<ConversationType>{ConversationType::FirstConversation})
            << c.name;
        Play(c.last, c.end);
        EXPECT_EQ(inventory->Names(),
                  c.item ? std::vector<std::string>{"Letter"} : std::vector<std::string>{})
            << c.name << ": one item, at its line";
        EXPECT_EQ(Flag()->activeSelf(), c.response) << c.name;
        // When both fall on the same line the flag must still have been down as the letter
        // arrived, which gives exactly one false entry.
        if (c.item && c.itemIdx == c.responseIdx) {
            EXPECT_EQ(inventory->flagAtAdd, std::vector<bool>{false}) << "the item comes before the response";
        }
        EXPECT_EQ(reports, 1) << c.name << ": the end of the talk, cut or not, ends the interaction";
        talking->FinishInteraction();
        EXPECT_EQ(reports, 1) << c.name << ": a second finish reports nothing more";
    }
    // Nobody to talk with: he is done at once, with nothing handed over.
    auto* silent = Build<TalkingInteraction>(
        {{"$type", "TalkingInteraction"}, {"_canGiveItem", true}, {"_itemName", "Letter"}});
    // Done after Build, which adds the controller itself, and immediately, so that it is already
    // gone when the interaction starts in the same frame.
    Object::DestroyImmediate(talk);
    inventory->items.clear();
    silent->StartInteraction();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(inventory->Names().empty());
}

TEST_F(TalkAndItemInteractionsTest, DeliveredItemsComeOnceAtTheirLineOrWhenTheTalkIsCut) {
    struct Case {
        const char* name;
        int last;
        End end;
    };
    for (const Case& c : {Case{"at the line", 0, End::Normal}, Case{"cut before it", 0, End::Cut},
                          Case{"skipped", 1, End::Skip}}) {
        // The empty name in the middle of the list yields no item and does not stop the one after
        // it.
        auto* delivery = Build<ItemDeliveryInteraction>({{"$type", "ItemDeliveryInteraction"},
                                                         {"_itemNameList", {"Apple", "", "Pear"}},
                                                         {"_messageIdxToSpawnItems", 2}});
        inventory->items.clear();
        delivery->StartInteraction();
        Play(c.last, c.end);
        EXPECT_EQ(inventory->Names(), (std::vector<std::string>{"Apple", "Pear"})) << c.name;
        EXPECT_EQ(reports, 1) << c.name;
    }
}

TEST_F(TalkAndItemInteractionsTest, ReceivingTakesOnlyWantedItemsAndRaisesOnceWithTheLast) {
    // The list names A twice, so two A items and one B are needed before the receiving is
    // complete; a single A does not satisfy both entries.
    auto* receiving = Build<ItemReceivingInteraction>({{"$type", "ItemReceivingInteraction"},
                                                       {"_itemNameList", {"A", "A", "B"}},
                                                       {"_receiveType", "All"},
                                                       {"_receivedItemEvent", {{"$ref", "test/Received"}}}});
    GameObject* early = Item("A");
    receiving->ReceiveItem(early);  // before his start
    EXPECT_EQ(inventory->Names().size(), 1u) << "an item before the start stays on the desk";
    receiving->StartInteraction();
    Play(0, End::Normal);  // his first talk ends: he goes on waiting
    EXPECT_EQ(reports, 0);
    for (const char* name : {"C", "A", "B"}) receiving->ReceiveItem(Item(name));
    // The item refused before the start is accepted now and completes the list. The channel is
    // therefore raised with A, while one raise per item would have recorded A, B, A.
    receiving->ReceiveItem(early);
    EXPECT_EQ(inventory->removed, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(inventory->Names(), std::vector<std::string>{"C"}) << "the unwanted item stays";
    EXPECT_EQ(receivedRecord.got, std::vector<std::string>{"A"}) << "raised once, with the last item";
    EXPECT_EQ(receiving->State(), ReceivingInteractionState::InteractionFinished);
    EXPECT_EQ(talk->Types().back(), ConversationType::AfterReceivingItemsConversation);
    EXPECT_EQ(reports, 0) << "the after-receiving talk comes first";
    Play(0, End::Normal);
    EXPECT_EQ(reports, 1);
    receiving->FinishInteraction();
    // A further A after the finish is neither taken nor reported, so it stays on the desk beside
    // C.
    receiving->ReceiveItem(Item("A"));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(inventory->Names(), (std::vector<std::string>{"C", "A"}));
}

TEST_F(TalkAndItemInteractionsTest, ReceivingEndsWithItsFirstTalkAsConfigured) {
    struct Case {
        const char* name;
        const char* type;
        std::vector<std::string> drops;
        End end;
        bool finished;
        bool afterTalk;
    };
    // With Any, B alone finishes the receiving although it is second in the list, and the A
    // dropped after it stays on the desk. With All, two of three items are enough once the first
    // talk ends normally, but a cut talk with nothing received leaves him waiting.
    const Case cases[] = {
        {"any: the first listed suffices", "Any", {"B", "A"}, End::Normal, true, true},
        {"may leave without: cut talk", "CanReceiveOrNot", {}, End::Cut, true, false},
        {"all, two of three, talk ends", "All", {"A", "B"}, End::Normal, true, true},
        {"all, cut talk, nothing came", "All", {}, End::Cut, false, false},
    };
    for (const Case& c : cases) {
        inventory->items.clear();
        auto* receiving =
            Build<ItemReceivingInteraction>({{"$type", "ItemReceivingInteraction"},
                                             {"_itemNameList", {"A", "B", "C"}},
                                             {"_receiveType", c.type},
                                             {"_finishInteractionAfterFirstChat", true},
                                             {"_disableDiscrepancyMenuDuringInteraction", true}});
        menu->SetCanShow(true);
        receiving->StartInteraction();
        EXPECT_FALSE(menu->CanShow()) << c.name << ": the panel stays closed while he waits";
        // Copies of the first talk's callbacks, taken before the drops because a drop may finish
        // the receiving and put the after-receiving talk in their place.
        MessageShowedAction shown = talk->pendingShown;
        ConversationFinishedAction firstTalkEnd = talk->pending;
        for (const std::string& d : c.drops) receiving->ReceiveItem(Item(d));
        // For Any the drop has already ended the wait, so the pending talk is the after-receiving
        // one and is left for the Play below. The other types get the first talk's callbacks back,
        // and its end decides the outcome.
        if (std::string(c.type) != "Any") {
            talk->pending = firstTalkEnd;
            talk->pendingShown = shown;
            Play(0, c.end);
        }
        EXPECT_EQ(receiving->State() == ReceivingInteractionState::InteractionFinished, c.finished) << c.name;
        const bool afterTalk = talk->Types().back() == ConversationType::AfterReceivingItemsConversation;
        EXPECT_EQ(afterTalk, c.afterTalk) << c.name;
        if (afterTalk) Play(0, End::Normal);
        EXPECT_EQ(reports, c.finished ? 1 : 0) << c.name;
        EXPECT_EQ(menu->CanShow(), c.finished) << c.name << ": the panel opens again at his finish";
        if (std::string(c.type) == "Any") {
            EXPECT_EQ(inventory->Names(), std::vector<std::string>{"A"});
        }
    }
}

TEST_F(TalkAndItemInteractionsTest, ThePanelOpensAgainAtHisFinishAndWhenHeLeavesWhoeverClosedIt) {
    struct Case {
        const char* name;
        bool keepsItClosed;
        bool started;
        bool openAtFinish;
    };
    // The finish opens the panel when the entrant is set to keep it closed, even if he never
    // started. Without that setting a panel closed by another stays closed at his finish and opens
    // only when he leaves.
    const Case cases[] = {
        {"he kept it closed", true, true, true},
        {"closed by another before his start", true, false, true},
        {"closed by another, he does not keep it closed", false, true, false},
    };
    for (const Case& c : cases) {
        auto* receiving =
            Build<ItemReceivingInteraction>({{"$type", "ItemReceivingInteraction"},
                                             {"_itemNameList", {"A"}},
                                             {"_hasFirstConversation", false},
                                             {"_disableDiscrepancyMenuDuringInteraction", c.keepsItClosed}});
        menu->SetCanShow(false);
        if (c.started) receiving->StartInteraction();
        // The second case finishes without having started and must still report once.
        receiving->FinishInteraction();
        EXPECT_EQ(reports, 1) << c.name;
        EXPECT_EQ(menu->CanShow(), c.openAtFinish) << c.name;
        menu->SetCanShow(false);
        // Destroy takes effect with the frame, so one frame has to run before the panel can be
        // expected open.
        Object::Destroy(entrant);
        engine.RunFrames(1);
        EXPECT_TRUE(menu->CanShow()) << c.name << ": he has left, the panel opens again";
    }
}

TEST_F(TalkAndItemInteractionsTest, PapersAreAwaitedForTheirPeriodThenTheStandInLeavesTheDesk) {
    // The form is already on the desk when it gets its document component, so the component must
    // be added before the form is handed over.
    auto paper = [&](DocumentType type) {
        GameObject* form = Item(type == DocumentType::Passport ? "Passport" : "IdCard");
        form->AddComponent<FakePaper>()->type = type;
        return form;
    };
    // Nothing comes: after 5 s of game time the stand-in goes, and his after-receiving talk plays.
    auto* waiting =
        Build<TryMainDocsReceivingInteraction>({{"$type", "TryMainDocsReceivingInteraction"},
                                                {"_documentTypes", {"Passport"}},
                                                {"_alternativeDocName", "Copy"},
                                                {"_receivedItemEvent", {{"$ref", "test/Received"}}}});
    Item("Copy");
    Item("Copy");
    waiting->StartInteraction();
    // The two runs make 4.8 s and then 5.2 s, one on each side of the 5 s period with room for the
    // length of a frame.
    engine.RunGameSeconds(4.8f);
    EXPECT_EQ(inventory->Names().size(), 2u);
    engine.RunGameSeconds(0.4f);
    EXPECT_EQ(inventory->Names(), std::vector<std::string>{"Copy"}) << "the first stand-in only";
    EXPECT_EQ(talk->Types().back(), ConversationType::AfterReceivingItemsConversation);
    Play(0, End::Normal);
    EXPECT_EQ(reports, 1);
    waiting->FinishInteraction();
    EXPECT_EQ(reports, 1);

    // Everything comes in time: each paper raises the channel, and nothing else leaves the desk.
    inventory->items.clear();
    // The first half left the removed Copy in this record, which would spoil the exact comparison
    // below.
    inventory->removed.clear();
    receivedRecord.got.clear();
    auto* asking =
        Build<TryMainDocsReceivingInteraction>({{"$type", "TryMainDocsReceivingInteraction"},
                                                {"_documentTypes", {"Passport", "IdCard"}},
                                                {"_alternativeDocName", "Copy"},
                                                {"_hasConversationAfterReceiving", false},
                                                {"_receivedItemEvent", {{"$ref", "test/Received"}}}});
    Item("Copy");
    asking->StartInteraction();
    // The papers come in the opposite order to the list, which shows that any order is accepted.
    // Each one raises the channel by itself, whereas the item receiving above raises it once, with
    // the last.
    asking->ReceiveItem(paper(DocumentType::IdCard));
    asking->ReceiveItem(Item("Apple"));
    EXPECT_EQ(reports, 0);
    asking->ReceiveItem(paper(DocumentType::Passport));
    EXPECT_EQ(receivedRecord.got, (std::vector<std::string>{"IdCard", "Passport"}));
    EXPECT_EQ(inventory->removed, (std::vector<std::string>{"IdCard", "Passport"})) << "both forms leave";
    // With no talk after receiving, the last paper ends the interaction inside ReceiveItem,
    // without any Play.
    EXPECT_EQ(reports, 1);
    // Six seconds exceed the period, so a wait still running would have taken the Copy off the
    // desk.
    engine.RunGameSeconds(6);
    EXPECT_EQ(inventory->Names(), (std::vector<std::string>{"Copy", "Apple"})) << "the wait was stopped";
}

TEST_F(TalkAndItemInteractionsTest, TheJuiceDrinkerTalksOnceWhenHisItemLeavesTheDeskWhileHeWaits) {
    auto* juice = Build<JucieInteraction>({{"$type", "JucieInteraction"}, {"_itemName", "Juice"}});
    // Calls the handler directly with a made-up change. The item stays on the desk even for
    // Removed, so the reaction rests on the event's data alone.
    auto change = [&](const std::string& name, ItemChangeType type) {
        ItemChangedData data;
        data.ItemObj = inventory->Make(name);
        data.ItemChangeType = type;
        juice->OnItemChanged(nullptr, {data});
    };
    change("Juice", ItemChangeType::Removed);  // before his start
    EXPECT_TRUE(talk->started.empty());
    juice->StartInteraction();
    change("Apple", ItemChangeType::Removed);
    change("Juice", ItemChangeType::Added);
    EXPECT_TRUE(talk->started.empty());
    change("Juice", ItemChangeType::Removed);
    ASSERT_EQ(talk->Types(), std::vector<ConversationType>{ConversationType::FirstConversation});
    // The talk is still held here, so this second removal comes while he is speaking and must not
    // start another.
    change("Juice", ItemChangeType::Removed);
    EXPECT_EQ(talk->started.size(), 1u) << "once";
    Play(0, End::Normal);
    EXPECT_EQ(reports, 1);
    change("Juice", ItemChangeType::Removed);
    EXPECT_EQ(reports, 1);
}

TEST_F(TalkAndItemInteractionsTest, TheBossJudgesTheDaysBeforeTodayAndPaysOnce) {
    struct Case {
        const char* name;
        int today;
        int correct, total;  // spread over days 2..6
        std::string wrongArg;
        int evaluation;  // 0 bad, 1 normal, 2 perfect
        int reward;
    };
    // With today at 7 the period is days 2 to 6. The argument is the number of wrong verdicts, so
    // 3 right of 10 gives "7". Seven of ten is still normal and eight is perfect; with no verdicts
    // at all the result is perfect too.
    const Case cases[] = {
        {"3 of 10", 7, 3, 10, "7", 0, 0},       {"7 of 10", 7, 7, 10, "3", 1, 100},
        {"8 of 10", 7, 8, 10, "2", 2, 250},     {"no verdicts", 7, 0, 0, "0", 2, 250},
        {"an early day", 2, 0, 0, "0", 2, 250},
    };
    for (const Case& c : cases) {
        // The counters are indexed by day and shared by the cases, so each case starts them again
        // from zero, along with the reward.
        assets->Total.assign(30, 0);
        assets->Correct.assign(30, 0);
        assets->Reward = 0;
        // Ten verdicts put two on each day from 2 to 6, and the first c.correct of them are right.
        for (int i = 0; i < c.total; ++i) assets->IncreaseVerificationCount(2 + i % 5, i < c.correct);
        // Today's and older verdicts lie outside the period.
        assets->IncreaseVerificationCount(7, false);
        // This verdict and the one for day 7 are wrong on purpose: if either were counted, the 7
        // of 10 case would pass "4" instead of "3".
        assets->IncreaseVerificationCount(1, false);
        day->Value = c.today;
        auto* boss = Build<BossInteraction>({{"$type", "BossInteraction"},
                                             {"_dayNumber", {{"$ref", "test/Day"}}},
                                             {"_badEvaluationConversation", {{"$ref", "test/Bad"}}},
                                             {"_normalEvaluationConversation", {{"$ref", "test/Normal"}}},
                                             {"_perfectEvaluationConversation", {{"$ref", "test/Perfect"}}}});
        boss->StartInteraction();
        ASSERT_EQ(talk->started.size(), 1u);
        // When today is 2, the wrong verdict on day 1 counts, so the argument is "1" and the
        // evaluation is bad with no reward, whatever the table's row says.
        const std::string expectedArg =
            c.today == 2 ? "1" : c.wrongArg;  // day 1 lies in an early day's period
        EXPECT_EQ(talk->started[0].args, std::vector<std::string>{expectedArg}) << c.name;
        Play(0, End::Cut);  // the evaluation follows his first words, cut or not
        // The evaluation has already been played and paid when this second finish comes, so the
        // reward, the played list and the report count must stay as they were.
        boss->FinishInteraction();
        // An early day looks back on the days there are: day 1's one wrong verdict, a bad share.
        const int evaluation = c.today == 2 ? 0 : c.evaluation;
        EXPECT_EQ(assets->Reward, c.today == 2 ? 0 : c.reward) << c.name << ": paid once";
        ASSERT_EQ(chat->played.size(), 1u) << c.name;
        EXPECT_EQ(chat->played[0].first, evaluations[static_cast<std::size_t>(evaluation)]) << c.name;
        EXPECT_EQ(chat->played[0].second, ConversationType::FinalConversation);
        EXPECT_EQ(reports, 1) << c.name << ": the evaluation's talk has ended";
        chat->played.clear();
    }
}

TEST_F(TalkAndItemInteractionsTest, TheSoldierJudgesTheArrestsOfThePeriod) {
    // The counts sit on both sides of the two borders: up to 3 is bad, 4 to 7 is normal, and 8 or
    // more is perfect.
    for (const int arrests : {3, 4, 7, 8}) {
        assets->Arrests.assign(30, 0);
        for (int i = 0; i < arrests; ++i) assets->IncreaseArrestCount(2 + i % 5);
        // An arrest made today must not count. If it did, 3 would become 4 and turn normal, and 7
        // would become 8 and turn perfect.
        assets->IncreaseArrestCount(7);
        day->Value = 7;
        auto* soldier =
            Build<SoldierInteraction>({{"$type", "SoldierInteraction"},
                                       {"_dayNumber", {{"$ref", "test/Day"}}},
                                       {"_badArrestConversation", {{"$ref", "test/Bad"}}},
                                       {"_normalArrestConversation", {{"$ref", "test/Normal"}}},
                                       {"_perfectArrestConversation", {{"$ref", "test/Perfect"}}}});
        soldier->StartInteraction();
        Play(0, End::Normal);
        const std::size_t evaluation = arrests <= 3 ? 0 : arrests > 7 ? 2 : 1;
        ASSERT_EQ(chat->played.size(), 1u);
        EXPECT_EQ(chat->played[0].first, evaluations[evaluation]) << arrests;
        EXPECT_EQ(reports, 1) << arrests;
        chat->played.clear();
        // Unlike the boss, the soldier pays nothing, even for the perfect result.
        EXPECT_EQ(assets->Reward, 0);
    }
}

}  // namespace
}  // namespace vk::test
