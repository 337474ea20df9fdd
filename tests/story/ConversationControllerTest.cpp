// An entrant's conversation components on the real chat panel: his own conversation of a type with its
// deliveries at their lines (all at once when cut short), his story ending raised once, the general chat when
// he has no conversation of that type, the exit conversations, and a player-story person's conversations
// written into the day's pool.

#include <gtest/gtest.h>

#include "booth/BoothEventChannels.h"
#include "story/ConversationController.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

class ConversationControllerTest : public ChatTest {
protected:
    ConversationController* MakeEntrant() {
        entrant = GameObject::Create("Entrant");
        return entrant->AddComponent<ConversationController>();
    }
    // A received event at that line that notes its line in the recorder.
    void EventAt(Conversation& c, int idx) {
        ReceivedEvent& e = c.ReceivedEventList.emplace_back();
        e.MessageIdxReceivedEvent = idx;
        e.Event.AddListener([this, idx] { rec.events.push_back("event@" + std::to_string(idx)); });
    }
    GameObject* entrant = nullptr;
};

TEST_F(ConversationControllerTest, DeliveriesArriveAtTheirLinesOrAllAtOnceWhenCutShort) {
    Build();
    ConversationController* controller = MakeEntrant();
    Conversation& c = controller->_conversationList.emplace_back();
    c.ConversationType = ConversationType::RequestDocuments;
    c.ConversationMessageList = Lines({"one", "_two", "three"});
    c.HasAction = true;
    EventAt(c, -1);
    EventAt(c, 1);
    EventAt(c, 2);
    controller->StartConversation(ConversationType::RequestDocuments, rec.Finished("a"), rec.Shown("a"));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"event@-1", "a.shown(false,-1)"}));  // records first
    RunUntil([&] { return rec.Has("a.shown(false,1)"); });
    EXPECT_EQ(rec.events.back(), "a.shown(false,1)");
    EXPECT_EQ(rec.events[rec.events.size() - 2], "event@1");
    chat->SkipButtonClicked();
    EXPECT_EQ(rec.Count("event@2"), 1);
    EXPECT_EQ(rec.Count("event@1"), 1);  // once each, for the life of the record
    EXPECT_TRUE(rec.Has("a.finished(true)"));

    // A record without actions hands nothing over.
    rec.events.clear();
    c.HasAction = false;
    c.ReceivedEventList.clear();
    EventAt(c, -1);
    controller->StartConversation(ConversationType::RequestDocuments);
    chat->SkipButtonClicked();
    EXPECT_FALSE(rec.Has("event@-1"));
}

TEST_F(ConversationControllerTest, AChatEndingStartsOnceAfterItsWaitAndTheFinishedCallbackIsNotCalled) {
    Build();
    auto* ended = dynamic_cast<StoryEndedEvent*>(engine.Assets().Load("data/story/events/StoryEnded"));
    ASSERT_NE(ended, nullptr);
    struct Hearer : IGameEventListenerT<StoryEndedEventData> {
        std::vector<std::pair<GameEndingType, double>> raised;
        void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
            raised.push_back({data.GameEndingType, Time::GameTime()});
        }
    } hearer;
    ended->AddListener(&hearer);
    auto& raised = hearer.raised;

    ConversationController* controller = MakeEntrant();
    Conversation& c = controller->_conversationList.emplace_back();
    c.ConversationType = ConversationType::ApprovedFirst;
    c.ConversationMessageList = Lines({"You will pay for this."});
    c.HasAction = c.HasEndingStory = true;
    c.EndingStoryFromChat.EndingType = GameEndingType::NoMoney;
    c.EndingStoryFromChat.WaitingTimeAfterChatFinished = 3;
    double lastShown = -1;
    controller->StartConversation(ConversationType::ApprovedFirst, rec.Finished("a"),
                                  [&](bool interrupted, int idx) {
                                      if (idx == 0 && !interrupted) lastShown = Now();
                                  });
    RunUntil([&] { return lastShown >= 0; });
    // The entrant leaves while the ending waits: it still comes, on the chat engine's side.
    chat->SkipButtonClicked();  // reports the last line again
    Object::Destroy(entrant);
    RunUntil([&] { return !raised.empty(); });
    EXPECT_NEAR(raised[0].second - lastShown, 3.0, 0.05);
    EXPECT_EQ(raised[0].first, GameEndingType::NoMoney);
    engine.RunFrames(400);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_FALSE(rec.Has("a.finished(false)"));
    EXPECT_FALSE(rec.Has("a.finished(true)"));
    ended->RemoveListener(&hearer);
}

TEST_F(ConversationControllerTest, WithoutAConversationOfHisOwnTheGeneralChatPlays) {
    Build(MainStoryName::Casual, true);
    ConversationController* controller = MakeEntrant();
    auto* finals = entrant->AddComponent<FinalConversationController>();
    FinalConversation& bye = finals->_conversationList.emplace_back();
    bye.ConversationMessageList = Lines({"_Farewell, officer."});
    EXPECT_FALSE(controller->HasConversation(ConversationType::FinalConversation));
    EXPECT_TRUE(finals->HasConversation(ConversationType::FinalConversation));
    EXPECT_TRUE(finals->HoldsFinalConversations());
    EXPECT_FALSE(controller->HoldsFinalConversations());

    std::vector<std::string> texts;
    auto note = [&](bool, int idx) {
        if (idx >= 0) texts.push_back(chat->ShownBubbles().back()->GetComponentInChildren<UIText>()->text);
    };
    bool done = false;
    controller->StartConversation(
        ConversationType::FinalConversation, [&](bool) { done = true; }, note);
    RunUntil([&] { return done; });
    ASSERT_EQ(texts.size(), 2u);  // the general goodbye: an inspector line and a reply
    done = false;
    texts.clear();
    finals->StartConversation(
        ConversationType::FinalConversation, [&](bool) { done = true; }, note);
    RunUntil([&] { return done; });
    EXPECT_EQ(texts, (std::vector<std::string>{"Farewell, officer."}));
    // No own record and no general chat of the type: finished at once.
    bool none = false;
    finals->StartConversation(ConversationType::DeniedFinallyHimselfChat,
                              [&](bool interrupted) { none = interrupted; });
    EXPECT_TRUE(none);
}

TEST_F(ConversationControllerTest, APlayerStoryPersonsConversationsFillThePoolOncePerType) {
    Build();
    std::vector<Ref<ConversationMessageList>> pool = {Lines({"old"}), Lines({"old"})};
    std::vector<PlayerStoryConversation> data(3);
    data[0].ConversationType = ConversationType::RequestDocuments;
    data[0].Messages = {{"Papers?", false}, {"Here.", true}};
    data[1].ConversationType = ConversationType::RequestDocuments;  // the same type again: left out
    data[1].Messages = {{"Again?", false}};
    data[2].ConversationType = ConversationType::ApprovedFirst;
    data[2].Messages = {{"Go.", false}};
    int poolIdx = 0;
    ConversationController* first = MakeEntrant();
    first->LoadDataYS(&data, pool, poolIdx);
    EXPECT_EQ(poolIdx, 2);
    ASSERT_EQ(first->_conversationList.size(), 2u);
    const ConversationMessageList* papers =
        first->FindConversation(ConversationType::RequestDocuments)->ConversationMessageList.Get();
    ASSERT_EQ(papers->List.size(), 2u);
    EXPECT_TRUE(papers->List[1].UseMessageTextDirectly);
    EXPECT_EQ(papers->List[1].DirectMessageText, "Here.");
    EXPECT_EQ(papers->List[1].DirectOwner, 1);
    EXPECT_EQ(papers->List[0].DirectOwner, 0);
    EXPECT_FLOAT_EQ(papers->List[0].Delay, 1.15f);
    // The pool is used up: the next person of the day gets none.
    ConversationController* second = MakeEntrant();
    second->LoadDataYS(&data, pool, poolIdx);
    EXPECT_TRUE(second->_conversationList.empty());
    second->LoadDataYS(nullptr, pool, poolIdx);
    EXPECT_EQ(poolIdx, 2);
}

}  // namespace
}  // namespace vk::test
