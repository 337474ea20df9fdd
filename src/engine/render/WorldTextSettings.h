#pragma once
// Everything that decides how a world text is laid out, in one record so a text component can own it whole.
// Sizes are world units; `pixelsPerUnit` turns them into the text layout's pixels. Only `color`'s alpha is
// left out of the layout (it scales the glyphs' alpha when drawn), so fades do not lay the text out again.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextLayoutRequest.h"

namespace vk {

struct WorldTextSettings {
    std::string text;        // UTF-8; rich-text tags when `richText` is set
    std::string fontFamily;  // empty: the default family
    float fontSize = 0.3f;   // world units per em
    bool bold = false;
    bool italic = false;
    Color color = Color::Black();
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool richText = true;
    TextDirection direction = TextDirection::Auto;
    std::string language;  // BCP 47 ("fa" for Persian forms); empty for none
    bool wordWrap = true;
    float lineSpacing = 0;  // ems
    bool autoSize = false;
    float minFontSize = 0.1f;  // world units, auto-size only
    float maxFontSize = 0.72f;
    float pixelsPerUnit = 100;  // text pixels per world unit
    Vector2 size{4, 1};         // the box, world units, centred on the object

    bool operator==(const WorldTextSettings&) const = default;

    // The layout request in text pixels (opaque colour: alpha is applied when drawn).
    TextLayoutRequest Request() const;

    // The label properties of these settings (sizes in world units), and the settings they make: what the
    // properties cannot say (wrap, spacing, box, a forced left-to-right or another language) is kept.
    TextLabelProperties LabelProperties() const;
    void ApplyLabelProperties(const TextLabelProperties& properties);
};

}  // namespace vk
