#pragma once
// The base of everything a canvas draws (images, texts): a colour, whether pointers hit it, and the tint the
// selectable widgets put on it for their states.

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/UIDrawContext.h"

namespace vk {

class RectTransform;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color = Color::White();
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }

    RectTransform& rectTransform() const;

    // The state tint of a selectable (normal, highlighted, pressed, disabled); multiplies the colour.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    // colour x tint x the alpha of the canvas groups above.
    Color DrawColor() const;

    // Whether a screen point hits this element (inside its rect); the event system checks masks and groups.
    virtual bool Raycast(Vector2 screen) const;
    // Adds what this element draws.
    virtual void AppendDrawItems(CanvasDrawList& list, const UIDrawContext& context) const = 0;

protected:
    UIDrawItem MakeItem(UIDrawItem::Kind kind, const UIDrawContext& context) const;

private:
    Color _tint = Color::White();
};

}  // namespace vk
