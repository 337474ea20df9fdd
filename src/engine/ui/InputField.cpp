/*
 * Edits a line of text held twice: as code points for caret arithmetic and as UTF-8 for readers,
 * label and listeners. Typing, deleting and SetText all end in Set, which filters, trims,
 * re-encodes, clamps the caret and notifies, so the two copies stay in step. Focus follows the
 * event system's selection: OnSelect begins an edit, OnUpdateSelected handles keys while it lasts,
 * and EndEdit closes it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace vk {

VK_TYPE(InputField, Selectable, textComponent, placeholder, contentType, characterLimit, readOnly,
        onValueChanged, onEndEdit);
VK_METHODS(InputField, SetText);
VK_ENUM(InputField::ContentType, Standard, IntegerNumber);

namespace {
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7f;
}
}  // namespace

void InputField::SetText(const std::string& text) {
    Set(utf8::Decode(text), true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(utf8::Decode(text), false);
}

// Judges a character against the text now in _chars, with at as its insertion index. For integers
// a minus may stand only at the front and only once, and a digit may not go before it.
bool InputField::Accepts(char32_t c, int at) const {
    if (IsControl(c)) return false;  // one line: newlines and tabs stay out
    if (contentType == ContentType::IntegerNumber) {
        if (c >= U'0' && c <= U'9') return !(at == 0 && !_chars.empty() && _chars[0] == U'-');
        return c == U'-' && at == 0 && (_chars.empty() || _chars[0] != U'-');
    }
    return true;
}

void InputField::Set(std::u32string text, bool notify) {
    // Filter as if typed one by one, then trim to the limit.
    std::u32string kept;
    // Empties _chars so that Accepts sees only what has been kept so far: as an integer, "12-3"
    // becomes "123", since the minus no longer comes first.
    std::swap(_chars, kept);
    for (char32_t c : text)
        if (Accepts(c, static_cast<int>(_chars.size()))) _chars.push_back(c);
    if (characterLimit > 0 && static_cast<int>(_chars.size()) > characterLimit) _chars.resize(characterLimit);
    std::string encoded = utf8::Encode(_chars);
    bool changed = encoded != _text;
    _text = std::move(encoded);
    int n = static_cast<int>(_chars.size());
    // The new text may be shorter, and later edits use both positions as indices.
    _caret = std::clamp(_caret, 0, n);
    _anchor = std::clamp(_anchor, 0, n);
    UpdateLabel();
    // Comes last, so a listener finds the text, caret and label already updated. Comparing the
    // encoded text keeps a filtered-out edit silent.
    if (changed && notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    if (UIText* label = textComponent.Get()) label->text = _text;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::SetCaretPosition(int p) {
    MoveCaret(p, false);
}

void InputField::MoveCaret(int to, bool extend) {
    _caret = std::clamp(to, 0, static_cast<int>(_chars.size()));
    if (!extend) _anchor = _caret;
}

void InputField::SelectAll() {
    _anchor = 0;
    _caret = static_cast<int>(_chars.size());
}

void InputField::DeleteSelection() {
    int lo = std::min(_anchor, _caret), hi = std::max(_anchor, _caret);
    std::u32string next = _chars;
    next.erase(lo, hi - lo);
    // Set before the text changes, so listeners called from Set see the caret where the selection
    // began.
    _caret = _anchor = lo;
    Set(std::move(next), true);
}

void InputField::Append(const std::string& typed) {
    if (readOnly) return;
    for (char32_t c : utf8::Decode(typed)) {
        if (HasSelection() && Accepts(c, std::min(_anchor, _caret))) DeleteSelection();
        // Checked after the selection's removal, so typing over selected text works in a full
        // field: with a limit of 4 and "1234" selected, a 9 leaves "9".
        if (characterLimit > 0 && static_cast<int>(_chars.size()) >= characterLimit) return;
        if (!Accepts(c, _caret)) continue;
        std::u32string next = _chars;
        next.insert(next.begin() + _caret, c);
        // Moves past the new character before Set runs; the clamp there allows it because the new
        // text is already one longer.
        ++_caret;
        _anchor = _caret;
        Set(std::move(next), true);
    }
}

void InputField::Backspace() {
    if (HasSelection()) return DeleteSelection();
    if (_caret == 0) return;
    std::u32string next = _chars;
    next.erase(_caret - 1, 1);
    --_caret;
    _anchor = _caret;
    Set(std::move(next), true);
}

void InputField::ForwardDelete() {
    if (HasSelection()) return DeleteSelection();
    if (_caret >= static_cast<int>(_chars.size())) return;
    std::u32string next = _chars;
    next.erase(_caret, 1);
    Set(std::move(next), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (!_focused) {
        // Set before the object is selected, because selection leads back here through OnSelect;
        // the flag keeps that call from taking a new starting text or moving the caret.
        _focused = true;
        _textAtStart = _text;
        MoveCaret(static_cast<int>(_chars.size()), false);
    }
    if (EventSystem::currentSelectedGameObject() != &gameObject())
        EventSystem::SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool restore) {
    if (!_focused) return;
    // Cleared first: dropping the selection below can call OnDeselect, and that inner EndEdit must
    // return at once so onEndEdit fires a single time.
    _focused = false;
    // Restoring goes through SetText, so onValueChanged fires if the text differs; onEndEdit
    // follows with the restored text.
    if (restore) SetText(_textAtStart);
    _anchor = _caret;
    if (EventSystem::currentSelectedGameObject() == &gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(_text);
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    EndEdit(false);
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    // Ending keys return at once, so nothing else pressed in the same frame edits the text.
    if (Input::GetKeyDown(KeyCode::Escape)) return EndEdit(true);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) return EndEdit(false);
    if (ctrl && Input::GetKeyDown(KeyCode::A)) SelectAll();
    if (!readOnly) {
        if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
        if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    }
    // Taken after the deletions above, which may have shortened the text.
    int n = static_cast<int>(_chars.size());
    // Without Shift, an arrow collapses a selection to its edge instead of stepping: for 1 to 4,
    // Left goes to 1 and Right to 4.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        MoveCaret(HasSelection() && !shift ? std::min(_anchor, _caret) : _caret - 1, shift);
    if (Input::GetKeyDown(KeyCode::RightArrow))
        MoveCaret(HasSelection() && !shift ? std::max(_anchor, _caret) : _caret + 1, shift);
    if (Input::GetKeyDown(KeyCode::Home)) MoveCaret(0, shift);
    if (Input::GetKeyDown(KeyCode::End)) MoveCaret(n, shift);
    // Input typed while Control is held is dropped, so shortcuts such as select-all insert
    // nothing.
    if (!ctrl && !Input::inputString().empty()) Append(Input::inputString());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Ends a running edit, reporting its text, before the base class handles the disabling.
void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

}  // namespace vk
