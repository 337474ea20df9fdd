#pragma once
// The shared popup of the whole game: one box with a title, a body and a fixed row of buttons, kept for the
// run. Every alert, question and request dialog goes through it (see IDialogueBox for what callers pass).

#include <functional>
#include <string>
#include <vector>

#include "contracts/IDialogueBox.h"
#include "core/ButtonData.h"
#include "core/EventArgs.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Button;
class SoundObject;
class TextLabel;

class DialogueBox : public PersistentBaseSingleton<DialogueBox>, public IDialogueBox {
    VK_REFLECTABLE;

public:
    DialogueBox() = default;
    DialogueBox(const DialogueBox&) = default;

    using IDialogueBox::Show;
    void Show(const std::string& titleTextKey, const std::string& bodyTextKey,
              const std::vector<ButtonData>& buttonDataList,
              MainStoryName titleMainStoryName = MainStoryName::Casual,
              MainStoryName bodyMainStoryName = MainStoryName::Casual) override;
    void Close() override;
    void CloseAndTryRejectChatRequestPopup() override;
    bool DialogueBoxIsActive() const override { return _dialogueBoxIsActive; }

    void PlaySound();

    // The box as sender, empty arguments.
    RunTime<Signal<Object*, const EventArgs&>> DialogueBoxShownEvent;
    RunTime<Signal<Object*, const EventArgs&>> DialogueBoxClosedEvent;

    // The buttons of the most recent dialogue that was shown.
    const std::vector<ButtonData>& CurButtonDataList() const { return _curButtonDataList; }
    std::size_t ButtonCount() const { return _buttonList.size(); }
    Button* ButtonAt(std::size_t index) const;

protected:
    void Awake() override;
    virtual void OnDialogueBoxShown();
    virtual void OnDialogueBoxClosed();

private:
    std::string LookUp(MainStoryName scope, const std::string& key) const;
    std::string LookUpLabel(const ButtonData& data) const;
    void HideBox();
    // Every button has one listener of ours, which runs the button's current actions; a dialogue opened by an
    // action replaces them without its own close being run by the same click.
    void WireButtons();
    void Clicked(std::size_t index);

    Ref<GameObject> _dialogueBoxObj;
    std::vector<Ref<Button>> _buttonList;
    Ref<Component> _titleRTLText;
    Ref<Component> _bodyRTLText;
    Ref<Component> _titleText;  // optional plain labels
    Ref<Component> _bodyText;
    Ref<SoundObject> _uiSound;

    RunTime<bool> _dialogueBoxIsActive;
    RunTime<std::vector<ButtonData>> _curButtonDataList;
    std::vector<std::vector<std::function<void()>>> _buttonActions;
    RunTime<bool> _buttonsWired;
    // Counts the dialogues shown, so a refusal that opens the next dialogue is not closed behind its back.
    RunTime<unsigned> _showCount;
};

}  // namespace vk
