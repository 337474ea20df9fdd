#include "engine/text/TextLabel.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(TextLabel, Component);

namespace {

struct SharedText {
    FontLibrary fonts;
    TextLayout layout{fonts};
};

std::unique_ptr<SharedText>& Shared() {
    static std::unique_ptr<SharedText> shared;
    static const bool hooked = (Engine::AddResetHook([] { shared.reset(); }), true);
    (void)hooked;
    return shared;
}

bool SameRequest(const TextLayoutRequest& a, const TextLayoutRequest& b) {
    return a.Text == b.Text && a.RichText == b.RichText && a.FontFamily == b.FontFamily &&
           a.FontSize == b.FontSize && a.Bold == b.Bold && a.Italic == b.Italic &&
           a.TextColor == b.TextColor && a.BoxSize.x == b.BoxSize.x && a.BoxSize.y == b.BoxSize.y &&
           a.WordWrap == b.WordWrap && a.Horizontal == b.Horizontal && a.Vertical == b.Vertical &&
           a.Direction == b.Direction && a.Language == b.Language && a.LineSpacing == b.LineSpacing &&
           a.AutoSize == b.AutoSize && a.MinFontSize == b.MinFontSize && a.MaxFontSize == b.MaxFontSize;
}

}  // namespace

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

TextLayout& TextLabel::SharedLayout() {
    auto& shared = Shared();
    if (!shared) shared = std::make_unique<SharedText>();
    return shared->layout;
}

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
    if (_lastRequest && SameRequest(*_lastRequest, request)) return _lastResult;
    _lastResult = SharedLayout().Layout(request);
    _lastRequest = std::make_unique<TextLayoutRequest>(std::move(request));
    return _lastResult;
}

}  // namespace vk
