// Request dialogs, answer options and general chats on the real chat panel: answers play their follow-ups
// and chain, a dialog shows once and its conversation still completes on replay, requests made while a dialog
// is open wait (or refuse the dialog) without losing its follow-up, options play as conversations of their
// own, general chats draw their lines without repetition, and speakers and right-to-left bubbles follow the
// story and the language.

#include <gtest/gtest.h>

#include <set>

#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "story/Conversation.h"
#include "story/PointerClickTrigger.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

class ConversationDialogTest : public ChatTest {
protected:
    // A dialog whose accept answer plays `acceptLines` and whose refusal plays nothing; each answer fires an
    // event at its last line (or at once when it does not play) so the test sees what it handed over.
    Conversation WithDialog(std::vector<std::string> lines, std::vector<std::string> acceptLines) {
        Conversation c;
        c.ConversationType = ConversationType::RequestDocuments;
        c.ConversationMessageList = Lines(std::move(lines));
        c.HasRequestPopup = true;
        c.RequestPopup._requestTextKey = "chat/request/body";
        c.RequestPopup._acceptRequestTextKey = "UI/yes";
        c.RequestPopup._rejectRequestTextKey = "UI/no";
        Conversation& accept = *c.RequestPopup.Option2AcceptConversation;
        accept.HasAction = true;
        if (!acceptLines.empty()) accept.ConversationMessageList = Lines(std::move(acceptLines));
        accept.ReceivedEventList.emplace_back();
        accept.ReceivedEventList.back().MessageIdxReceivedEvent = 0;
        Conversation& reject = *c.RequestPopup.Option1RejectConversation;
        reject.HasAction = true;
        reject.ReceivedEventList.emplace_back();
        reject.ReceivedEventList.back().MessageIdxReceivedEvent = 5;
        return c;
    }
    void Play(Conversation& c, const std::string& name) {
        chat->StartConversation(c.ConversationMessageList.Get(), c.ConversationType, rec.Finished(name),
                                rec.Shown(name), {}, true, c.HasRequestPopup ? &c.RequestPopup : nullptr, {});
    }
    void Listen(Conversation& c, bool accept, const std::string& name) {
        Conversation& answer =
            accept ? *c.RequestPopup.Option2AcceptConversation : *c.RequestPopup.Option1RejectConversation;
        answer.ReceivedEventList.back().Event.AddListener([this, name] { rec.events.push_back(name); });
    }
};

TEST_F(ConversationDialogTest, AnAnswerPlaysItsFollowUpAndDialogsChain) {
    Build();
    Conversation c = WithDialog({"Will you help me?"}, {"_Thank you!"});
    // The follow-up asks again; its own refusal ends the chain.
    Conversation& accept = *c.RequestPopup.Option2AcceptConversation;
    accept.HasRequestPopup = true;
    accept.RequestPopup._requestTextKey = "chat/request/again";
    Listen(c, true, "accept-delivery");
    Play(c, "a");
    RunUntil([&] { return box->active; });
    EXPECT_EQ(box->shown.back().title, "UI/Request");
    EXPECT_EQ(box->shown.back().body, "chat/request/body");
    ASSERT_EQ(box->shown.back().buttons.size(), 2u);
    EXPECT_EQ(box->shown.back().buttons[0].TextKey, "UI/yes");  // accept first, the refusal second
    EXPECT_EQ(box->shown.back().buttons[1].TextKey, "UI/no");
    EXPECT_TRUE(chat->ThereIsRunningRequestPopup);
    EXPECT_FALSE(rec.Has("a.finished(false)"));  // it waits for the answer

    box->Click(0);
    EXPECT_FALSE(chat->ThereIsRunningRequestPopup);
    EXPECT_TRUE(chat->PlayerMadeDecisionOnRequestPopup);
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::RequestPopupOptionChosen);
    RunUntil([&] { return box->active; });
    EXPECT_TRUE(rec.Has("accept-delivery"));
    EXPECT_EQ(box->shown.back().body, "chat/request/again");
    box->Click(1);
    EXPECT_EQ(rec.events.back(), "a.finished(false)");
    EXPECT_EQ(rec.Count("a.finished(false)"), 1);
}

TEST_F(ConversationDialogTest, ADialogShowsOnceAndItsConversationStillCompletesWhenPlayedAgain) {
    Build();
    Conversation c = WithDialog({"Help?"}, {});
    Play(c, "a");
    RunUntil([&] { return box->active; });
    box->Click(1);
    EXPECT_EQ(rec.events.back(), "a.finished(false)");
    Play(c, "b");
    RunUntil([&] { return rec.Has("b.finished(false)"); });
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_FALSE(chat->ThereIsRunningRequestPopup);
}

TEST_F(ConversationDialogTest, ARequestMadeWhileADialogIsOpenWaitsForTheAnswerAndWhatItPlays) {
    Build();
    Conversation c = WithDialog({"Help?"}, {"_Thanks."});
    Play(c, "a");
    RunUntil([&] { return box->active; });
    chat->StartConversation(Lines({"Next one."}), ConversationType::FirstConversation, rec.Finished("b"),
                            rec.Shown("b"));
    chat->StartConversation(Lines({"No, this one."}), ConversationType::ApprovedFirst, rec.Finished("c"),
                            rec.Shown("c"));
    // One request waits; the newer one took its place.
    EXPECT_EQ(rec.events.back(), "b.finished(true)");
    EXPECT_FALSE(chat->IsStarted());
    engine.RunFrames(30);
    EXPECT_FALSE(rec.Has("c.shown(false,-1)"));

    box->Click(0);
    // The follow-up plays first and reports the dialog's conversation finished; then the waiting one plays.
    RunUntil([&] { return rec.Has("c.finished(false)"); });
    const auto at = [&](const std::string& e) { return std::find(rec.events.begin(), rec.events.end(), e); };
    EXPECT_LT(at("a.finished(false)"), at("c.shown(false,-1)"));
    EXPECT_EQ(rec.Count("a.finished(false)"), 1);
}

TEST_F(ConversationDialogTest, WithoutWaitingANewRequestRefusesTheOpenDialogAndItsConversationIsCutShort) {
    Build();
    GameConfig* config = GameConfig::GetInstance();
    ASSERT_NE(config, nullptr);
    config->WaiteForPlayerDecisionOnRequestPopup = false;
    Conversation c = WithDialog({"Help?"}, {"_Thanks."});
    Listen(c, false, "reject-delivery");
    Play(c, "a");
    RunUntil([&] { return box->active; });
    chat->StartConversation(Lines({"Next."}), ConversationType::FirstConversation, rec.Finished("b"),
                            rec.Shown("b"));
    EXPECT_FALSE(box->active);
    // The refusal hands over what it owed, the dialog's conversation counts as cut short, the new one plays.
    EXPECT_TRUE(rec.Has("reject-delivery"));
    EXPECT_TRUE(rec.Has("a.finished(true)"));
    EXPECT_TRUE(chat->IsStarted());
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::FirstConversation);
    config->WaiteForPlayerDecisionOnRequestPopup = true;
}

TEST_F(ConversationDialogTest, ACutOffConversationShowsItsDialogAndTheNewRequestWaitsForTheAnswer) {
    Build();
    Conversation c = WithDialog({"Long talk", "_goes on"}, {});
    Play(c, "a");
    engine.RunFrames(10);
    chat->StartConversation(Lines({"Me first."}), ConversationType::Arrest, rec.Finished("b"),
                            rec.Shown("b"));
    EXPECT_TRUE(box->active);
    EXPECT_TRUE(rec.Has("a.shown(true,-100)"));
    EXPECT_FALSE(rec.Has("a.finished(true)"));  // the dialog took over
    EXPECT_FALSE(chat->IsStarted());
    box->Click(1);
    EXPECT_TRUE(rec.Has("a.finished(false)"));
    RunUntil([&] { return rec.Has("b.finished(false)"); });
}

TEST_F(ConversationDialogTest, AChosenOptionPlaysItsConversationOrTellsTheCaller) {
    Build();
    auto* options = Lines({"What will you do?"});
    for (const char* text : {"Pay", "Refuse"}) {
        OptionMessage o;
        o.Message.UseMessageTextDirectly = true;
        o.Message.DirectMessageText = text;
        o.Conversation = Lines({std::string("_You chose: ") + text, "_Really."});
        options->OptionMessageList.push_back(o);
    }
    // No option callback: the choice plays its own conversation, which can be skipped.
    chat->StartConversation(options, ConversationType::ApprovedAfterSuggestion, rec.Finished("a"),
                            rec.Shown("a"));
    RunUntil([&] { return chat->ShownBubbles().size() == 3; });
    engine.RunFrames(30);
    auto trigger = [&](int i) {
        GameObject* bubble = chat->ShownBubbles()[static_cast<std::size_t>(i + 1)].Get();
        return bubble->GetComponentInChildren<PointerClickTrigger>();
    };
    ASSERT_NE(trigger(1), nullptr);
    EXPECT_EQ(chat->ShownBubbles()[2]->GetComponentInChildren<UIText>()->text, "Refuse");
    trigger(1)->onPointerClick.Invoke();
    EXPECT_TRUE(rec.Has("a.finished(true)"));
    EXPECT_TRUE(chat->IsStarted());
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::ApprovedAfterSuggestion);
    engine.RunFrames(40);
    chat->SkipButtonClicked();
    EXPECT_FALSE(chat->IsStarted());

    // With an option callback the caller hears the choice and nothing else plays.
    int chosen = -1;
    chat->StartConversation(options, ConversationType::ApprovedAfterSuggestion, rec.Finished("b"),
                            rec.Shown("b"), [&](int i) { chosen = i; });
    RunUntil([&] { return chat->ShownBubbles().size() == 3; });
    engine.RunFrames(30);
    trigger(0)->onPointerClick.Invoke();
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(rec.Has("b.finished(true)"));
    EXPECT_FALSE(rec.Has("b.finished(false)"));
    EXPECT_FALSE(chat->IsStarted());
    EXPECT_TRUE(chat->ShownBubbles().empty());
}

TEST_F(ConversationDialogTest, AGeneralChatIsAnInspectorLineAndAnEntrantReplyDrawnWithoutRepetition) {
    Build(MainStoryName::Casual, /*casual=*/true);
    std::set<std::string> inspector, entrant;
    for (int round = 0; round < 2; ++round) {
        bool done = false;
        std::vector<std::string> texts;
        // The visit's first conversation: the inspector asks for the papers, the entrant hands them over.
        chat->StartConversation(
            ConversationType::FirstConversation, [&](bool) { done = true; },
            [&](bool, int idx) {
                if (idx >= 0)
                    texts.push_back(chat->ShownBubbles().back()->name() + ":" +
                                    chat->ShownBubbles().back()->GetComponentInChildren<UIText>()->text);
            });
        RunUntil([&] { return done; });
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_NE(texts[0].find("_R_"), std::string::npos);  // the inspector speaks first, from the right
        EXPECT_NE(texts[1].find("_L_"), std::string::npos);
        inspector.insert(texts[0].substr(texts[0].find(':') + 1));
        entrant.insert(texts[1].substr(texts[1].find(':') + 1));
    }
    EXPECT_EQ(inspector, (std::set<std::string>{"Your documents, please.", "Let me see your documents."}));
    EXPECT_EQ(entrant, (std::set<std::string>{"Here you are.", "Of course, officer. Here."}));
}

TEST_F(ConversationDialogTest, SpeakersFollowTheKeyInTheBaseStoriesAndTheMarkElsewhere) {
    struct Case {
        const char* name;
        MainStoryName story;
        bool casual;
        const char* key;
        const char* text;
        int owner;
    };
    const Case cases[] = {
        {"base story, entrant key", MainStoryName::Ristova, false, "day1/eric/entrant_3", "_Hi", 1},
        {"base story, other key", MainStoryName::Ristova, false, "day1/eric/inspector_3", "_Hi", 0},
        {"sea border", MainStoryName::StraitofKelvora, false, "d/Entrant", "#x", 1},
        {"virus, entrant mark", MainStoryName::TessuqeVirus, false, "d/inspector", "_Hi", 1},
        {"virus, inspector mark", MainStoryName::TessuqeVirus, false, "d/entrant", "#Hi", 0},
        {"casual, mark", MainStoryName::Casual, true, "casual/x", "_Hi", 1},
        {"casual, general key", MainStoryName::Casual, true, "chat/general/greeting/entrant_1", "Hello", 1},
        {"virus, no mark", MainStoryName::TessuqeVirus, false, "d/x", "Hi", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.story, c.casual);
        EXPECT_EQ(chat->GetMessageOwner(c.key, c.text), c.owner);
        Object::DestroyImmediate(panel);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "text key of : d/x does not start with '_' or '#'"));

    // The mark is taken off the shown text only where lines carry one (casual mode reads the general table
    // for its own keys); general chats carry none.
    Build(MainStoryName::Casual, true);
    EXPECT_EQ(chat->GetTextByKey("UI/ok", true, {}), "K");
    EXPECT_EQ(chat->GetTextByKey("UI/ok", false, {}), "OK");
    EXPECT_EQ(chat->GetTextByKey("chat/general/greeting/inspector_1", true, {}), "Good day.");
    Object::DestroyImmediate(panel);
    Build(MainStoryName::Ristova);
    EXPECT_EQ(chat->GetTextByKey("chat/general/greeting/inspector_1", true, {}), "Good day.");
}

TEST_F(ConversationDialogTest, BubblesAreLaidOutRightToLeftInArabicAndPersian) {
    struct Case {
        LanguageType language;
        bool rightToLeft;
    };
    for (const Case& c : {Case{LanguageType::PerFa, true}, Case{LanguageType::Arabic, true},
                          Case{LanguageType::English, false}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        LocalizationSystem::GetInstance()->SetCurrentLanguage(c.language);
        Build(MainStoryName::Casual, true);
        bool shown = false;
        chat->StartConversation(ConversationType::FirstConversation, {},
                                [&](bool, int idx) { shown = shown || idx == 0; });
        RunUntil([&] { return shown; });
        GameObject* bubble = chat->ShownBubbles().back().Get();
        Transform* center = bubble->transform().children()[1];
        UIText* plain = center->children()[0]->gameObject().GetComponent<UIText>();
        UIText* rtl = center->children()[1]->gameObject().GetComponent<UIText>();
        EXPECT_EQ(rtl->gameObject().activeSelf(), c.rightToLeft);
        EXPECT_EQ(plain->gameObject().activeSelf(), !c.rightToLeft);
        UIText* seen = c.rightToLeft ? rtl : plain;
        EXPECT_EQ(seen->Layout().RightToLeft, c.rightToLeft);
        if (c.rightToLeft) {
            EXPECT_EQ(seen->horizontalAlignment, HorizontalAlignment::Right);
        }
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        const std::string one = texts->GetTextByKey("chat/general/request_documents/inspector_1");
        const std::string two = texts->GetTextByKey("chat/general/request_documents/inspector_2");
        EXPECT_TRUE(seen->text == one || seen->text == two) << seen->text;
        Object::DestroyImmediate(panel);
    }
}

}  // namespace
}  // namespace vk::test
