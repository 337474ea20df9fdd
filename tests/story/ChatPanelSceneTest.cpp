// The chat panel inside the booth section as the game scene builds it: an entrant's papers request plays as
// bubbles, and the player skips a long conversation and picks an answer option with the pointer.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "story/ConversationSystem.h"
#include "support/ChatFixture.h"

namespace vk::test {
namespace {

class ChatPanelSceneTest : public ChatTest {
protected:
    void BuildBooth() {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
        Prefab* section = engine.Assets().Load<Prefab>("prefabs/sections/MainSection");
        ASSERT_NE(section, nullptr);
        booth = section->Instantiate();
        chat = ConversationSystem::GetInstance();
        ASSERT_NE(chat, nullptr);
        engine.RunFrames(2);
    }
    void ClickOn(const GameObject& target) {
        Canvas::ForceUpdateCanvases();
        script.ClickAt(Time::FrameCount() + 1, target.GetComponent<RectTransform>()->worldRect().center());
        engine.RunFrames(3);
    }
    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* booth = nullptr;
};

TEST_F(ChatPanelSceneTest, ThePlayerSkipsALongConversationAndPicksAnAnswerWithThePointer) {
    BuildBooth();
    bool asked = false;
    chat->StartConversation(ConversationType::RequestDocuments,
                            [&](bool interrupted) { asked = !interrupted; });
    RunUntil([&] { return asked; });

    chat->StartConversation(Numbered(9), ConversationType::FirstConversation, rec.Finished("long"));
    engine.RunFrames(40);  // the skip button has slid into the panel
    ClickOn(chat->_skipButtonRT->gameObject());
    EXPECT_TRUE(rec.Has("long.finished(true)"));
    EXPECT_FALSE(chat->IsStarted());

    auto* question = Lines({"Pay the fee?"});
    AddWrittenOptions(*question, {"Yes", "No"});
    int chosen = -1;
    chat->StartConversation(question, ConversationType::ApprovedAfterSuggestion, {}, {},
                            [&](int i) { chosen = i; });
    RunUntil([&] { return chat->ShownBubbles().size() == 3; });
    engine.RunFrames(40);  // the last option has slid in and been typed
    GameObject* no = chat->ShownBubbles()[2].Get();
    ClickOn(no->GetComponentInChildren<UIText>()->gameObject());
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace vk::test
