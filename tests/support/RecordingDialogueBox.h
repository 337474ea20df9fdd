#pragma once
// A dialogue box that records what it was asked to show and lets a test press a button of the last one.
// Kept across scenes, so it is found before the game scene's own box.

#include <string>
#include <vector>

#include "contracts/IDialogueBox.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace vk::test {

class RecordingDialogueBox : public Component, public IDialogueBox {
public:
    struct Shown {
        std::string title, body;
        MainStoryName titleScope, bodyScope;
        std::vector<ButtonData> buttons;
    };

    using IDialogueBox::Show;
    void Show(const std::string& titleTextKey, const std::string& bodyTextKey,
              const std::vector<ButtonData>& buttonDataList, MainStoryName titleMainStoryName,
              MainStoryName bodyMainStoryName) override {
        shown.push_back({titleTextKey, bodyTextKey, titleMainStoryName, bodyMainStoryName, buttonDataList});
        open = true;
    }
    void Close() override { open = false; }
    void CloseAndTryRejectChatRequestPopup() override { open = false; }
    bool DialogueBoxIsActive() const override { return open; }

    // Presses button `index` of the last dialogue: it closes, then its action runs.
    void Press(std::size_t index) {
        if (shown.empty() || index >= shown.back().buttons.size()) return;
        ButtonData button = shown.back().buttons[index];
        if (button.PopupShouldBeClosed) open = false;
        if (button.PressedAction) button.PressedAction();
    }
    std::string LastBody() const { return shown.empty() ? std::string() : shown.back().body; }

    static RecordingDialogueBox* Make() {
        GameObject* go = GameObject::Create("RecordingDialogueBox");
        auto* box = go->AddComponent<RecordingDialogueBox>();
        KeepAcrossScenes(*go);
        return box;
    }

    std::vector<Shown> shown;
    bool open = false;
};

}  // namespace vk::test
