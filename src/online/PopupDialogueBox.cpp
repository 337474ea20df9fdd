/*
 * Fills and shows a message box whose buttons come from a list of captions and actions. SetLayout
 * must supply the box, buttons and labels first; ShowAlert, ShowAsk and ShowForceUpdateAlert then
 * build a list and pass it to Show, which resets the buttons and wires one for each entry. A press
 * reaches the caller's action through the button's onClick, and Close hides the box and raises the
 * closed event.
 */
#include "online/PopupDialogueBox.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"

namespace vk {

VK_TYPE(PopupDialogueBox, Component, _dialogueBoxObj, _buttonList, _titleRTLText, _bodyRTLText);
VK_METHODS(PopupDialogueBox, Close, DeactivePopUp, PlaySound);

namespace {
// A null label, or a component that is not a TextLabel, is skipped: the cast gives null for both.
void SetText(Component* label, const std::string& text) {
    if (auto* textLabel = dynamic_cast<TextLabel*>(label)) textLabel->SetLabelText(text);
}

// The caption label inside a button.
TextLabel* CaptionOf(Button& button) {
    for (Component* c : button.gameObject().GetComponentsInChildren<Component>())
        if (auto* label = dynamic_cast<TextLabel*>(c)) return label;
    return nullptr;
}
}  // namespace

// The copy shows nothing of the original's last dialogue; its signals start without handlers.
void PopupDialogueBox::SetLayout(GameObject* box, std::vector<Button*> buttons, Component* title,
                                 Component* body) {
    _dialogueBoxObj = box;
    _buttonList.clear();
    for (Button* b : buttons) _buttonList.emplace_back(b);
    _titleRTLText = title;
    _bodyRTLText = body;
}

Button* PopupDialogueBox::ButtonAt(std::size_t index) const {
    return index < _buttonList.size() ? _buttonList[index].Get() : nullptr;
}

bool PopupDialogueBox::IsShown() const {
    return _dialogueBoxObj && _dialogueBoxObj->activeSelf();
}

void PopupDialogueBox::Show(const std::string& titleTextKey, const std::string& bodyTextKey,
                            const std::vector<FWButtonData>* buttonDataList) {
    // Copied because the caller's list may be a temporary, as in ShowAlert. A null list becomes an
    // empty one and gives a box without buttons.
    _curButtonDataList = buttonDataList ? *buttonDataList : std::vector<FWButtonData>{};
    // Three entries for a layout of two buttons end here, before the box or its labels are
    // touched. Past this check, index i in the loop below stays within _buttonList.
    if (buttonDataList && buttonDataList->size() > _buttonList.size()) {
        Log::Error("Error: you do not have enough buttons in the dialogue box");
        return;
    }
    SetText(_titleRTLText.Get(), titleTextKey.empty() ? std::string() : titleTextKey);
    SetText(_bodyRTLText.Get(), bodyTextKey);
    // Removes what an earlier dialogue left, so its actions cannot run from this one. Buttons
    // beyond the new list stay hidden.
    for (const Ref<Button>& button : _buttonList) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        button->onClick.RemoveAllListeners();
    }
    if (GameObject* box = _dialogueBoxObj.Get()) box->SetActive(true);
    // Handlers of the shown event run here, before the buttons get their captions and listeners.
    OnDialogueBoxShown();
    Ref<PopupDialogueBox> self(this);
    for (std::size_t i = 0; i < _curButtonDataList.size(); ++i) {
        Button* button = _buttonList[i].Get();
        if (!button) continue;
        const FWButtonData& data = _curButtonDataList[i];
        button->gameObject().SetActive(true);
        if (TextLabel* caption = CaptionOf(*button)) caption->SetLabelText(data.TextKey);
        // An entry with the flag false, such as "Update Now", gets no closing listener, so a press
        // leaves the box open unless the action itself closes it.
        if (data.PopupShouldBeClosed)
            button->onClick.AddListener([self] {
                if (self) self->Close();
            });
        button->onClick.AddListener([self] {
            if (self) self->PlaySound();
        });
        if (data.PressedAction) button->onClick.AddListener(data.PressedAction);
    }
}

void PopupDialogueBox::ShowAlert(const std::string& titleTextKey, const std::string& bodyTextKey,
                                 std::function<void()> pressedCallback) {
    Show(titleTextKey, bodyTextKey, std::vector<FWButtonData>{{"Ok", std::move(pressedCallback), true}});
}

void PopupDialogueBox::ShowAsk(const std::string& titleText, const std::string& bodyText,
                               std::function<void()> yesPressedCallback,
                               std::function<void()> noPressedCallback) {
    // The order of entries is the order of buttons: "No" takes button 0 and "Yes" button 1, so the
    // layout needs at least two.
    Show(titleText, bodyText,
         std::vector<FWButtonData>{{"No", std::move(noPressedCallback), true},
                                   {"Yes", std::move(yesPressedCallback), true}});
}

void PopupDialogueBox::ShowForceUpdateAlert(const std::string& titleText, const std::string& bodyText,
                                            std::function<void()> pressedCallback) {
    Show(titleText, bodyText, std::vector<FWButtonData>{{"Update Now", std::move(pressedCallback), false}});
}

void PopupDialogueBox::Close() {
    if (GameObject* box = _dialogueBoxObj.Get()) box->SetActive(false);
    OnDialogueBoxClosed();
}

void PopupDialogueBox::OnDialogueBoxShown() {
    if (DialogueBoxShownEvent.Count() > 0) DialogueBoxShownEvent.Raise(this, EventArgs{});
}

void PopupDialogueBox::OnDialogueBoxClosed() {
    if (DialogueBoxClosedEvent.Count() > 0) DialogueBoxClosedEvent.Raise(this, EventArgs{});
}

}  // namespace vk
