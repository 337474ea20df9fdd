// The interrogation room's chat on the room scene's own bubbles, headless under fixed steps: bubble sizes by
// line count, the three-bubble queue and its pools, the speaker of a key, the by-type order, blank lines,
// refused and cut-off requests, the mirrored layout, and right-to-left lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "core/SceneLoader.h"
#include "core/Variables.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "story/ConversationSystem3D.h"
#include "story/CustomVerticalLayoutGroup3D.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Absolute tolerance for derived positions, sizes and alpha. The queue test also uses it to tell a
// bubble at rest in a slot from one still sliding towards it.
constexpr float Eps = 1e-4f;

class Room2ChatTest : public ShellTest {
protected:
    void SetUp() override {
        SceneLoader::PrevSceneName = "";
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 0;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        engine.Scenes().LoadSceneAsync("Room2Scene");
        // The bound turns a load that never ends into a failure instead of a hang.
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 60 * 10));
        engine.RunFrames(2);
        chat = ConversationSystem3D::GetInstance();
        ASSERT_NE(chat, nullptr);
        // Root(), PoolLeft() and PoolRight() dereference these without a check, so they must be
        // proved set once here.
        ASSERT_TRUE(chat->_3DRootPanelTransform && chat->_3DMessagePoolTransformLeft &&
                    chat->_3DMessagePoolTransformRight && chat->_3DLayout);
    }

    // Builds a conversation in memory, one message per key in the given order. The asset store
    // takes ownership of the list, so callers only borrow the returned pointer.
    ConversationMessageList* Keys(std::vector<std::string> keys, float initialDelay = 0.1f) {
        auto list = std::make_unique<ConversationMessageList>();
        list->InitialDelay = initialDelay;
        for (const std::string& key : keys) {
            Message m;
            m.MessageKey = key;
            m.Delay = 0.3f;
            list->List.push_back(m);
        }
        // The counter keeps asset names apart when one test builds several lists: the first is
        // test/roomchat1, the next test/roomchat2.
        return &engine.Assets().Add(std::move(list), "test/roomchat" + std::to_string(++made));
    }
    // Tests compare this result by pointer with CurrentConversation(), so they rely on repeated
    // loads of one path giving the same object.
    ConversationMessageList* Room(const char* name) {
        return engine.Assets().Load<ConversationMessageList>(
            std::string("data/interrogation/conversations/") + name);
    }
    // Plays until the running conversation has ended, checking what is on show every frame.
    void PlayOut(const std::function<void()>& eachFrame = {}) {
        // Gives up after 3600 frames. The callback runs after each frame, including the one in
        // which the conversation ends, so it must cope with an empty queue. If nothing is running
        // it is not called at all, which is why callers set flags inside it and check them
        // afterwards.
        for (int frame = 0; frame < 60 * 60 && chat->IsStarted(); ++frame) {
            engine.RunFrames(1);
            if (eachFrame) eachFrame();
        }
        EXPECT_FALSE(chat->IsStarted());
    }

    Transform& Root() const { return *chat->_3DRootPanelTransform; }
    Transform& PoolLeft() const { return *chat->_3DMessagePoolTransformLeft; }
    Transform& PoolRight() const { return *chat->_3DMessagePoolTransformRight; }
    // Children 0, 1 and 2 of a bubble are the left cap, the centre and the right cap, and child 3
    // is the text. Neither the child nor its component is checked, so a bubble with another child
    // order breaks every helper that goes through here.
    static SpriteRenderer& Part(const GameObject& bubble, int i) {
        return *bubble.transform().GetChild(i)->gameObject().GetComponent<SpriteRenderer>();
    }
    static WorldTextRenderer& Text(const GameObject& bubble) {
        return *bubble.transform().GetChild(3)->gameObject().GetComponent<WorldTextRenderer>();
    }
    // Every bubble back in its pool, hidden, with nothing shown.
    void ExpectAllPooled() const {
        EXPECT_TRUE(chat->ShownBubbles().empty());
        EXPECT_EQ(Root().childCount(), 0);
        for (Transform* pool : {&PoolLeft(), &PoolRight()}) {
            EXPECT_EQ(pool->childCount(), 4);
            for (Transform* b : pool->children()) {
                EXPECT_FALSE(b->gameObject().activeSelf()) << b->gameObject().name();
                // Compares two booleans, so it catches a bubble put back in the wrong pool in
                // either direction: one named with _R on the left, or one without it on the right.
                EXPECT_EQ(b->gameObject().name().find("_R") != std::string::npos, pool == &PoolRight());
            }
        }
    }

    ConversationSystem3D* chat = nullptr;
    int made = 0;
};

TEST_F(Room2ChatTest, BubblesAreSizedByTheirTextsLineCount) {
    struct Case {
        const char* text;
        int lines;
        float height;
    };
    // All four texts go through the same bubble in this order. The last case repeats the first
    // after longer ones, so the bubble has to shrink again. Expected heights are 0.88 for one
    // line, 1.188 for two and 1.584 for three.
    const Case cases[] = {
        {"At home.", 1, 0.88f},
        {"I was at the press until late, then I walked home by the river.", 3, 0.88f * 1.8f},
        // After a wrapped text the bubble forgets that text's line spacing, which would make two lines
        // measure as three.
        {"Where were you on the night of the fire?", 2, 0.88f * 1.35f},
        {"At home.", 1, 0.88f},
    };
    GameObject& bubble = PoolLeft().GetChild(0)->gameObject();
    WorldTextRenderer& text = Text(bubble);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Measures the whole text to size the bubble, then leaves the text empty. The test has to
        // put the text back itself below before it can compare the layout with the sprites.
        chat->InitMessageBox(text, c.text, Part(bubble, 1), Message{});
        EXPECT_TRUE(bubble.activeSelf());
        EXPECT_EQ(text.text(), "");  // emptied for typing
        text.SetText(c.text);
        EXPECT_EQ(static_cast<int>(text.layout().Lines.size()), c.lines);
        // The layout is measured in pixels and the sprites in world units, hence the division.
        const float rendered = text.layout().Size.x / text.pixelsPerUnit();
        const float centre = Part(bubble, 1).size().x;
        // A single line gets a centre exactly as wide as its text and no extra line spacing. A
        // wrapped text gets the fixed centre width of 2.91 whatever its longest line measures, and
        // a positive spacing.
        if (c.lines == 1) {
            EXPECT_NEAR(centre, rendered, Eps);
            EXPECT_FLOAT_EQ(text.lineSpacing(), 0);
        } else {
            EXPECT_FLOAT_EQ(centre, 2.91f);
            EXPECT_GT(text.lineSpacing(), 0);
        }
        // A part may reach its height through sprite size or through local scale, so only the
        // product is compared. The three parts must agree, or the caps would stand out from the
        // centre.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Part(bubble, i).size().y * Part(bubble, i).transform().localScale().y, c.height, Eps);
        // The layout group stacks bubbles by this height, so it has to match what the sprites
        // really show.
        EXPECT_NEAR(CustomVerticalLayoutGroup3D::BubbleHeight(bubble.transform()), c.height, Eps);
        // From the anchor edge leftwards: right cap, centre, left cap, the text from the centre's left end.
        const float cap = Part(bubble, 2).size().x;
        // With a cap of 0.2 and a centre of 2.91, for example, the right cap sits at x -0.1, the
        // centre at -1.655 and the left cap at -3.21, while the text starts at -3.11. The parts
        // then touch without a gap or an overlap.
        EXPECT_NEAR(Part(bubble, 2).transform().localPosition().x, -cap / 2, Eps);
        EXPECT_NEAR(Part(bubble, 1).transform().localPosition().x, -(centre / 2 + cap), Eps);
        EXPECT_NEAR(Part(bubble, 0).transform().localPosition().x, -(cap / 2 + centre + cap), Eps);
        EXPECT_NEAR(text.transform().localPosition().x - text.size().x / 2, -centre - cap, Eps);
    }
    // A line's own colour tints the three sprites.
    Message tinted;
    tinted.HasCustomColor = true;
    tinted.CustomBackgroundColor = {0.8f, 0.2f, 0.2f, 1};
    chat->InitMessageBox(text, "At home.", Part(bubble, 1), tinted);
    // Green is enough to tell the tint from the white of an untinted sprite, as 0.2 is far from 1.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Part(bubble, i).color().g, 0.2f);
}

TEST_F(Room2ChatTest, FiveLinesShowAtMostThreeBubblesEachBackToItsPool) {
    const std::vector<std::string> keys = {"AccusedDoc/chat/inspector_where", "AccusedDoc/chat/where_entrant",
                                           "AccusedDoc/chat/inspector_who", "AccusedDoc/chat/who_entrant",
                                           "AccusedDoc/chat/inspector_threat"};
    std::vector<int> shown;
    std::vector<bool> finished;
    // The first callback reports the end of the conversation and whether it was cut off. The
    // second reports progress with an index: -1 before the first line, then the position of each
    // line, as the expected list at the end shows.
    chat->StartConversation(
        Keys(keys), ConversationType::FirstConversation, [&](bool cut) { finished.push_back(cut); },
        [&](bool cut, int idx) {
            EXPECT_FALSE(cut);
            shown.push_back(idx);
        });
    EXPECT_TRUE(chat->IsStarted());
    std::size_t most = 0;
    bool grewIn = false, slidUp = false, midSlide = false;
    std::string typed;
    PlayOut([&] {
        const auto& queue = chat->ShownBubbles();
        most = std::max(most, queue.size());
        // Checked every frame, so a bubble has to join or leave the queue and the root panel
        // together, never one a frame before the other.
        EXPECT_EQ(static_cast<std::size_t>(Root().childCount()), queue.size());
        // The queue is empty before the first line and after the last bubble has gone, and front()
        // and back() are undefined on an empty container.
        if (queue.empty()) return;
        const GameObject& newest = *queue.back();
        const float scale = newest.transform().localScale().x;
        // Strictly between 0 and 1 the bubble is in its scale animation, and its alpha must follow
        // the scale exactly. The flag proves that at least one such frame was seen, so the check
        // cannot pass unused.
        if (scale > 0 && scale < 1) {
            grewIn = true;
            EXPECT_NEAR(Part(newest, 0).alpha(), scale, Eps);
        }
        // The accused's lines stand left, the inspector's right, each from its own pool.
        const bool accused = newest.name().find("_R") == std::string::npos;
        EXPECT_FLOAT_EQ(newest.transform().localPosition().x, accused ? -1.23f : 7.29f);
        // One more letter per step at most (a step of 0.02 s is longer than a frame).
        const std::string& now = Text(newest).text();
        // Only a text that continues the previous frame's text is held to one more letter, as from
        // "At h" to "At ho". When a new bubble takes over, its text is shorter or starts
        // differently, and the comparison is skipped.
        if (now.size() >= typed.size() && now.compare(0, typed.size(), typed) == 0) {
            EXPECT_LE(now.size() - typed.size(), 1u) << now;
        }
        typed = now;
        // After the last line the bubbles go one by one: the next slides up to the top slot and stays.
        const GameObject& oldest = *queue.front();
        // The local position is the bubble's middle, so half the height is added to get its top
        // edge. A one-line bubble of 0.88 whose top is at 4.6 has its middle at 4.16.
        const float top = oldest.transform().localPosition().y +
                          CustomVerticalLayoutGroup3D::BubbleHeight(oldest.transform()) / 2;
        // Six reports, -1 and 0 to 4, mean that the last line has been shown, and fewer than three
        // bubbles mean that the removal has begun. Only then is the oldest bubble expected to
        // slide. A top edge less than 2 below the slot counts as on its way.
        if (shown.size() == 6 && queue.size() < 3) {
            if (std::fabs(top - 4.6f) < Eps)
                slidUp = true;
            else
                midSlide = midSlide || (top < 4.6f && top > 4.6f - 2);
        }
    });
    // Equality proves both that the queue fills to three and that the five lines never push it
    // beyond that.
    EXPECT_EQ(most, 3u);
    EXPECT_TRUE(grewIn);
    EXPECT_TRUE(slidUp);
    EXPECT_TRUE(midSlide);
    // The start report -1 comes first, then each line once and in order.
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(finished, std::vector<bool>{false});
    ExpectAllPooled();
}

TEST_F(Room2ChatTest, TheLastPartOfAKeyNamesTheSpeaker) {
    struct Case {
        const char* key;
        int owner;
    };
    // Result 1 is the accused and 0 the inspector. Only the part after the last slash counts, in
    // any letter case: "x/Chat_ENTRANT_2" gives 1, but "entrant/chat/inspector_where" gives 0
    // because the word is in the first part. A key without a slash is taken whole, and an empty
    // key falls to the inspector.
    const Case cases[] = {
        {"AccusedDoc/chat/where_entrant", 1},
        {"AccusedDoc/chat/inspector_where", 0},
        {"x/Chat_ENTRANT_2", 1},
        {"entrant/chat/inspector_where", 0},
        {"entrant_alone", 1},
        {"AccusedDoc/chat/where_accused", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ConversationSystem3D::GetMessageOwner(c.key), c.owner) << c.key;
    // The room's own conversations: the inspector asks, the accused answers.
    for (const char* name : {"Where", "Who", "Threat", "Secret", "Photo", "Ticket", "Final"}) {
        ConversationMessageList* list = Room(name);
        ASSERT_NE(list, nullptr) << name;
        ASSERT_EQ(list->List.size(), 2u) << name;
        EXPECT_EQ(ConversationSystem3D::GetMessageOwner(list->List[0].MessageKey), 0) << name;
        EXPECT_EQ(ConversationSystem3D::GetMessageOwner(list->List[1].MessageKey), 1) << name;
        // An answer without text would be skipped as a blank line, so each key has to resolve to
        // something.
        EXPECT_FALSE(chat->GetTextByKey(list->List[1].MessageKey, {}).empty()) << name;
    }
}

TEST_F(Room2ChatTest, ByTypePlaysTheAuthoredOrderThenShuffledPasses) {
    const std::vector<ConversationMessageList*> authored = {Room("Where"), Room("Who"), Room("Threat")};
    // Seeds the generator, installs a fresh list and starts the type six times, which makes two
    // passes over three conversations. Replacing the whole list also resets its progress, so a
    // second call begins with the authored order again.
    auto twoPasses = [&](std::uint64_t seed) {
        Random::InitState(seed);
        ConversationList list;
        list.ConversationType = ConversationType::FirstConversation;
        for (auto* c : authored) list.ConversationMessageList.emplace_back(c);
        chat->_conversationList = {list};
        std::vector<ConversationMessageList*> played;
        for (int i = 0; i < 6; ++i) {
            chat->StartConversation(ConversationType::FirstConversation);
            // Read without running a frame, so the choice must be made inside StartConversation
            // itself. Each further start then cuts off the one before it.
            played.push_back(chat->CurrentConversation());
        }
        chat->StopConversation();
        return played;
    };
    const std::vector<ConversationMessageList*> played = twoPasses(7);
    EXPECT_EQ(std::vector(played.begin(), played.begin() + 3), authored);
    std::vector<ConversationMessageList*> second(played.begin() + 3, played.end());
    // Each conversation must come exactly once in the second pass too. Passing only the begin of
    // `authored` is sound because both ranges hold three entries.
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), authored.begin()));
    EXPECT_EQ(twoPasses(7), played);  // a seeded run repeats its order
    // Some seed shuffles the second pass away from the authored order.
    bool reordered = false;
    // One seed proves little, since a fair shuffle of three leaves the order unchanged one time in
    // six. Several seeds are tried until one differs.
    for (std::uint64_t seed = 1; seed < 20 && !reordered; ++seed) {
        const auto p = twoPasses(seed);
        reordered = std::vector(p.begin() + 3, p.end()) != authored;
    }
    EXPECT_TRUE(reordered);

    // A type without a list, or with an empty one, plays nothing.
    chat->_conversationList = {ConversationList{ConversationType::ApprovedFirst, {}, 0}};
    for (ConversationType type : {ConversationType::ApprovedFirst, ConversationType::RequestDocuments}) {
        bool called = false;
        chat->StartConversation(type, [&](bool) { called = true; });
        EXPECT_FALSE(chat->IsStarted());
        EXPECT_FALSE(called);
    }
}

TEST_F(Room2ChatTest, ABlankLineIsSkippedWithoutAReport) {
    auto* texts = LocalizationSystem::GetInstance();
    ASSERT_NE(texts, nullptr);
    auto story = std::find_if(texts->_mainStoryDataList.begin(), texts->_mainStoryDataList.end(),
                              [](const auto& s) { return s.MainStoryName == MainStoryName::Casual; });
    ASSERT_NE(story, texts->_mainStoryDataList.end());
    // Spaces and a tab only: the text exists and is not empty, yet it has to count as blank.
    story->Dictionary.Add("test/blank", " \t ");
    std::vector<int> shown;
    std::size_t most = 0;
    chat->StartConversation(
        Keys({"AccusedDoc/chat/inspector_where", "test/blank", "AccusedDoc/chat/where_entrant"}),
        ConversationType::FirstConversation, {}, [&](bool, int idx) { shown.push_back(idx); });
    PlayOut([&] { most = std::max(most, chat->ShownBubbles().size()); });
    // Index 1 is missing rather than closed up: the reported index is the line's position in the
    // list, not a count of the lines shown.
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, 2}));
    EXPECT_EQ(most, 2u);
    ExpectAllPooled();
}

TEST_F(Room2ChatTest, RefusedCutOffAndStoppedRequests) {
    std::vector<std::string> log;
    auto finished = [&](const char* who) {
        return [&log, who](bool cut) { log.push_back(std::string(who) + (cut ? " cut" : " end")); };
    };
    // Logs only cut-off reports, so the ordinary progress of a conversation leaves no entry and
    // the expected logs stay short.
    auto shown = [&](const char* who) {
        return [&log, who](bool cut, int idx) {
            if (cut) log.push_back(std::string(who) + " shown " + std::to_string(idx));
        };
    };
    // A conversation that may not be interrupted drops a newer request without a trace.
    chat->StartConversation(Room("Where"), ConversationType::FirstConversation, finished("A"), shown("A"), {},
                            false);
    engine.RunGameSeconds(0.5);
    chat->StartConversation(Room("Who"), ConversationType::FirstConversation, finished("B"), shown("B"));
    EXPECT_EQ(chat->CurrentConversation(), Room("Where"));
    EXPECT_FALSE(chat->CanInterrupt());
    PlayOut();
    // B appears neither as cut nor as ended: a refused request gets no callback at all.
    EXPECT_EQ(log, (std::vector<std::string>{"A end"}));

    // A cut-off conversation hears (true, -100), then true; one started from that callback is cut off in
    // turn, and only the newest request plays.
    log.clear();
    chat->StartConversation(
        Room("Where"), ConversationType::FirstConversation,
        [&](bool cut) {
            log.push_back(cut ? "A cut" : "A end");
            chat->StartConversation(Room("Threat"), ConversationType::FirstConversation, finished("C"),
                                    shown("C"));
        },
        shown("A"));
    engine.RunGameSeconds(1.5);
    EXPECT_FALSE(chat->ShownBubbles().empty());
    // Starting B first reports A's cut. A's callback then starts C while this call is still under
    // way, and B cuts C off in turn before it plays. The log therefore shows the two reports of A,
    // the two of C, and B's end last.
    chat->StartConversation(Room("Who"), ConversationType::FirstConversation, finished("B"), shown("B"));
    EXPECT_EQ(chat->CurrentConversation(), Room("Who"));
    std::size_t most = 0;
    PlayOut([&] { most = std::max(most, chat->ShownBubbles().size()); });
    // The conversation has two lines, so a third bubble would be one left over from A or C.
    EXPECT_LE(most, 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"A shown -100", "A cut", "C shown -100", "C cut", "B end"}));
    ExpectAllPooled();

    // Stopped: nothing is reported, the bubbles go back, and the next request plays alone.
    log.clear();
    chat->StartConversation(Room("Where"), ConversationType::FirstConversation, finished("A"), shown("A"), {},
                            false);
    engine.RunGameSeconds(1.5);
    // Works even though this conversation refuses interruption, and takes effect within the call:
    // the bubbles are checked in their pools with no frame run in between.
    chat->StopConversation();
    EXPECT_FALSE(chat->IsStarted());
    EXPECT_TRUE(chat->CanInterrupt());
    ExpectAllPooled();
    // Cleared and finished: idle at once; the routine left running never reports, and gives way to the next.
    chat->StartConversation(Room("Who"), ConversationType::FirstConversation, finished("B"), shown("B"));
    engine.RunGameSeconds(1.5);
    chat->ClearAndFinishConversation();
    EXPECT_FALSE(chat->IsStarted());
    EXPECT_TRUE(chat->ShownBubbles().empty());
    chat->StartConversation(Room("Threat"), ConversationType::FirstConversation, finished("C"), shown("C"));
    most = 0;
    PlayOut([&] { most = std::max(most, chat->ShownBubbles().size()); });
    EXPECT_LE(most, 2u);
    // B has no entry, neither at the clearing nor later when C replaces its routine.
    EXPECT_EQ(log, (std::vector<std::string>{"C end"}));
    ExpectAllPooled();
}

TEST_F(Room2ChatTest, ChangePositionMirrorsTheAccusedsBubbles) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    chat->ChangePosition(&camera->transform());
    EXPECT_EQ(Root().parent(), &camera->transform());
    EXPECT_FLOAT_EQ(Root().localPosition().z, -4.5f);
    // Besides moving the panel under the camera, the call switches the layout to its second
    // offset, which the top slot is measured from below.
    EXPECT_FLOAT_EQ(chat->_3DLayout->_verticalOffset, chat->_3DLayout->_verticalOffset2);
    for (Transform* b : PoolLeft().children()) {
        EXPECT_FALSE(b->gameObject().activeSelf());
        // Only the two caps have a side, so they are flipped while the centre is left as it is.
        // The inspector's pool keeps its original caps.
        EXPECT_TRUE(Part(b->gameObject(), 0).flipX() && Part(b->gameObject(), 2).flipX());
        EXPECT_FALSE(Part(b->gameObject(), 1).flipX());
    }
    for (Transform* b : PoolRight().children()) EXPECT_FALSE(Part(b->gameObject(), 2).flipX());

    // Entry 0 is the inspector and entry 1 the accused. Without these flags the loop would also
    // pass if one side never showed a bubble.
    bool checked[2] = {false, false};
    bool topChecked = false;
    chat->StartConversation(Room("Where"), ConversationType::FirstConversation);
    PlayOut([&] {
        for (const Ref<GameObject>& shown : chat->ShownBubbles()) {
            const GameObject& b = *shown;
            const bool accused = b.name().find("_R") == std::string::npos;
            // Turns the expected offsets around for the accused. With a cap of 0.2 and a centre of
            // 1, the centre lies at x 0.7 for the accused and at -0.7 for the inspector.
            const float s = accused ? -1.f : 1.f;  // the accused's bubbles run rightwards now
            const float cap = Part(b, 2).size().x, centre = Part(b, 1).size().x;
            EXPECT_FLOAT_EQ(b.transform().localPosition().x, accused ? -7.29f : 7.29f);
            EXPECT_NEAR(Part(b, 2).transform().localPosition().x, -s * cap / 2, Eps);
            EXPECT_NEAR(Part(b, 1).transform().localPosition().x, -s * (centre / 2 + cap), Eps);
            EXPECT_NEAR(Part(b, 0).transform().localPosition().x, -s * (cap / 2 + centre + cap), Eps);
            // The first bubble stands at the top slot of the new offset.
            if (!topChecked && chat->ShownBubbles().size() == 1) {
                // Checked only when a lone bubble is first seen. A lone bubble also occurs at the
                // end, when it may still be sliding up to the slot.
                const float top = b.transform().localPosition().y +
                                  CustomVerticalLayoutGroup3D::BubbleHeight(b.transform()) / 2;
                EXPECT_NEAR(top, -chat->_3DLayout->_verticalOffset2, Eps);
                topChecked = true;
            }
            checked[accused ? 1 : 0] = true;
        }
    });
    EXPECT_TRUE(checked[0] && checked[1] && topChecked);
}

TEST_F(Room2ChatTest, ArabicLinesRunRightToLeftInTheirBubbles) {
    auto* texts = LocalizationSystem::GetInstance();
    ASSERT_NE(texts, nullptr);
    // Set before the start, so the lines are looked up and laid out in Arabic from the first one.
    texts->SetCurrentLanguage(LanguageType::Arabic);
    bool checked = false;
    chat->StartConversation(Room("Where"), ConversationType::FirstConversation);
    PlayOut([&] {
        if (chat->ShownBubbles().empty()) return;
        const GameObject& b = *chat->ShownBubbles().back();
        const WorldTextRenderer& text = Text(b);
        // A bubble is shown before its first letter is typed, and an empty text has no direction
        // to check.
        if (text.text().empty()) return;
        EXPECT_TRUE(text.layout().RightToLeft);
        EXPECT_EQ(text.horizontalAlignment(), HorizontalAlignment::Right);
        // The text's box ends where the centre ends.
        const SpriteRenderer& centre = Part(b, 1);
        // Here the right ends must meet, where a left-to-right line is anchored at the centre's
        // left end.
        EXPECT_NEAR(text.transform().localPosition().x + text.size().x / 2,
                    centre.transform().localPosition().x + centre.size().x / 2, Eps);
        checked = true;
    });
    EXPECT_TRUE(checked);
    texts->SetCurrentLanguage(LanguageType::English);
}

}  // namespace
}  // namespace vk::test
