#include "engine/text/TextLabel.h"

#include "engine/text/TextFonts.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(TextLabel, Component);


TextLabel::TextLabel(const TextLabel& other)
    : Component(other),
      Form(other.Form),
      Text(other.Text),
      RichText(other.RichText),
      FontFamily(other.FontFamily),
      FontStyle(other.FontStyle),
      FontSize(other.FontSize),
      AutoSize(other.AutoSize),
      FontSizeMin(other.FontSizeMin),
      FontSizeMax(other.FontSizeMax),
      Alignment(other.Alignment),
      IsRightToLeftText(other.IsRightToLeftText),
      PersianMode(other.PersianMode),
      TextColor(other.TextColor),
      BoxSize(other.BoxSize) {}

TextLayout& TextLabel::SharedLayout() { return TextFonts::Layout(); }

TextLayoutRequest TextLabel::MakeRequest() const {
    TextLayoutRequest request;
    request.Text = Text;
    request.RichText = RichText;
    request.FontFamily = FontFamily;
    request.FontSize = FontSize;
    request.Bold = HasStyle(FontStyle, FontStyles::Bold);
    request.Italic = HasStyle(FontStyle, FontStyles::Italic);
    request.TextColor = TextColor;
    request.BoxSize = BoxSize;
    request.Horizontal = Alignment.Horizontal;
    request.Vertical = Alignment.Vertical;
    request.Direction = IsRightToLeftText ? TextDirection::RightToLeft : TextDirection::Auto;
    request.Language = PersianMode ? "fa" : "";
    request.AutoSize = AutoSize;
    request.MinFontSize = FontSizeMin;
    request.MaxFontSize = FontSizeMax;
    return request;
}

const TextLayoutResult& TextLabel::Layout() {
    TextLayoutRequest request = MakeRequest();
    if (_lastRequest && (*_lastRequest == request)) return _lastResult;
    _lastResult = SharedLayout().Layout(request);
    _lastRequest = std::make_unique<TextLayoutRequest>(std::move(request));
    return _lastResult;
}

}  // namespace vk
