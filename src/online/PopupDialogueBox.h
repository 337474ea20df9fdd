#pragma once
// The web client's own small message box: a title, a body and up to as many buttons as its layout has, with
// the texts shown as they are given (no localization). Nothing in the game opens it; the web client's
// dialogs go through the shared DialogueBox.

#include <functional>
#include <string>
#include <vector>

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

struct FWButtonData {
    std::string TextKey;                  // the caption, shown unchanged
    std::function<void()> PressedAction;  // may be empty
    bool PopupShouldBeClosed = true;
};

class PopupDialogueBox : public PersistentBaseSingleton<PopupDialogueBox> {
    VK_REFLECTABLE;

public:
    void Show(const std::string& titleTextKey, const std::string& bodyTextKey,
              const std::vector<FWButtonData>* buttonDataList);
    void Show(const std::string& titleTextKey, const std::string& bodyTextKey,
              const std::vector<FWButtonData>& buttonDataList) {
        Show(titleTextKey, bodyTextKey, &buttonDataList);
    }
    void ShowAlert(const std::string& titleTextKey, const std::string& bodyTextKey,
                   std::function<void()> pressedCallback);
    void ShowAsk(const std::string& titleText, const std::string& bodyText,
                 std::function<void()> yesPressedCallback, std::function<void()> noPressedCallback);
    void ShowForceUpdateAlert(const std::string& titleText, const std::string& bodyText,
                              std::function<void()> pressedCallback);
    void Close();
    void DeactivePopUp() { Close(); }
    void PlaySound() {}

    Signal<Object*, const EventArgs&> DialogueBoxShownEvent;
    Signal<Object*, const EventArgs&> DialogueBoxClosedEvent;

    const std::vector<FWButtonData>& CurButtonDataList() const { return _curButtonDataList; }
    std::size_t ButtonCount() const { return _buttonList.size(); }
    Button* ButtonAt(std::size_t index) const;
    bool IsShown() const;

    // What the scene sets: the box object, its buttons and its two labels.
    void SetLayout(GameObject* box, std::vector<Button*> buttons, Component* title, Component* body);

protected:
    virtual void OnDialogueBoxShown();
    virtual void OnDialogueBoxClosed();

private:
    Ref<GameObject> _dialogueBoxObj;
    std::vector<Ref<Button>> _buttonList;
    Ref<Component> _titleRTLText;
    Ref<Component> _bodyRTLText;
    RunTime<std::vector<FWButtonData>> _curButtonDataList;
};

}  // namespace vk
