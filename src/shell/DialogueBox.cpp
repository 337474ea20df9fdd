#include "shell/DialogueBox.h"

#include "core/LocalizationSystem.h"
#include "core/SoundObject.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "shell/UiHelpers.h"
#include "story/ConversationSystem.h"

namespace vk {

VK_TYPE(DialogueBox, Component, _dialogueBoxObj, _buttonList, _titleRTLText, _bodyRTLText, _titleText,
        _bodyText, _uiSound);
VK_METHODS(DialogueBox, Close, PlaySound);

void DialogueBox::Awake() {
    PersistentBaseSingleton<DialogueBox>::Awake();
    if (!IsDuplicate()) WireButtons();
}

void DialogueBox::WireButtons() {
    if (_buttonsWired) return;
    _buttonsWired = true;
    _buttonActions.assign(_buttonList.size(), {});
    for (std::size_t i = 0; i < _buttonList.size(); ++i)
        if (Button* button = _buttonList[i].Get()) button->onClick.AddListener([this, i] { Clicked(i); });
}

void DialogueBox::Clicked(std::size_t index) {
    if (index >= _buttonActions.size()) return;
    // The actions of this click, whatever the actions change for the next one.
    const std::vector<std::function<void()>> actions = _buttonActions[index];
    for (const auto& action : actions)
        if (action) action();
}

Button* DialogueBox::ButtonAt(std::size_t index) const {
    return index < _buttonList.size() ? _buttonList[index].Get() : nullptr;
}

std::string DialogueBox::LookUp(MainStoryName scope, const std::string& key) const {
    if (scope == MainStoryName::DirectText) return key;
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    if (!texts) {
        Log::Error("[DialogueBox] no localization system to read '{}'", key);
        return {};
    }
    return texts->GetTextByKey(scope, key);
}

std::string DialogueBox::LookUpLabel(const ButtonData& data) const {
    return LookUp(data.MainStoryName, data.TextKey);  // a label written as it stands is shown so too
}

void DialogueBox::Show(const std::string& titleTextKey, const std::string& bodyTextKey,
                       const std::vector<ButtonData>& buttonDataList, MainStoryName titleMainStoryName,
                       MainStoryName bodyMainStoryName) {
    if (buttonDataList.size() > _buttonList.size()) {
        // The dialogue on screen stays, and so does the record of its buttons.
        Log::Error("Error: you do not have enough buttons in the dialogue box");
        return;
    }
    // Copied first: a caller may pass the list of the dialogue being replaced.
    std::vector<ButtonData> buttons = buttonDataList;
    _curButtonDataList = buttons;
    ++_showCount;

    const std::string title = titleTextKey.empty() ? std::string() : LookUp(titleMainStoryName, titleTextKey);
    shell::SetLabel(_titleRTLText.Get(), title);
    shell::SetLabel(_titleText.Get(), title);
    const std::string body = LookUp(bodyMainStoryName, bodyTextKey);
    shell::SetLabel(_bodyRTLText.Get(), body);
    shell::SetLabel(_bodyText.Get(), body);

    WireButtons();
    for (std::size_t i = 0; i < _buttonList.size(); ++i) {
        _buttonActions[i].clear();
        if (Button* button = _buttonList[i].Get()) button->gameObject().SetActive(false);
    }

    if (GameObject* box = _dialogueBoxObj.Get()) box->SetActive(true);
    OnDialogueBoxShown();

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = _buttonList[i].Get();
        if (!button) {
            Log::Error("[DialogueBox] button {} of the box is missing", i);
            continue;
        }
        const ButtonData& data = buttons[i];
        button->gameObject().SetActive(true);
        // Labels are always looked up: a label has no direct-text form.
        if (auto* label = button->GetComponentInChildren<TextLabel>(true))
            label->SetLabelText(LookUpLabel(data));
        // Close first and the caller's action last, so the action may open the next dialogue in this box.
        std::vector<std::function<void()>>& actions = _buttonActions[i];
        if (data.PopupShouldBeClosed) actions.push_back([this] { Close(); });
        actions.push_back([this] { PlaySound(); });
        if (data.PressedAction) actions.push_back(data.PressedAction);
    }
}

void DialogueBox::HideBox() {
    if (GameObject* box = _dialogueBoxObj.Get()) box->SetActive(false);
}

void DialogueBox::Close() {
    HideBox();
    OnDialogueBoxClosed();
}

void DialogueBox::PlaySound() {
    if (SoundObject* sound = _uiSound.Get()) sound->Play();
}

void DialogueBox::CloseAndTryRejectChatRequestPopup() {
    Log::Info("CloseAndTryRejectChatRequestPopup");
    const unsigned shownBefore = _showCount;
    if (_curButtonDataList.size() >= 2) {
        Log::Info("RequestPopup Closed and Rejected");
        Clicked(1);
    } else {
        // Nothing to refuse with: the chat engine is told the request was decided, so no chat waits for it.
        if (ConversationSystem* chat = ConversationSystem::GetInstance()) {
            chat->ThereIsRunningRequestPopup = false;
            chat->PlayerMadeDecisionOnRequestPopup = true;
        }
        Log::Error(
            "can not rejected RequestPopup because _curButtonDataList is: {} or _curButtonDataList.Count is: "
            "{}",
            _curButtonDataList.empty() ? "null" : "[...]", _curButtonDataList.size());
    }
    // A refusal that opened the next dialogue keeps it on screen.
    if (_showCount != shownBefore) return;
    HideBox();
    OnDialogueBoxClosed();
}

void DialogueBox::OnDialogueBoxShown() {
    _dialogueBoxIsActive = true;
    DialogueBoxShownEvent.Raise(this, EventArgs::Empty);
}

void DialogueBox::OnDialogueBoxClosed() {
    _dialogueBoxIsActive = false;
    DialogueBoxClosedEvent.Raise(this, EventArgs::Empty);
}

}  // namespace vk
