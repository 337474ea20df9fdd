#pragma once
// Immediate-mode buttons and labels for development tools. A tool asks every frame for the controls it wants,
// always in the same order, and a button answers whether it was clicked this frame; what was not asked for
// this frame is hidden at its end. Rectangles are screen pixels from the top-left corner, y downwards, the
// way such tools lay themselves out.
//
// The controls are pooled interface objects under the gui's own canvas (a root canvas drawn above the
// game's), so a click travels through the input and the event systems like any other button's and the overlay
// draws them; a control is known by its place in the frame's order, so the click of last frame's n-th button
// is answered by this frame's n-th button call.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/text/TextLayoutRequest.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Rect.h"

namespace vk {

class Button;
class Image;
class UIText;

// How one kind of control looks: its background and its text.
struct GuiStyle {
    std::string sprite;  // empty: a plain colour
    ImageType type = ImageType::Simple;
    SpriteBorder border;
    Color background{0.2f, 0.2f, 0.2f, 0.85f};
    Color textColor = Color::White();
    float fontSize = 24;  // pixels
    HorizontalAlignment alignment = HorizontalAlignment::Center;
};

// Text with no background, from the left: the labels' built-in look.
inline GuiStyle PlainText() {
    GuiStyle style;
    style.background = {0, 0, 0, 0};
    style.alignment = HorizontalAlignment::Left;
    return style;
}

// The looks of the controls, set in data.
class GuiSkin : public Asset {
    VK_REFLECTABLE;

public:
    GuiSkin() = default;
    GuiSkin(const GuiSkin&) = default;

    GuiStyle button;
    GuiStyle label = PlainText();
    GuiStyle box;
};

class DebugGui : public Component {
    VK_REFLECTABLE;

public:
    DebugGui() = default;
    // A copy (a prefab instance) has no controls of its own yet.
    DebugGui(const DebugGui&) = default;

    // The skin the next controls use; null goes back to the gui's own (or the built-in looks).
    void SetSkin(const GuiSkin* skin);
    // A button; true in the frame its click lands.
    bool Button(const Rect& rect, std::string_view text);
    // Text over the skin's label background (none by default); the pointer passes through it.
    void Label(const Rect& rect, std::string_view text);
    // A panel with an optional title, behind the controls asked for after it.
    void Box(const Rect& rect, std::string_view text = {});

    int sortingOrder = 1000;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    enum class Kind { Button, Label, Box };
    struct Control {
        Ref<GameObject> root;
        Ref<Image> background;
        Ref<UIText> text;
        Ref<vk::Button> button;
        Kind kind = Kind::Label;
        std::int64_t clickedFrame = -1;
        std::uint64_t listener = 0;
    };

    Control& Next(Kind kind, const Rect& rect, std::string_view text);
    Control MakeControl();
    const GuiStyle& StyleOf(Kind kind) const;
    float Scale() const;

    Ref<GuiSkin> _skin;
    RunTime<Ref<GuiSkin>> _current;  // the skin of the controls asked for next
    RunTime<std::vector<Control>> _controls;
    RunTime<std::size_t> _used;
    RunTime<std::size_t> _shown;
};

}  // namespace vk
