/*
 * Turns a layout request into shaped runs that hold for any font size. The text is decoded and its
 * tags parsed, then each paragraph gets its levels, scripts and fonts, in that order, before it is
 * cut into items and each item is shaped. The per-character lists are indexed over the whole
 * visible text, while the bidi levels and the views given to the shaper count from the paragraph's
 * start, hence the subtractions of `start`.
 */
#include "engine/text/PreparedText.h"

#include <algorithm>

#include "engine/text/TextShaper.h"
#include "engine/text/UnicodeInfo.h"
#include "engine/text/Utf8.h"

namespace vk {

namespace {

// Compares only what sets the size. Bold and italic split a run through the font they pick, and a
// change of colour or link alone does not split it.
bool SameSize(const CharacterStyle& a, const CharacterStyle& b) {
    return a.Absolute == b.Absolute && a.Scale == b.Scale && a.Offset == b.Offset;
}

// Common characters (spaces, digits, punctuation) take the script of the text before them, or after at the
// start.
void ResolveScripts(PreparedText& t, int start, int end) {
    // Zero means no script met yet. In "12 ab" the digits and the space first get 0, then 'a' goes
    // back and gives them its own. A paragraph of common characters alone keeps 0.
    uint32_t last = 0;
    for (int i = start; i < end; ++i) {
        uint32_t s = unicode::Script(t.Rich.Text[static_cast<size_t>(i)]);
        if (unicode::IsCommonScript(s)) {
            t.Scripts[static_cast<size_t>(i)] = last;
        } else {
            if (last == 0) {
                for (int k = start; k < i; ++k) t.Scripts[static_cast<size_t>(k)] = s;
            }
            t.Scripts[static_cast<size_t>(i)] = last = s;
        }
    }
}

// The font of each character: its style's font, or a fallback; marks and common characters keep the font of
// the character before them when it can show them, so a space or a digit does not split an Arabic run into
// two fonts.
void ChooseFonts(PreparedText& t, FontLibrary& fonts, const std::vector<FontId>& styleFonts, int start,
                 int end) {
    for (int i = start; i < end; ++i) {
        auto u = static_cast<size_t>(i);
        char32_t c = t.Rich.Text[u];
        FontId wanted = styleFonts[static_cast<size_t>(t.Rich.StyleIndex[u])];
        // `i > start` guards the reads at `u - 1` and keeps a font from carrying over a newline.
        // The wanted fonts must match too, so a digit that turns bold is looked up afresh.
        bool follows = i > start && styleFonts[static_cast<size_t>(t.Rich.StyleIndex[u - 1])] == wanted &&
                       (unicode::IsMark(c) || unicode::IsCommonScript(unicode::Script(c)));
        // A mark takes the font before it without a glyph test, since it has to be shaped in one
        // run with its base.
        if (follows && (unicode::IsMark(c) || fonts.HasGlyph(t.Fonts[u - 1], c))) {
            t.Fonts[u] = t.Fonts[u - 1];
        } else {
            t.Fonts[u] = fonts.FontFor(wanted, c);
        }
    }
}

// Copies a run's clusters into the per-character lists. Glyph clusters count from the item's
// start: two glyphs of 500 and 100 at cluster 3 of an item starting at 10 give character 13 an
// advance of 600.
void ReadClusters(PreparedText& t, const TextItem& item) {
    for (const ShapedGlyph& g : item.Shaped->Glyphs) {
        auto at = static_cast<size_t>(item.Start + g.Cluster);
        if (g.Cluster < 0 || at >= static_cast<size_t>(item.End)) continue;
        t.ClusterStart[at] = true;
        t.ClusterAdvance[at] += g.XAdvance;
        if (g.UnsafeToBreak) t.UnsafeBefore[at] = true;
    }
    // A character HarfBuzz gave no glyph of its own still needs a cluster to sit in.
    t.ClusterStart[static_cast<size_t>(item.Start)] = true;
}

}  // namespace

void PrepareText(const TextLayoutRequest& request, TextShaper& shaper, BidiCache& bidi, PreparedText& t) {
    FontLibrary& fonts = shaper.Fonts();
    utf8::DecodeInto(request.Text, t.Markup);
    ParseRichText(t.Markup, request.RichText, t.Rich);
    t.Language = request.Language;
    t.Primary = fonts.Find(request.FontFamily, request.Bold, request.Italic);
    std::vector<FontId>& styleFonts = t.StyleFonts;
    styleFonts.clear();
    for (const CharacterStyle& style : t.Rich.Styles) {
        styleFonts.push_back(
            fonts.Find(request.FontFamily, request.Bold || style.Bold, request.Italic || style.Italic));
    }
    const std::u32string& text = t.Rich.Text;
    const size_t n = text.size();
    // The lists are overwritten in full, not just resized: ReadClusters adds to advances and only
    // sets flags, so values of the previous text would otherwise stay.
    t.Fonts.assign(n, NoFont);
    t.Scripts.assign(n, 0);
    t.ClusterStart.assign(n, false);
    t.UnsafeBefore.assign(n, false);
    t.ClusterAdvance.assign(n, 0);

    // The paragraphs' lists are kept too: as many paragraphs as the text has, each filled afresh.
    size_t paragraphs = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), U'\n'));
    if (t.Paragraphs.size() > paragraphs) t.Paragraphs.resize(paragraphs);
    t.Paragraphs.reserve(paragraphs);
    size_t paragraph = 0;
    int start = 0;
    // `<=` gives an empty text one paragraph and a closing newline an empty one after it: "a" plus
    // a newline makes [0, 1) and [2, 2).
    while (start <= static_cast<int>(n)) {
        int end = start;
        while (end < static_cast<int>(n) && text[static_cast<size_t>(end)] != '\n') ++end;
        if (paragraph == t.Paragraphs.size()) t.Paragraphs.emplace_back();
        TextParagraph& p = t.Paragraphs[paragraph++];
        p.Items.clear();
        p.Start = start;
        p.End = end;
        std::u32string_view para =
            std::u32string_view(text).substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
        bidi.Resolve(para, request.Direction, p.Bidi);
        ResolveScripts(t, start, end);
        ChooseFonts(t, fonts, styleFonts, start, end);
        int itemStart = start;
        for (int i = start + 1; i <= end; ++i) {
            auto a = static_cast<size_t>(i - 1);
            auto b = static_cast<size_t>(i);
            // `i == end` is tested first because `b` may then lie past the last character or on
            // the newline, where the paragraph has no level.
            bool split = i == end || t.Fonts[a] != t.Fonts[b] ||
                         p.Bidi.Levels[a - static_cast<size_t>(start)] !=
                             p.Bidi.Levels[b - static_cast<size_t>(start)] ||
                         t.Scripts[a] != t.Scripts[b] ||
                         !SameSize(t.Rich.Styles[static_cast<size_t>(t.Rich.StyleIndex[a])],
                                   t.Rich.Styles[static_cast<size_t>(t.Rich.StyleIndex[b])]);
            if (!split) continue;
            TextItem item;
            item.Start = itemStart;
            item.End = i;
            auto first = static_cast<size_t>(itemStart);
            item.Font = t.Fonts[first];
            item.Level = p.Bidi.Levels[first - static_cast<size_t>(start)];
            item.Script = t.Scripts[first];
            item.Style = t.Rich.StyleIndex[first];
            ShapeRequest shape;
            shape.Text = para.substr(first - static_cast<size_t>(start), static_cast<size_t>(i - itemStart));
            // The rest of the paragraph goes along on both sides, as letters such as the Arabic
            // ones take their form from their neighbours.
            shape.Before = para.substr(0, first - static_cast<size_t>(start));
            shape.After = para.substr(static_cast<size_t>(i - start));
            shape.Font = item.Font;
            shape.RightToLeft = item.RightToLeft();
            shape.Script = item.Script;
            shape.Language = t.Language;
            item.Shaped = shaper.Shape(shape);
            ReadClusters(t, item);
            p.Items.push_back(std::move(item));
            itemStart = i;
        }
        // Steps over the newline. It belongs to no item, so its font stays NoFont and no cluster
        // starts at it.
        start = end + 1;
    }
}

}  // namespace vk
