/*
 * Gives concrete graphics their common draw data. MakeItem combines the rect's world corners, the
 * colour from DrawColor and the clipping and ordering of the context into one item, which a
 * subclass then completes. Raycast tests that same rect and does not look at raycastTarget.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(Graphic, Component, color, raycastTarget);
VK_METHODS(Graphic, SetColor);

RectTransform& Graphic::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

Color Graphic::DrawColor() const {
    float groupAlpha = CanvasGroup::EffectiveAlpha(gameObject());
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * groupAlpha};
}

bool Graphic::Raycast(Vector2 screen) const {
    return rectTransform().ContainsScreenPoint(screen);
}

UIDrawItem Graphic::MakeItem(UIDrawItem::Kind kind, const UIDrawContext& context) const {
    UIDrawItem item;
    item.kind = kind;
    auto corners = rectTransform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
    item.color = DrawColor();
    item.clipped = context.clipped;
    item.clipRect = context.clipRect;
    item.sortingOrder = context.sortingOrder;
    item.renderMode = context.renderMode;
    item.source = &gameObject();
    item.graphic = const_cast<Graphic*>(this);
    Rect local = rectTransform().rect();
    float across = (item.corners[3] - item.corners[0]).Magnitude();
    float up = (item.corners[1] - item.corners[0]).Magnitude();
    // World length per local unit: a rect 100 wide whose corners 0 and 3 lie 150 apart gives 1.5.
    // Height serves only when the width is not positive; with neither, the item keeps its default
    // scale.
    if (local.width > 0)
        item.pixelScale = across / local.width;
    else if (local.height > 0)
        item.pixelScale = up / local.height;
    return item;
}

}  // namespace vk
