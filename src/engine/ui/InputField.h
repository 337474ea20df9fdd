#pragma once
// A one-line text box. Selecting it (a press on it) starts editing; typed text goes in at the caret
// (replacing a selection), Backspace and Delete remove, the arrows, Home and End move the caret (Shift
// extends the selection), Enter or deselecting ends the edit, Escape ends it restoring the text it began
// with. The text is kept in logical order (right-to-left text included); the label's layout shows it. Caret
// and selection are code point indices.

#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIText.h"

namespace vk {

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    InputField() = default;
    InputField(const InputField&) = default;

    Ref<UIText> textComponent;  // shows the text
    Ref<Graphic> placeholder;   // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 for no limit
    bool readOnly = false;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Trimmed to the limit and filtered by the content type; listeners hear a real change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const { return _caret; }
    void SetCaretPosition(int p);
    int selectionAnchorPosition() const { return _anchor; }
    int selectionFocusPosition() const { return _caret; }
    void SelectAll();
    bool HasSelection() const { return _anchor != _caret; }

    // Puts typed text in at the caret, as if typed (for the event pass and tests).
    void Append(const std::string& typed);

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::u32string text, bool notify);
    bool Accepts(char32_t c, int at) const;
    void DeleteSelection();
    void Backspace();
    void ForwardDelete();
    void MoveCaret(int to, bool extend);
    void EndEdit(bool restore);
    void UpdateLabel();

    std::string _text;
    std::u32string _chars;
    std::string _textAtStart;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
};

}  // namespace vk
