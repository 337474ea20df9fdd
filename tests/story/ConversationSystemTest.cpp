// The booth's chat engine on the real chat panel, under fixed steps: what the day clock and the skip button
// do by conversation length, the timing of lines and of the end, the callback order of skips, cut-offs,
// refused requests and missing chats, and the bubbles on screen.

#include <gtest/gtest.h>

#include <cmath>

#include "story/CustomVerticalLayoutGroup.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

using ConversationSystemTest = ChatTest;

TEST_F(ConversationSystemTest, LongConversationsPauseTheClockAndOfferTheSkipButton) {
    struct Case {
        int lines;
        ClockTypeOnConversation type;
        bool pauses, skip;
    };
    const Case cases[] = {
        {7, ClockTypeOnConversation::PauseIfConversationLong, false, false},
        {8, ClockTypeOnConversation::PauseIfConversationLong, true, true},
        {1, ClockTypeOnConversation::Pause, true, false},
        {8, ClockTypeOnConversation::NoPause, false, true},
        {8, ClockTypeOnConversation::None, false, true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, clock type " << static_cast<int>(c.type));
        clock->pauses = clock->starts = 0;
        chat->StartConversation(Numbered(c.lines, c.type), ConversationType::FirstConversation);
        EXPECT_EQ(clock->pauses, c.pauses ? 1 : 0);
        EXPECT_EQ(chat->SkipButtonShown(), c.skip);
        chat->StopConversation();
        EXPECT_EQ(clock->starts, 1);
    }
    // The skip button slides down into the panel and back up when the conversation ends.
    RectTransform* skip = chat->_skipButtonRT.Get();
    EXPECT_FLOAT_EQ(skip->anchoredPosition().y, 75);  // hidden above the panel
    chat->StartConversation(Numbered(8), ConversationType::FirstConversation);
    engine.RunFrames(15);
    EXPECT_LT(skip->anchoredPosition().y, -5);
    engine.RunFrames(40);
    EXPECT_FLOAT_EQ(skip->anchoredPosition().y, -18.7f);
    // Every end restarts the clock, paused or not: here a skip.
    clock->starts = 0;
    chat->SkipButtonClicked();
    EXPECT_EQ(clock->starts, 1);
    EXPECT_FLOAT_EQ(skip->anchoredPosition().y, 75);
    EXPECT_FALSE(chat->SkipButtonShown());
}

// Slide-in 1/3 s, typing about a frame per letter, the line's delay (1.15 s, halved in casual mode); a fourth
// line first pushes the oldest bubble out (0.25 s); after the last line 0.5 s, then each bubble goes with
// 0.25 s of motion and 1 s of pause.
TEST_F(ConversationSystemTest, LinesAndTheEndFollowTheirTimings) {
    for (bool casual : {false, true}) {
        SCOPED_TRACE(casual ? "casual" : "story");
        Build(MainStoryName::Ristova, casual);
        std::vector<double> shownAt;
        double finishedAt = -1;
        chat->StartConversation(
            Lines({"ab", "_cd", "ef", "_gh"}), ConversationType::FirstConversation,
            [&](bool interrupted) {
                EXPECT_FALSE(interrupted);
                finishedAt = Now();
            },
            [&](bool, int idx) { shownAt.push_back(Now()); });
        RunUntil([&] { return finishedAt >= 0; });
        ASSERT_EQ(shownAt.size(), 5u);  // the start, then four lines
        const double delay = casual ? 0.575 : 1.15;
        const double frame = 1.0 / 60;
        // Two letters: a slide of 20 frames, one typing step of 0.02 s (two frames), one more frame.
        const double line = 20 * frame + 2 * frame + frame;
        EXPECT_NEAR(shownAt[2] - shownAt[1], delay + line, 3 * frame);
        EXPECT_NEAR(shownAt[3] - shownAt[2], delay + line, 3 * frame);
        EXPECT_NEAR(shownAt[4] - shownAt[3], delay + 0.25 + line, 5 * frame);  // the oldest bubble goes first
        EXPECT_NEAR(finishedAt - shownAt[4], delay + 0.5 + 3 * (0.25 + 1.0), 6 * frame);
        Object::DestroyImmediate(panel);
    }
}

TEST_F(ConversationSystemTest, AtMostThreeBubblesShowAndTheOldestLeavesUpward) {
    Build();
    std::vector<int> shown;
    chat->StartConversation(Lines({"one", "_two", "three", "_four"}), ConversationType::FirstConversation, {},
                            [&](bool, int idx) { shown.push_back(idx); });
    RunUntil([&] { return shown.size() == 4; });
    ASSERT_EQ(chat->ShownBubbles().size(), 3u);
    GameObject* first = chat->ShownBubbles().front().Get();
    const float firstY = first->GetComponent<RectTransform>()->anchoredPosition().y;
    RunUntil([&] { return shown.size() == 5; });
    // "one" has gone back to its pool; the others moved up so "two" stands where "one" stood.
    ASSERT_EQ(chat->ShownBubbles().size(), 3u);
    EXPECT_NE(chat->ShownBubbles().front().Get(), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NEAR(chat->ShownBubbles().front()->GetComponent<RectTransform>()->anchoredPosition().y, firstY,
                0.01f);
    // Entrant lines come from the left pool, the inspector's from the right one.
    EXPECT_NE(chat->ShownBubbles().back()->name().find("_L"), std::string::npos);  // "four"
    EXPECT_NE(chat->ShownBubbles()[1]->name().find("_R"), std::string::npos);      // "three"
}

TEST_F(ConversationSystemTest, SkippingReportsEveryLineLeftAndFinishesInterrupted) {
    Build();
    // During line 2 of 5.
    auto* five = Numbered(5);
    chat->StartConversation(five, ConversationType::FirstConversation, rec.Finished("a"), rec.Shown("a"));
    RunUntil([&] { return rec.Has("a.shown(false,1)"); });
    engine.RunFrames(75);  // into line 2's slide
    ASSERT_EQ(chat->MessageIdx(), 2);
    chat->SkipButtonClicked();
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"a.shown(false,-1)", "a.shown(false,0)", "a.shown(false,1)",
                                        "a.shown(true,-100)", "a.shown(true,2)", "a.shown(true,3)",
                                        "a.shown(true,4)", "a.finished(true)"}));
    EXPECT_FALSE(chat->IsStarted());
    EXPECT_TRUE(chat->ShownBubbles().empty());

    // During the initial delay: -1 and every line.
    rec.events.clear();
    chat->StartConversation(Lines({"x", "_y"}, ClockTypeOnConversation::NoPause, 2.0f),
                            ConversationType::Arrest, rec.Finished("b"), rec.Shown("b"));
    engine.RunFrames(10);
    chat->SkipButtonClicked();
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"b.shown(false,-1)", "b.shown(true,-100)", "b.shown(true,-1)",
                                        "b.shown(true,0)", "b.shown(true,1)", "b.finished(true)"}));
    chat->SkipButtonClicked();  // idle: nothing
    EXPECT_EQ(rec.events.size(), 6u);
}

TEST_F(ConversationSystemTest, ACutOffConversationHearsOfItOnlyOnceTheNewOneIsStored) {
    Build();
    chat->StartConversation(
        Numbered(3), ConversationType::FirstConversation,
        [&](bool interrupted) {
            rec.events.push_back("a.finished(" + Recorder::B(interrupted) + ")");
            // By now the newer request plays: starting yet another one cuts it off in turn,
            // so one bubble routine runs, not two.
            EXPECT_EQ(chat->CurrentConversationType(), ConversationType::ApprovedFirst);
            chat->StartConversation(Lines({"third"}), ConversationType::RejectedFirst, rec.Finished("c"),
                                    rec.Shown("c"));
        },
        rec.Shown("a"));
    engine.RunFrames(10);
    chat->StartConversation(Lines({"second"}), ConversationType::ApprovedFirst, rec.Finished("b"),
                            rec.Shown("b"));
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::RejectedFirst);
    RunUntil([&] { return rec.Has("c.finished(false)"); });
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"a.shown(false,-1)", "b.shown(false,-1)", "a.shown(true,-100)",
                                        "a.finished(true)", "c.shown(false,-1)", "b.shown(true,-100)",
                                        "b.finished(true)", "c.shown(false,0)", "c.finished(false)"}));
}

TEST_F(ConversationSystemTest, ARefusedRequestOrAMissingChatFinishesAtOnceAndChangesNothing) {
    Build();
    chat->StartConversation(Numbered(2), ConversationType::FirstConversation, rec.Finished("a"),
                            rec.Shown("a"), {},
                            /*canInterrupt=*/false);
    engine.RunFrames(10);
    const int before = chat->LastConversationIdx();
    chat->StartConversation(Numbered(1), ConversationType::ApprovedFirst, rec.Finished("b"), rec.Shown("b"));
    EXPECT_EQ(chat->LastConversationIdx(), before + 1);  // every request counts
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.shown(false,-1)", "b.finished(true)"}));
    EXPECT_EQ(chat->CurrentConversationType(), ConversationType::FirstConversation);
    EXPECT_TRUE(chat->IsStarted());
    // A general chat asked for while it plays is refused without touching the chat being shown.
    chat->StartConversation(ConversationType::RequestDocuments, rec.Finished("c"));
    EXPECT_TRUE(rec.Has("c.finished(true)"));
    RunUntil([&] { return rec.Has("a.finished(false)"); });

    // No general chat of that type: nothing plays, and the caller goes on.
    chat->StartConversation(ConversationType::TaskCompleted, rec.Finished("d"), rec.Shown("d"));
    EXPECT_EQ(rec.events.back(), "d.finished(true)");
    EXPECT_FALSE(chat->IsStarted());
}

TEST_F(ConversationSystemTest, StopEndsSilentlyAndRestartsTheClock) {
    Build();
    chat->StartConversation(Numbered(8), ConversationType::FirstConversation, rec.Finished("a"),
                            rec.Shown("a"));
    engine.RunFrames(10);
    const int starts = clock->starts;
    chat->StopConversation();
    EXPECT_EQ(clock->starts, starts + 1);
    EXPECT_FALSE(chat->IsStarted());
    EXPECT_FALSE(chat->SkipButtonShown());
    engine.RunFrames(600);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"a.shown(false,-1)"}));
}

TEST_F(ConversationSystemTest, TheTranscriptKeepsEveryLineAndTheMaskFollowsTheOutsideView) {
    Build();
    EXPECT_EQ(chat->TranscriptText(), "Conversation transcript");
    bool done = false;
    chat->StartConversation(Lines({"Papers.", "_Here."}), ConversationType::RequestDocuments,
                            [&](bool) { done = true; });
    RunUntil([&] { return done; });
    EXPECT_EQ(chat->TranscriptText(), "Conversation transcript\n<color=blue>Papers.</color>\nHere.");
    EXPECT_EQ(chat->_transcriptText->text, chat->TranscriptText());
    chat->ClearTranscript();
    EXPECT_EQ(chat->TranscriptText(), "");

    RectTransform* mask = chat->_rootPanelOutsideMask_rt.Get();
    const float canvas = chat->_rootCanvs_rt->rect().height;
    chat->ActiveOusideLocationMask(0.4f);
    EXPECT_NEAR(mask->rect().height, canvas * 0.6f - mask->anchoredPosition().y, 0.01f);
    chat->DeactiveOusideLocationMask();
    EXPECT_NEAR(mask->rect().height, 309.9f, 0.01f);
}

TEST_F(ConversationSystemTest, ChatSpeedStepsBetweenItsEndsAndLabelsItself) {
    Build();
    EXPECT_EQ(chat->_messageSpeedText->text, "1x");
    for (int i = 0; i < 4; ++i) chat->PlusMessageDelay();
    EXPECT_EQ(chat->_conversationSystemSetting->MessageDelayStatus, MessageDelayType::VeryFast);
    EXPECT_EQ(chat->_messageSpeedText->text, "4x");
    EXPECT_EQ(chat->_messageSpeedTextRTL->text, "4x");
    for (int i = 0; i < 6; ++i) chat->MinusMessageDelay();
    EXPECT_EQ(chat->_conversationSystemSetting->MessageDelayStatus, MessageDelayType::VerySlow);
    EXPECT_EQ(chat->_messageSpeedText->text, "0.25x");
    chat->PlusMessageDelay();
    chat->PlusMessageDelay();
    EXPECT_EQ(chat->_messageSpeedText->text, "1x");
}

TEST_F(ConversationSystemTest, BubbleHeightFollowsTheDeviceClassAndLongTextsWrap) {
    Build();
    EXPECT_FLOAT_EQ(chat->OneLineBubbleHeight(false, 20), 40);
    EXPECT_FLOAT_EQ(chat->OneLineBubbleHeight(true, 6), 55);
    EXPECT_FLOAT_EQ(chat->OneLineBubbleHeight(true, 9), 48);

    std::vector<Vector2> sizes;
    chat->StartConversation(
        Lines({"Short.", std::string(60, 'w'), std::string(200, 'w') + " end"}),
        ConversationType::FirstConversation, {}, [&](bool, int idx) {
            if (idx >= 0)
                sizes.push_back(chat->ShownBubbles().back()->GetComponent<RectTransform>()->sizeDelta());
        });
    RunUntil([&] { return sizes.size() == 3; });
    EXPECT_FLOAT_EQ(sizes[0].y, 40);  // one line
    EXPECT_LT(sizes[0].x, 300 + 62);
    EXPECT_FLOAT_EQ(sizes[1].x, 300 + 62);  // wider than one bubble line: two lines' height or more
    EXPECT_GT(sizes[1].y, 40);
    EXPECT_FLOAT_EQ(sizes[2].y, 80);  // much wider: twice the height
}

}  // namespace
}  // namespace vk::test
