/*
 * Serves immediate-mode calls from a pool of real interface objects that grows on demand and does
 * not shrink here. Each call takes the slot at _used, restyles it and moves the cursor on;
 * LateUpdate hides the slots that were shown last time but not asked for now, then rewinds the
 * cursor. Clicks arrive earlier through a listener that stamps the frame number into the slot, and
 * Button compares that stamp with the current frame.
 */
#include "engine/ui/DebugGui.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_TYPE(GuiStyle, GuiStyle, sprite, type, border, background, textColor, fontSize, alignment);
VK_TYPE(GuiSkin, Asset, button, label, box);
VK_TYPE(DebugGui, Component, _skin, sortingOrder);

namespace {
const GuiSkin& BuiltInSkin() {
    // One static instance lives on after the call, so StyleOf can return references into it.
    static const GuiSkin skin;
    return skin;
}
}  // namespace

void DebugGui::Awake() {
    // The controls live under the gui's own root canvas, so they draw and take clicks above the game's
    // interface; a canvas placed in data beside the gui is used as it is.
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) {
        canvas = gameObject().AddComponent<Canvas>();
        // The order is applied only to a canvas made here, and only once; later changes to the
        // field do not reach it.
        canvas->sortingOrder = sortingOrder;
    }
    _current = _skin;
}

void DebugGui::SetSkin(const GuiSkin* skin) {
    // The reference type holds a non-const skin, hence the cast; this class only reads through it.
    _current.Reset(skin ? const_cast<GuiSkin*>(skin) : _skin.Get());
}

const GuiStyle& DebugGui::StyleOf(Kind kind) const {
    // The fallback is decided at each call: the current skin, then the gui's own, then the
    // built-in one.
    const GuiSkin& skin = _current ? *_current : (_skin ? *_skin : BuiltInSkin());
    switch (kind) {
        case Kind::Button:
            return skin.button;
        case Kind::Box:
            return skin.box;
        case Kind::Label:
            break;
    }
    return skin.label;
}

float DebugGui::Scale() const {
    const Canvas* canvas = GetComponent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Next divides by this scale, so zero or a negative value must not get through.
    return scale > 0 ? scale : 1.0f;
}

DebugGui::Control DebugGui::MakeControl() {
    Control c;
    GameObject* root = GameObject::Create("GuiControl" + std::to_string(_controls.size()), &transform());
    RectTransform& rt = EnsureRectTransform(*root);
    // Anchors and pivot sit at the top-left corner, so a position is simply the offset from the
    // canvas's top-left.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 1});
    c.root.Reset(root);
    c.background.Reset(root->AddComponent<Image>());
    c.button.Reset(root->AddComponent<vk::Button>());
    GameObject* label = GameObject::Create("Text", &root->transform());
    RectTransform& lt = EnsureRectTransform(*label);
    lt.SetAnchorMin({0, 0});
    lt.SetAnchorMax({1, 1});
    lt.SetOffsetMin({4, 0});
    lt.SetOffsetMax({-4, 0});
    UIText* text = label->AddComponent<UIText>();
    text->raycastTarget = false;  // the pointer reaches the control under its text
    text->wordWrap = false;
    text->verticalAlignment = VerticalAlignment::Middle;
    c.text.Reset(text);
    return c;
}

DebugGui::Control& DebugGui::Next(Kind kind, const Rect& rect, std::string_view text) {
    if (_used == _controls.size()) {
        _controls.push_back(MakeControl());
        const std::size_t index = _used;
        Control& made = _controls.back();
        // The listener captures the index, not the slot's address, because a later push_back may
        // move the controls in memory. The bounds check covers a list that has become shorter
        // since.
        made.listener = made.button->onClick.AddListener([this, index] {
            if (index < _controls.size()) _controls[index].clickedFrame = Time::FrameCount();
        });
    }
    Control& c = _controls[_used++];
    if (c.kind != kind) c.clickedFrame = -1;  // another control took this place: its click is not ours
    c.kind = kind;

    const GuiStyle& style = StyleOf(kind);
    const float scale = Scale();
    RectTransform& rt = EnsureRectTransform(*c.root);
    // Pixels become canvas units, and y flips because it grows upwards there: at scale 2, a rect
    // at x 100, y 40 lands at (50, -20).
    rt.SetAnchoredPosition({rect.x / scale, -rect.y / scale});
    rt.SetSizeDelta({rect.width / scale, rect.height / scale});

    Image& bg = *c.background;
    bg.sprite = style.sprite;
    bg.type = style.type;
    bg.border = style.border;
    bg.color = style.background;
    bg.raycastTarget = kind != Kind::Label;  // a box keeps clicks from what lies behind it
    // A slot may be a button in one frame and a box in the next, so the button part works only
    // while the slot serves as one.
    if (c.button->enabled() != (kind == Kind::Button)) c.button->SetEnabled(kind == Kind::Button);

    UIText& label = *c.text;
    label.text = std::string(text);
    label.color = style.textColor;
    // Divided like the rect, so the style's size stays in screen pixels at any canvas scale.
    label.fontSize = style.fontSize / scale;
    label.horizontalAlignment = style.alignment;
    if (!c.root->activeSelf()) c.root->SetActive(true);
    return c;
}

bool DebugGui::Button(const Rect& rect, std::string_view text) {
    // Next runs first, so a slot that changed kind has already dropped its old click. A click
    // stamped in frame 120 answers true only to calls made in frame 120.
    return Next(Kind::Button, rect, text).clickedFrame == Time::FrameCount();
}

void DebugGui::Label(const Rect& rect, std::string_view text) {
    Next(Kind::Label, rect, text);
}

void DebugGui::Box(const Rect& rect, std::string_view text) {
    Next(Kind::Box, rect, text);
}

void DebugGui::LateUpdate() {
    // What the tools did not ask for this frame goes away until they ask again.
    for (std::size_t i = _used; i < _shown && i < _controls.size(); ++i)
        if (GameObject* root = _controls[i].root.Get()) root->SetActive(false);
    // With 5 slots shown before and 3 used now, slots 3 and 4 were just hidden; the rewind lets
    // the next call start again at slot 0.
    _shown = _used;
    _used = 0;
}

}  // namespace vk
