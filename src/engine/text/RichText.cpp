/*
 * Splits markup into the visible text and, for each visible character, its place in the markup and
 * its style. The main loop offers each bracketed body to Parser::Tag; a body that is refused goes
 * through Character as ordinary text. Tags only change the parser's open state, and the next
 * character works out the style from it. Finish has to come after the last character, because
 * links still open take their length there.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace vk {

namespace {

// A tag longer than this is not a tag: the '<' is ordinary text.
constexpr size_t MaxTagLength = 128;

// Each code point gives exactly one byte, with '?' for those beyond ASCII, so an index into the
// result is also an index into the input. The link branch of ApplyTag relies on this when it cuts
// `body` at `eq`.
std::string LowerAscii(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

std::string Unquote(std::string value) {
    // The length test keeps a lone quote from being matched with itself; unlike quotes at the two
    // ends stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// from_chars takes no leading '+', so it is dropped first. The whole text must be used up, so
// "12x" fails, and the comparison of `value` with itself turns away NaN.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value == value)) return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a size value into `style`; false when it is not one.
bool ApplySize(std::string_view value, CharacterStyle& style) {
    auto endsWith = [&](std::string_view suffix) {
        // Strictly longer, so a bare "%" or "em" is not a suffix; it goes on to the plain number
        // case and fails to parse there.
        return value.size() > suffix.size() && value.substr(value.size() - suffix.size()) == suffix;
    };
    // The sign is noted before parsing because ParseFloat accepts it: "+50%" would read as 50, but
    // a signed percentage or em value is refused.
    bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
    if (endsWith("%")) {
        auto v = ParseFloat(value.substr(0, value.size() - 1));
        if (!v || *v < 0 || relative) return false;
        style.Absolute.reset();
        style.Scale = *v / 100.0f;
        style.Offset = 0;
        return true;
    }
    if (endsWith("em")) {
        auto v = ParseFloat(value.substr(0, value.size() - 2));
        if (!v || *v < 0 || relative) return false;
        style.Absolute.reset();
        style.Scale = *v;
        style.Offset = 0;
        return true;
    }
    std::string_view number = endsWith("px") ? value.substr(0, value.size() - 2) : value;
    auto v = ParseFloat(number);
    if (!v) return false;
    // "+4" gives Scale 1 and Offset 4, so a base size of 36 becomes 40, while "20" sets Absolute,
    // which SizeFor prefers to the other two.
    if (relative) {
        style.Absolute.reset();
        style.Scale = 1;
        style.Offset = *v;
    } else {
        if (*v < 0) return false;
        style.Absolute = *v;
    }
    return true;
}

// Holds the tags open at the current position. Colours, sizes and links each have a stack and bold
// and italic a counter, so the kinds may overlap freely: closing bold leaves a colour opened
// inside it in force.
class Parser {
public:
    explicit Parser(RichText& out) : _out(out) {}

    // Handles the tag between '<' and '>' (exclusive); false leaves it as text.
    // A tag changes the style only when it is read: the next character works it out again.
    bool Tag(std::u32string_view body) {
        bool read = ApplyTag(body);
        if (read) _styleKnown = false;
        return read;
    }

    // True means the tag is consumed and does not show. Each false return comes before any state
    // has changed, so the tag can still be written out as text.
    bool ApplyTag(std::u32string_view body) {
        std::string text = LowerAscii(body);
        if (text == "b" || text == "i") {
            (text == "b" ? _bold : _italic)++;
            return true;
        }
        if (text == "/b" || text == "/i") {
            int& counter = text == "/b" ? _bold : _italic;
            // Nested bold needs as many closing tags as opening ones. Stopping at zero keeps a
            // stray closing tag from cancelling a later opening one.
            if (counter > 0) --counter;
            return true;
        }
        if (text == "/color") return Pop(_colors);
        if (text == "/size") return Pop(_sizes);
        if (text == "/link") {
            if (!_links.empty()) {
                // The length is known only at the closing tag: a link opened at character 5 and
                // closed when the text holds 9 gets length 4.
                LinkRange& link = _out.Links[static_cast<size_t>(_links.back())];
                link.Length = static_cast<int>(_out.Text.size()) - link.FirstCharacterIndex;
                _links.pop_back();
            }
            return true;
        }
        size_t eq = text.find('=');
        if (eq == std::string::npos) return false;
        std::string name = text.substr(0, eq);
        if (name == "color") {
            std::string value = Unquote(text.substr(eq + 1));
            std::optional<Color> color =
                value.starts_with('#') ? ParseHexColor(value) : NamedTextColor(value);
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        if (name == "size") {
            CharacterStyle size;
            if (!ApplySize(Unquote(text.substr(eq + 1)), size)) return false;
            _sizes.push_back(size);
            return true;
        }
        if (name == "link") {
            // Link ids keep their letter case; only the tag name is case-blind.
            std::string id = utf8::Encode(body.substr(eq + 1));
            // The index is taken before the push, so it is that of the new entry. Indices stay
            // good when `Links` grows, where pointers would not.
            _links.push_back(static_cast<int>(_out.Links.size()));
            _out.Links.push_back({Unquote(id), static_cast<int>(_out.Text.size()), 0});
            return true;
        }
        return false;
    }

    void Character(char32_t c, int sourceIndex) {
        if (!_styleKnown) FindStyle();
        _out.Text.push_back(c);
        _out.SourceIndex.push_back(sourceIndex);
        _out.StyleIndex.push_back(_last);
    }

    // Builds the style from the innermost open tags and reuses an equal entry of `Styles`: plain,
    // bold, then plain text gives indices 0, 1, 0 and two entries. The link is part of the style,
    // so two links never share one.
    void FindStyle() {
        _styleKnown = true;
        CharacterStyle style;
        if (!_colors.empty()) style.TextColor = _colors.back();
        style.Bold = _bold > 0;
        style.Italic = _italic > 0;
        // The innermost size replaces the outer ones whole: 50% inside 50% is still half the base
        // size, not a quarter.
        if (!_sizes.empty()) {
            style.Absolute = _sizes.back().Absolute;
            style.Scale = _sizes.back().Scale;
            style.Offset = _sizes.back().Offset;
        }
        style.Link = _links.empty() ? -1 : _links.back();
        if (_out.Styles.empty() || !(_out.Styles.back() == style)) {
            size_t found = 0;
            while (found < _out.Styles.size() && !(_out.Styles[found] == style)) ++found;
            if (found == _out.Styles.size()) _out.Styles.push_back(style);
            _last = static_cast<int>(found);
        } else {
            _last = static_cast<int>(_out.Styles.size()) - 1;
        }
    }

    void Finish() {
        for (int link : _links) {
            LinkRange& range = _out.Links[static_cast<size_t>(link)];
            range.Length = static_cast<int>(_out.Text.size()) - range.FirstCharacterIndex;
        }
        _links.clear();
    }

private:
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        // An unmatched closing tag is also consumed, so it never shows.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    RichText& _out;
    std::vector<Color> _colors;
    std::vector<CharacterStyle> _sizes;
    std::vector<int> _links;
    int _bold = 0;
    int _italic = 0;
    int _last = 0;
    // False at the start, so the first character adds a style before `_last` is used as an index.
    bool _styleKnown = false;
};

}  // namespace

float CharacterStyle::SizeFor(float baseSize) const {
    float size = Absolute ? *Absolute : baseSize * Scale + Offset;
    // A large negative offset ends at zero: base 3 with offset -4 gives -1, so 0.
    return size > 0 ? size : 0;
}

std::optional<Color> NamedTextColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named palette[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.627f, 0.125f, 0.941f, 1}},
    };
    for (const Named& n : palette) {
        if (n.name == name) return n.color;
    }
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    bool shortForm = text.size() == 3 || text.size() == 4;
    // Only these four lengths go on, which keeps `i` below 4 in the loop that fills `channels`.
    if (!shortForm && text.size() != 6 && text.size() != 8) return std::nullopt;
    int digits = shortForm ? 1 : 2;
    // Alpha starts at 1, so the forms without it come out opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * static_cast<size_t>(digits) < text.size(); ++i) {
        int value = 0;
        for (int d = 0; d < digits; ++d) {
            int h = HexDigit(text[i * static_cast<size_t>(digits) + static_cast<size_t>(d)]);
            if (h < 0) return std::nullopt;
            value = value * 16 + h;
        }
        // Doubles the single digit: 8 becomes 8 * 17 = 136, which is 88 in hex, and F becomes 255.
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

RichText ParseRichText(std::u32string_view markup, bool parseTags) {
    RichText out;
    ParseRichText(markup, parseTags, out);
    return out;
}

void ParseRichText(std::u32string_view markup, bool parseTags, RichText& out) {
    // `markup` must not be a view of `out.Text`, which is emptied here before the markup is read.
    out.Text.clear();
    out.SourceIndex.clear();
    out.StyleIndex.clear();
    out.Styles.clear();
    out.Links.clear();
    out.Text.reserve(markup.size());
    out.SourceIndex.reserve(markup.size());
    out.StyleIndex.reserve(markup.size());
    Parser parser(out);
    size_t i = 0;
    while (i < markup.size()) {
        if (parseTags && markup[i] == '<') {
            size_t close = i + 1;
            // Another '<' ends the search, so a stray one stays text and the later one gets its
            // own try. The body can reach MaxTagLength characters, since `close` may stop one past
            // it.
            while (close < markup.size() && close - i <= MaxTagLength && markup[close] != '>' &&
                   markup[close] != '<') {
                ++close;
            }
            if (close < markup.size() && markup[close] == '>' && close > i + 1 &&
                parser.Tag(markup.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After a refused tag only its '<' is written here; the rest is read again character by
        // character.
        parser.Character(markup[i], static_cast<int>(i));
        ++i;
    }
    parser.Finish();
    // Text with no visible characters still gets one default style, so `Styles` is never empty.
    if (out.Styles.empty()) out.Styles.push_back({});
}

}  // namespace vk
