/*
 * Lays out a text label for measuring and turns it into a draw item for the canvas. Layout,
 * preferredWidth and preferredHeight each build a request with their own box and share a single
 * cached result through LayoutFor. A returned reference therefore shows different contents once
 * another request replaces that result.
 */
#include "engine/ui/UIText.h"

#include <memory>

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(UIText, Graphic, text, fontFamily, fontSize, fontStyle, autoSize, fontSizeMin, fontSizeMax,
        horizontalAlignment, verticalAlignment, richText, wordWrap, lineSpacing, maxVisibleCharacters,
        direction, language, form);
VK_METHODS(UIText, SetText, SetFontSize);

namespace {
// Fonts are found once per process: they do not change between runs.
struct SharedText {
    TextLayout* given = nullptr;
};
SharedText& Shared() {
    static SharedText shared;
    return shared;
}

}  // namespace

TextLayout& UIText::SharedLayout() {
    SharedText& s = Shared();
    // A layout set through SetSharedLayout takes precedence over the one from TextFonts, for all
    // labels at once.
    return s.given ? *s.given : TextFonts::Layout();
}

void UIText::SetSharedLayout(TextLayout* layout) {
    // Only the pointer is kept, so the layout must outlive its use here; null goes back to the
    // default.
    Shared().given = layout;
}

// Colour, alignment and maxVisibleCharacters are left out, so changing them does not change the
// hash. A new field that affects the text's size belongs in this list.
std::uint64_t UIText::LayoutInputsHash() const {
    FieldHasher h;
    h.Add(text).Add(fontFamily).Add(fontSize).Add(fontStyle).Add(autoSize).Add(fontSizeMin).Add(fontSizeMax);
    h.Add(richText).Add(wordWrap).Add(lineSpacing).Add(direction).Add(language);
    return h.value();
}

void UIText::OnEnable() {
    LayoutChangeTracker::Watch(*this, *this);
}

void UIText::OnDisable() {
    LayoutChangeTracker::Unwatch(*this);
}

namespace {

// One table serves both reading and writing the label properties, so the two directions cover the
// same fields.
constexpr TextLabelMembers<UIText> kLabelMembers{
    .text = &UIText::text,
    .richText = &UIText::richText,
    .fontFamily = &UIText::fontFamily,
    .fontStyle = &UIText::fontStyle,
    .fontSize = &UIText::fontSize,
    .autoSize = &UIText::autoSize,
    .fontSizeMin = &UIText::fontSizeMin,
    .fontSizeMax = &UIText::fontSizeMax,
    .horizontal = &UIText::horizontalAlignment,
    .vertical = &UIText::verticalAlignment,
    .direction = &UIText::direction,
    .language = &UIText::language,
    .color = &UIText::color,
};

}  // namespace

TextLabelProperties UIText::labelProperties() const {
    return ReadLabelMembers(*this, kLabelMembers);
}

void UIText::SetLabelProperties(const TextLabelProperties& p) {
    WriteLabelMembers(*this, kLabelMembers, p);
}

TextLayoutRequest UIText::Request(Vector2 box) const {
    // The layout is in canvas units; the overlay scales it to screen pixels.
    TextLayoutRequest r = labelProperties().LayoutRequest(1);
    // The label properties do not carry the box, so each caller passes its own.
    r.BoxSize = box;
    r.WordWrap = wordWrap;
    r.LineSpacing = lineSpacing;
    r.Direction = direction;
    r.Language = language;
    return r;
}

const TextLayoutResult& UIText::LayoutFor(const TextLayoutRequest& request) const {
    // Comparing the whole request means field changes need no explicit invalidation. There is one
    // slot, so alternating between measuring and laying out with different boxes computes the
    // layout again each time.
    if (!_cached || !(request == _cachedRequest)) {
        _cachedResult = SharedLayout().Layout(request);
        _cachedRequest = request;
        _cached = true;
    }
    return _cachedResult;
}

const TextLayoutResult& UIText::Layout() const {
    return LayoutFor(Request(rectTransform().rect().size()));
}

float UIText::preferredWidth() const {
    return LayoutFor(Request({0, 0})).Size.x;
}

float UIText::preferredHeight() const {
    // Wrapped text gets taller as it gets narrower, so the rect's width must be settled before
    // this is asked; without wrapping the width is passed as 0.
    float width = wordWrap ? rectTransform().rect().width : 0;
    return LayoutFor(Request({width, 0})).Size.y;
}

void UIText::AppendDrawItems(CanvasDrawList& list, const UIDrawContext& context) const {
    // Empty text adds no item to the list.
    if (text.empty()) return;
    UIDrawItem item = MakeItem(UIDrawItem::Kind::Text, context);
    item.text = text;
    // Auto-size draws at the size that fits, which only the layout knows.
    item.fontSize = (autoSize ? Layout().FontSize : fontSize) * item.pixelScale;
    // Alignment becomes a fraction of the box: 0 is left, 0.5 the centre and 1 right.
    switch (horizontalAlignment) {
        case HorizontalAlignment::Center:
            item.textAlignment.x = 0.5f;
            break;
        case HorizontalAlignment::Right:
            item.textAlignment.x = 1;
            break;
        default:
            item.textAlignment.x = 0;
            break;
    }
    // The vertical fraction counts upwards, so top is 1 and bottom is 0; other values fall to the
    // middle.
    switch (verticalAlignment) {
        case VerticalAlignment::Top:
            item.textAlignment.y = 1;
            break;
        case VerticalAlignment::Bottom:
            item.textAlignment.y = 0;
            break;
        default:
            item.textAlignment.y = 0.5f;
            break;
    }
    list.items.push_back(std::move(item));
}

}  // namespace vk
