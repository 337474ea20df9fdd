#pragma once
// The booth's chat panel as the game builds it (prefabs/story/ChatPanel from resources/) in a headless
// engine, with stand-ins for the day clock and the dialogue box that count what the chat engine asks of them,
// a recorder of every callback in the order it arrives, and conversations written out in code.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "contracts/IClock.h"
#include "contracts/IDialogueBox.h"
#include "core/PersistentData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "story/ConversationSystem.h"
#include "support/EngineFixture.h"

namespace vk::test {

// Answer options written out, appended to a conversation's options in order.
inline void AddWrittenOptions(ConversationMessageList& conversation,
                              std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        OptionMessage o;
        o.Message.UseMessageTextDirectly = true;
        o.Message.DirectMessageText = text;
        conversation.OptionMessageList.push_back(o);
    }
}

class FakeClock : public Component, public IClock {
public:
    int starts = 0, pauses = 0, stops = 0;
    void Initialize(float, int) override {}
    void StartClock() override { ++starts; }
    void StopClock() override { ++stops; }
    void PauseClock() override { ++pauses; }
    void BeginClock() override {}
    void Activate() override {}
    void Deactivate() override {}
    void TimeFinished() override {}
    void PlayFinishSound() override {}
    bool IsTimeFinished() const override { return false; }
    bool IsActive() const override { return true; }
    float CurTime() const override { return 0; }
};

// Shows nothing; keeps what it was asked to show, and clicks a button when the test says so.
class FakeDialogueBox : public Component, public IDialogueBox {
public:
    struct Shown {
        std::string title, body;
        std::vector<ButtonData> buttons;
    };
    std::vector<Shown> shown;
    bool active = false;

    void Show(const std::string& title, const std::string& body, const std::vector<ButtonData>& buttons,
              MainStoryName, MainStoryName) override {
        shown.push_back({title, body, buttons});
        active = true;
    }
    void Close() override { active = false; }
    void CloseAndTryRejectChatRequestPopup() override {
        if (active && shown.back().buttons.size() >= 2) Click(1);
        active = false;
    }
    bool DialogueBoxIsActive() const override { return active; }
    // Buttons: 0 accepts a request, 1 refuses it.
    void Click(std::size_t button) {
        ASSERT_TRUE(active);
        ButtonData data = shown.back().buttons.at(button);
        if (data.PopupShouldBeClosed) active = false;
        if (data.PressedAction) data.PressedAction();
    }
};

class ChatTest : public EngineTest {
protected:
    ChatTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        GameObject* booth = GameObject::Create("BoothStandIns");
        clock = booth->AddComponent<FakeClock>();
        box = booth->AddComponent<FakeDialogueBox>();
    }

    void Build(MainStoryName story = MainStoryName::Ristova, bool casual = false) {
        holder->FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                            : FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
        Prefab* prefab = engine.Assets().Load<Prefab>("prefabs/story/ChatPanel");
        ASSERT_NE(prefab, nullptr);
        panel = prefab->Instantiate();
        chat = panel->GetComponent<ConversationSystem>();
        ASSERT_NE(chat, nullptr);
    }

    // A conversation of written-out lines; a line that begins with "_" is the entrant's, any other the
    // inspector's, the mark left out.
    ConversationMessageList* Lines(
        std::vector<std::string> lines,
        ClockTypeOnConversation clockType = ClockTypeOnConversation::PauseIfConversationLong,
        float initialDelay = 0) {
        auto list = std::make_unique<ConversationMessageList>();
        list->ClockType = clockType;
        list->InitialDelay = initialDelay;
        for (const std::string& text : lines) {
            Message m;
            m.UseMessageTextDirectly = true;
            const bool entrant = !text.empty() && text.front() == '_';
            m.DirectOwner = entrant ? 1 : 0;
            m.DirectMessageText = entrant ? text.substr(1) : text;
            list->List.push_back(m);
        }
        return &engine.Assets().Add(std::move(list), "test/conversation" + std::to_string(++made));
    }
    ConversationMessageList* Numbered(
        int count, ClockTypeOnConversation clockType = ClockTypeOnConversation::PauseIfConversationLong) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) lines.push_back((i % 2 ? "_Line " : "Line ") + std::to_string(i));
        return Lines(lines, clockType);
    }

    // Every callback of a request, as text, in arrival order, shared by all requests of a test.
    struct Recorder {
        std::vector<std::string> events;
        ConversationFinishedAction Finished(std::string name) {
            return [this, name](bool interrupted) {
                events.push_back(name + ".finished(" + B(interrupted) + ")");
            };
        }
        MessageShowedAction Shown(std::string name) {
            return [this, name](bool interrupted, int idx) {
                events.push_back(name + ".shown(" + B(interrupted) + "," + std::to_string(idx) + ")");
            };
        }
        static std::string B(bool b) { return b ? "true" : "false"; }
        bool Has(const std::string& e) const {
            return std::find(events.begin(), events.end(), e) != events.end();
        }
        int Count(const std::string& e) const {
            return static_cast<int>(std::count(events.begin(), events.end(), e));
        }
    };

    // Runs until the predicate holds; fails the test when it never does within the bound.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 60) {
        ASSERT_TRUE(engine.RunUntil(done, maxFrames));
    }
    double Now() const { return Time::GameTime(); }

    PersistentData* holder = nullptr;
    FakeClock* clock = nullptr;
    FakeDialogueBox* box = nullptr;
    GameObject* panel = nullptr;
    ConversationSystem* chat = nullptr;
    Recorder rec;
    int made = 0;
};

}  // namespace vk::test
