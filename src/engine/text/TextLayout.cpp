/*
 * Turns a label into positioned glyph runs and character boxes in two stages. Measuring breaks
 * each paragraph into lines and cuts its shaped items into pieces in visual order; emitting walks
 * those pieces with a pen to give glyphs and boxes their coordinates. The text is prepared once
 * per call, may then be measured at several sizes, and is emitted at the chosen one before a last
 * vertical shift. Pieces point into the prepared text, so it must stay unchanged until emitting is
 * done. The working lists belong to the layout object and are overwritten by the next call.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/text/BidiParagraph.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/PreparedText.h"
#include "engine/text/UnicodeInfo.h"

namespace vk {

namespace {

// Tolerance for float rounding, used in pixels when a pass is compared with the box and in tenths
// of a pixel when auto-size limits are rounded to whole steps.
constexpr float Slack = 0.01f;

// One item's share of a line, with the glyphs it shows: a stretch of the item's shaped glyphs (clusters
// relative to Start once `ClusterShift` is taken off), or of a run shaped again for the line.
struct Piece {
    const TextItem* Item = nullptr;
    // Start and End are a half-open range of visible character indices in the whole text, not
    // offsets within the item.
    int Start = 0;
    int End = 0;
    // An odd level runs right to left. It can differ from the item's own level for white space at
    // a line's end.
    uint8_t Level = 0;
    float Size = 0;
    float Scale = 0;                            // pixels per font unit
    std::shared_ptr<const ShapedRun> Reshaped;  // when the line cut the item where shapes change
    // Points into the item's shaped run, Reshaped or Owned. Moving a piece keeps the pointer good
    // because the buffers stay where they are; a copied piece with Owned glyphs would still point
    // into the source's buffer.
    const ShapedGlyph* Glyphs = nullptr;
    size_t GlyphCount = 0;
    std::vector<ShapedGlyph> Owned;  // only if a cut's glyphs do not stand together
    // Stays 0 for a whole item and for a reshaped run, whose clusters already count from Start.
    // For an item at 10 cut to [14, 18) it is 4, so a glyph of cluster 5 maps to offset 1,
    // character 15.
    int ClusterShift = 0;
    float Width = 0;
    int Cluster(size_t g) const { return Glyphs[g].Cluster - ClusterShift; }
};

// A line as measured, before it has a position. Ascent and Descent are distances from the baseline
// with the font's signs, so Descent is added to the baseline, not subtracted.
struct LineDraft {
    int Start = 0;
    int End = 0;         // before the newline
    int ContentEnd = 0;  // trailing spaces left out
    bool LastOfParagraph = false;
    bool ParagraphRtl = false;
    bool HasNewline = false;
    // An index instead of a pointer, since the shared piece list may move in memory as later lines
    // add to it.
    size_t FirstPiece = 0;  // in Pass::Pieces, visual order
    size_t PieceCount = 0;
    float ContentWidth = 0;
    float TrailingWidth = 0;
    float Ascent = 0;
    float Descent = 0;
    float Height = 0;
};

struct Pass {
    std::vector<LineDraft> Lines;
    std::vector<Piece> Pieces;
    float Width = 0;
    float Height = 0;
    bool Fits = true;
    // Emptying the vectors keeps their capacity for the next size. Fits has to return to true here
    // because measuring can only turn it false.
    void Clear() {
        Lines.clear();
        Pieces.clear();
        Width = 0;
        Height = 0;
        Fits = true;
    }
};

}  // namespace

// Lists a layout fills and empties many times (auto-size measures at many sizes), kept for the next one.
struct TextLayout::Scratch {
    PreparedText Text;
    // The final pass has its own lists, apart from the auto-size attempts in Trial, which are
    // overwritten at each size tried.
    Pass Measured;
    Pass Trial;
    std::vector<BreakCluster> Clusters;
    std::vector<LineRange> Ranges;
    std::vector<uint8_t> Starts;
};

namespace {

// Works on one request at one or more sizes. It holds references only, so the request, the
// prepared text and the scratch lists must outlive it; its const methods still write to the
// scratch lists.
class LayoutRun {
public:
    LayoutRun(const TextLayoutRequest& request, const PreparedText& text, TextShaper& shaper,
              TextLayout::Scratch& scratch)
        : _r(request), _t(text), _shaper(shaper), _fonts(shaper.Fonts()), _s(scratch) {}

    // Rebuilds the pass for one size: clusters get pixel advances, the line breaker turns them
    // into ranges, and Draft turns each range into a line with pieces. No coordinates are set, so
    // a size can be tried and dropped cheaply.
    void Measure(float baseSize, Pass& pass) const {
        pass.Clear();
        std::vector<LineRange>& ranges = _s.Ranges;
        for (const TextParagraph& p : _t.Paragraphs) {
            Clusters(p, baseSize, _s.Clusters);
            BreakLines(_s.Clusters, _r.BoxSize.x, _r.WordWrap, ranges);
            // A paragraph that gave no range still needs a line, so that a blank line takes up
            // height and its newline has a line to belong to.
            if (ranges.empty()) ranges.push_back({p.Start, p.End, false});
            for (size_t i = 0; i < ranges.size(); ++i) {
                // A word split in the middle counts as not fitting even if the height is fine,
                // which drives auto-size to a smaller size that keeps words whole.
                if (ranges[i].WordBroken) pass.Fits = false;
                LineDraft& line = pass.Lines.emplace_back();
                Draft(p, ranges[i], baseSize, line, pass.Pieces);
                line.LastOfParagraph = i + 1 == ranges.size();
                // Only a paragraph's last line can own a newline, and the text's last paragraph
                // has none after it, as its End equals the text length.
                line.HasNewline = line.LastOfParagraph && p.End < static_cast<int>(_t.Rich.Text.size());
                pass.Width = std::max(pass.Width, line.ContentWidth);
                pass.Height += line.Height;
            }
        }
        float spacing = _r.LineSpacing * baseSize;
        // Spacing goes between lines, not after the last: three lines at size 20 with a
        // LineSpacing of 0.5 add 2 × 10 = 20 pixels.
        if (pass.Lines.size() > 1) pass.Height += spacing * static_cast<float>(pass.Lines.size() - 1);
        if (_r.BoxSize.y > 0 && pass.Height > _r.BoxSize.y + Slack) pass.Fits = false;
        // Matters above all when wrapping is off, as a long line can then be wider than the box
        // without any word being broken.
        if (_r.BoxSize.x > 0 && pass.Width > _r.BoxSize.x + Slack) pass.Fits = false;
    }

    // Gives the measured lines their coordinates, going down from y = 0 at the top. baseSize must
    // be the size the pass was measured at, because the pieces already hold scaled widths while
    // the line spacing is worked out again here.
    void Emit(const Pass& pass, float baseSize, TextLayoutResult& out) const {
        // Without a box width, lines align against the widest one, so centred or right-aligned
        // lines still line up with each other.
        const float boxWidth = _r.BoxSize.x > 0 ? _r.BoxSize.x : pass.Width;
        const float spacing = _r.LineSpacing * baseSize;
        // Sized up front because boxes are filled by character index while the pieces come in
        // visual order, which may run backwards through the text.
        out.Characters.assign(_t.Rich.Text.size(), CharacterBox{});
        float top = 0;
        for (size_t li = 0; li < pass.Lines.size(); ++li) {
            const LineDraft& d = pass.Lines[li];
            TextLine line;
            line.FirstCharacter = d.Start;
            line.CharacterCount = d.End - d.Start + (d.HasNewline ? 1 : 0);
            line.Ascender = top;
            line.Baseline = top - d.Ascent;
            line.Descender = line.Baseline + d.Descent;
            line.Width = d.ContentWidth;
            // Negative when an unwrapped line is wider than the box: centred text then sticks out
            // on both sides, and right-aligned text on the left.
            float free = boxWidth - d.ContentWidth;
            float offset = 0;
            float extraPerSpace = 0;
            switch (_r.Horizontal) {
                case HorizontalAlignment::Left:
                    offset = 0;
                    break;
                case HorizontalAlignment::Center:
                    offset = free / 2;
                    break;
                case HorizontalAlignment::Right:
                    offset = free;
                    break;
                case HorizontalAlignment::Justified: {
                    int spaces = 0;
                    for (int i = d.Start; i < d.ContentEnd; ++i) {
                        spaces += unicode::IsSpace(_t.Rich.Text[static_cast<size_t>(i)]) ? 1 : 0;
                    }
                    // With 20 free pixels and 4 spaces, each space grows by 5. A paragraph's last
                    // line, or a line without spaces or free width, is not stretched and falls
                    // back to the paragraph's starting side, the right edge for right-to-left
                    // text.
                    if (!d.LastOfParagraph && spaces > 0 && free > 0) {
                        extraPerSpace = free / static_cast<float>(spaces);
                    } else if (d.ParagraphRtl) {
                        offset = free;
                    }
                    break;
                }
            }
            line.Left = offset;
            // Trailing spaces sit at the paragraph's end side: on the left of a right-to-left line.
            float pen = d.ParagraphRtl ? offset - d.TrailingWidth : offset;
            // Each piece starts where the one before it on screen ended, so the pen returned by
            // one call must be passed to the next.
            for (size_t k = 0; k < d.PieceCount; ++k)
                pen = EmitPiece(pass.Pieces[d.FirstPiece + k], pen, line, static_cast<int>(li), extraPerSpace,
                                out);
            // Pieces do not cover the newline, so it gets its line index and box here. In
            // right-to-left text the line ends on the left, so the box goes at offset instead of
            // after the content.
            for (int i = d.Start; i < d.End + (d.HasNewline ? 1 : 0); ++i) {
                CharacterBox& box = out.Characters[static_cast<size_t>(i)];
                box.Line = static_cast<int>(li);
                if (i >= d.End) {
                    // The newline: an empty box at the line's end.
                    float x = d.ParagraphRtl ? offset : offset + d.ContentWidth;
                    SetBox(box, x, x, line.Baseline, d.Ascent, d.Descent - 0.0f);
                }
            }
            out.Lines.push_back(std::move(line));
            top -= d.Height + spacing;
        }
        for (size_t i = 0; i < out.Characters.size(); ++i) {
            out.Characters[i].Character = _t.Rich.Text[i];
            out.Characters[i].SourceIndex = _t.Rich.SourceIndex[i];
        }
    }

private:
    float SizeOf(int style, float baseSize) const {
        return _t.Rich.Styles[static_cast<size_t>(style)].SizeFor(baseSize);
    }
    // A size of 36 in a font with 1000 units per em gives 0.036 pixels per unit, so an advance of
    // 500 units becomes 18 pixels.
    float ScaleOf(FontId font, float size) const {
        return size / static_cast<float>(_fonts.Metrics(font).UnitsPerEm);
    }
    // Without any font a character still takes half an em, so boxes and sizes stay usable.
    float FallbackAdvance(float size) const { return _fonts.IsValid(_t.Primary) ? 0.0f : size * 0.5f; }

    // Lists the units a line may not split, with their widths at this size. Advances are stored in
    // font units, so another size needs a multiplication and no new shaping.
    void Clusters(const TextParagraph& p, float baseSize, std::vector<BreakCluster>& clusters) const {
        clusters.clear();
        const std::u32string& text = _t.Rich.Text;
        for (const TextItem& item : p.Items) {
            float size = SizeOf(item.Style, baseSize);
            float scale = ScaleOf(item.Font, size);
            for (int i = item.Start; i < item.End; ++i) {
                auto u = static_cast<size_t>(i);
                char32_t c = text[u];
                // A character inside a cluster extends the previous entry and adds no advance,
                // since the cluster's width was taken at its first character. The cluster counts
                // as space only if all its characters are spaces.
                if (!_t.ClusterStart[u] && !clusters.empty()) {
                    BreakCluster& last = clusters.back();
                    last.End = i + 1;
                    last.Space = last.Space && unicode::IsSpace(c);
                    continue;
                }
                BreakCluster cluster;
                cluster.Start = i;
                cluster.End = i + 1;
                cluster.Advance = static_cast<float>(_t.ClusterAdvance[u]) * scale + FallbackAdvance(size);
                cluster.Space = unicode::IsSpace(c);
                if (!clusters.empty()) {
                    const BreakCluster& prev = clusters.back();
                    char32_t before = text[static_cast<size_t>(prev.End - 1)];
                    // The break comes after a run of spaces, not before it: in "a  b" only b may
                    // start a line, which leaves both spaces to hang at the end of the line above.
                    cluster.BreakBefore = (prev.Space && !cluster.Space) || unicode::BreaksAround(c) ||
                                          unicode::BreaksAround(before);
                }
                clusters.push_back(cluster);
            }
        }
    }

    // Tells whether an item's shaped glyphs can be divided at this index and used as they are. An
    // item's edges qualify without a look at the flags; inside it, the index must start a cluster
    // and must not be marked as a place where a cut changes shapes.
    bool SafeCut(const TextItem& item, int at) const {
        if (at <= item.Start || at >= item.End) return true;
        auto u = static_cast<size_t>(at);
        return _t.ClusterStart[u] && !_t.UnsafeBefore[u];
    }

    // Fills one line from its character range: finds where the content ends, cuts the paragraph's
    // items to the line, sums the widths, puts the pieces in visual order and takes the line's
    // height. New pieces are appended to the list shared by all lines of the pass.
    void Draft(const TextParagraph& p, const LineRange& range, float baseSize, LineDraft& d,
               std::vector<Piece>& all) const {
        const std::u32string& text = _t.Rich.Text;
        d.Start = range.Start;
        d.End = range.End;
        d.ParagraphRtl = p.Bidi.RightToLeft;
        d.ContentEnd = range.End;
        while (d.ContentEnd > d.Start && unicode::IsSpace(text[static_cast<size_t>(d.ContentEnd - 1)]))
            --d.ContentEnd;
        // The white space and format controls that end a line read in the paragraph's direction, whatever
        // run they belong to: the spaces that hang past the line's end and those that cannot hang (a figure
        // space before a forced break). Every hanging space is one of them.
        int paragraphLevelFrom = d.ContentEnd;
        while (paragraphLevelFrom > d.Start &&
               TakesParagraphLevelAtLineEnd(text[static_cast<size_t>(paragraphLevelFrom - 1)]))
            --paragraphLevelFrom;
        d.FirstPiece = all.size();
        for (const TextItem& item : p.Items) {
            // Items follow the paragraph and not the lines, so one item may reach across several
            // lines; items outside this range leave a >= b and are skipped.
            int a = std::max(item.Start, range.Start);
            int b = std::min(item.End, range.End);
            if (a >= b) continue;
            // The content, the line-end white space it cannot hang and the hanging spaces become separate
            // pieces.
            int cuts[4] = {a, std::clamp(paragraphLevelFrom, a, b), std::clamp(d.ContentEnd, a, b), b};
            // For an item [0, 10) with paragraphLevelFrom 7 and ContentEnd 8, the cuts are 0, 7,
            // 8, 10 and give [0, 7), [7, 8) and [8, 10). Clamping makes stretches that miss the
            // item empty, and these are skipped.
            for (int k = 0; k < 3; ++k) {
                if (cuts[k] >= cuts[k + 1]) continue;
                uint8_t level = cuts[k] >= paragraphLevelFrom ? p.Bidi.BaseLevel() : item.Level;
                MakePiece(item, cuts[k], cuts[k + 1], level, range, p, baseSize, all.emplace_back());
            }
        }
        d.PieceCount = all.size() - d.FirstPiece;
        // Taken only after the loop, because appending pieces may move the list and leave an
        // earlier span dangling.
        const auto pieces = std::span<Piece>(all).subspan(d.FirstPiece, d.PieceCount);
        for (Piece& piece : pieces) {
            // Testing Start is enough: the cuts above split at ContentEnd, so no piece holds both
            // content and hanging spaces.
            if (piece.Start >= d.ContentEnd) {
                d.TrailingWidth += piece.Width;
            } else {
                d.ContentWidth += piece.Width;
            }
        }
        Reorder(pieces);
        // Line metrics come from the label's font at the largest size on the line.
        float largest = pieces.empty() ? baseSize : 0.0f;
        for (const Piece& piece : pieces) largest = std::max(largest, piece.Size);
        const FontMetrics& m = _fonts.Metrics(_t.Primary);
        float scale = largest / static_cast<float>(m.UnitsPerEm);
        d.Ascent = static_cast<float>(m.Ascender) * scale;
        d.Descent = static_cast<float>(m.Descender) * scale;
        // Some fonts state a line height below their ascent plus depth. With 1000 units against an
        // ascender of 900 and a descender of -300, the 1200 is used, so neighbouring lines do not
        // overlap.
        d.Height = std::max(static_cast<float>(m.LineHeight) * scale, d.Ascent - d.Descent);
    }

    // Finds the glyphs for [a, b) in the cheapest way that keeps them right: the item's whole run,
    // a stretch of that run, or a new shaping when the cut or the direction would change the
    // glyphs. The piece must be newly made, since Width is added to.
    void MakePiece(const TextItem& item, int a, int b, uint8_t level, const LineRange& line,
                   const TextParagraph& p, float baseSize, Piece& piece) const {
        piece.Item = &item;
        piece.Start = a;
        piece.End = b;
        piece.Level = level;
        // Line-end white space of a run against the paragraph's direction is shaped again the other way,
        // so its characters run in the paragraph's order.
        const bool turned = ((level & 1) != 0) != item.RightToLeft();
        piece.Size = SizeOf(item.Style, baseSize);
        piece.Scale = ScaleOf(item.Font, piece.Size);
        const std::vector<ShapedGlyph>& shaped = item.Shaped->Glyphs;
        if (!turned && a == item.Start && b == item.End) {
            piece.Glyphs = shaped.data();
            piece.GlyphCount = shaped.size();
        } else if (!turned && SafeCut(item, a) && SafeCut(item, b)) {
            // Clusters run one way through a shaped run (up, or down for right-to-left), so the glyphs of
            // [from, to) stand together.
            int from = a - item.Start;
            int to = b - item.Start;
            size_t first = 0;
            // Cluster values count from the item's start, hence the comparison with from and to
            // instead of a and b.
            while (first < shaped.size() && (shaped[first].Cluster < from || shaped[first].Cluster >= to))
                ++first;
            size_t last = first;
            while (last < shaped.size() && shaped[last].Cluster >= from && shaped[last].Cluster < to) ++last;
            piece.Glyphs = shaped.data() + first;
            piece.GlyphCount = last - first;
            piece.ClusterShift = from;
            auto inCut = [&](const ShapedGlyph& g) { return g.Cluster >= from && g.Cluster < to; };
            // If glyphs of the cut also turn up after the stretch just found, a pointer and a
            // count cannot describe them, so they are gathered in order into Owned.
            if (std::any_of(shaped.begin() + static_cast<std::ptrdiff_t>(last), shaped.end(), inCut)) {
                std::copy_if(shaped.begin(), shaped.end(), std::back_inserter(piece.Owned), inCut);
                piece.Glyphs = piece.Owned.data();
                piece.GlyphCount = piece.Owned.size();
            }
        } else {
            // A word broken across lines: each part is shaped on its own, with only its own line as context.
            const std::u32string_view text(_t.Rich.Text);
            ShapeRequest shape;
            shape.Text = text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
            // Context starts at the line's first character and After stops at the line's end, so a
            // letter at a break is not shaped as if joined to one on another line.
            shape.Before = text.substr(static_cast<size_t>(std::max(line.Start, p.Start)),
                                       static_cast<size_t>(a - std::max(line.Start, p.Start)));
            shape.After = text.substr(static_cast<size_t>(b), static_cast<size_t>(std::max(0, line.End - b)));
            shape.Font = item.Font;
            // The direction comes from the piece's level, not the item's, which is what turns
            // line-end white space around.
            shape.RightToLeft = (level & 1) != 0;
            shape.Script = item.Script;
            shape.Language = _t.Language;
            // Holding the shared pointer keeps the glyphs alive for as long as the piece, whatever
            // happens to the shaper's cache.
            piece.Reshaped = _shaper.Shape(shape);
            piece.Glyphs = piece.Reshaped->Glyphs.data();
            piece.GlyphCount = piece.Reshaped->Glyphs.size();
        }
        for (size_t g = 0; g < piece.GlyphCount; ++g)
            piece.Width += static_cast<float>(piece.Glyphs[g].XAdvance) * piece.Scale;
        // Adds nothing when there is a font. Without one, four characters at size 20 give 4 × 10 =
        // 40 pixels, the same advance EmitPiece uses for them.
        piece.Width += FallbackAdvance(piece.Size) * static_cast<float>(b - a);
    }

    // Reverses every run of pieces at or above each odd level, highest first (the bidi algorithm's rule L2).
    static void Reorder(std::span<Piece> pieces) {
        if (pieces.empty()) return;
        uint8_t highest = 0;
        // With no odd level on the line this stays above the highest level, so the loop below does
        // not run and the order is kept.
        uint8_t lowestOdd = 255;
        for (const Piece& p : pieces) {
            highest = std::max(highest, p.Level);
            if (p.Level & 1) lowestOdd = std::min(lowestOdd, p.Level);
        }
        // Pieces A B C D E with levels 0 1 2 1 0: level 2 reverses C alone, then level 1 reverses
        // B C D, giving A D C B E. Characters inside a piece are not touched here; EmitPiece
        // handles their direction.
        for (int level = highest; level >= lowestOdd && level > 0; --level) {
            size_t i = 0;
            while (i < pieces.size()) {
                if (pieces[i].Level < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < pieces.size() && pieces[j].Level >= level) ++j;
                std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(j));
                i = j;
            }
        }
    }

    void SetBox(CharacterBox& box, float x0, float x1, float baseline, float ascent, float descent) const {
        box.BottomLeft = {x0, baseline + descent};
        box.TopRight = {x1, baseline + ascent};
        box.Baseline = baseline;
        box.Ascender = baseline + ascent;
        box.Descender = baseline + descent;
    }

    // Places one piece from the pen rightwards, appends its glyphs to the line's runs, fills the
    // boxes of its characters and returns the pen after it. The line's Baseline must be set before
    // the call.
    float EmitPiece(const Piece& piece, float pen, TextLine& line, int lineIndex, float extraPerSpace,
                    TextLayoutResult& out) const {
        const std::u32string& text = _t.Rich.Text;
        const int count = piece.End - piece.Start;
        std::vector<uint8_t>& starts = _s.Starts;
        starts.assign(static_cast<size_t>(count), 0);
        // Marks the characters at which a cluster begins. Characters left at 0 have no glyph of
        // their own, such as the later letters of a ligature, and share the box width of the
        // cluster before them.
        for (size_t g = 0; g < piece.GlyphCount; ++g) {
            int cluster = piece.Cluster(g);
            if (cluster >= 0 && cluster < count) starts[static_cast<size_t>(cluster)] = 1;
        }
        // Boxes use the metrics of the piece's own font and size, which may differ from the line's
        // when fonts or sizes are mixed.
        const FontMetrics& m = _fonts.Metrics(piece.Item->Font);
        const float ascent = static_cast<float>(m.Ascender) * piece.Scale;
        const float descent = static_cast<float>(m.Descender) * piece.Scale;
        const bool rtl = (piece.Level & 1) != 0;
        GlyphRun* run = nullptr;
        // Shares a cluster's width evenly among its characters: three letters of a ligature from x
        // = 10 to 40 get 10–20, 20–30 and 30–40. Right to left, the leftmost share goes to the
        // last character.
        auto placeBoxes = [&](int first, int last, float x0, float x1) {
            int n = last - first;
            for (int k = 0; k < n; ++k) {
                int index = rtl ? last - 1 - k : first + k;
                CharacterBox& box = out.Characters[static_cast<size_t>(index)];
                float a = x0 + (x1 - x0) * static_cast<float>(k) / static_cast<float>(n);
                float b = x0 + (x1 - x0) * static_cast<float>(k + 1) / static_cast<float>(n);
                SetBox(box, a, b, line.Baseline, ascent, descent);
                char32_t c = text[static_cast<size_t>(index)];
                box.Visible = !unicode::IsSpace(c) && c >= 0x20;
                box.Line = lineIndex;
            }
        };
        if (piece.GlyphCount == 0) {
            // No font: advance by the stand-in width and leave the glyphs out.
            float width = FallbackAdvance(piece.Size);
            for (int i = 0; i < count; ++i) {
                int index = rtl ? piece.End - 1 - i : piece.Start + i;
                placeBoxes(index, index + 1, pen, pen + width);
                pen += width;
            }
            return pen;
        }
        size_t g = 0;
        while (g < piece.GlyphCount) {
            const int cluster = piece.Cluster(g);
            const float groupStart = pen;
            // The clamp keeps the index inside the piece, because it is used next to read the
            // style and later to write boxes.
            const int first = piece.Start + std::clamp(cluster, 0, count - 1);
            int last = first + 1;
            while (last < piece.End && !starts[static_cast<size_t>(last - piece.Start)]) ++last;
            // The cluster's first character decides the style, so a ligature that spans a colour
            // change is drawn in one colour.
            const CharacterStyle& style =
                _t.Rich.Styles[static_cast<size_t>(_t.Rich.StyleIndex[static_cast<size_t>(first)])];
            const Color color = style.TextColor ? *style.TextColor : _r.TextColor;
            // A colour change inside a piece opens another run while the glyphs keep the shapes
            // and advances they got together. The pointer is null at the start of each piece, so a
            // run does not reach across pieces.
            if (run == nullptr || !(run->TextColor == color)) {
                GlyphRun next;
                next.Font = piece.Item->Font;
                next.Size = piece.Size;
                next.Bold = _r.Bold || style.Bold;
                next.Italic = _r.Italic || style.Italic;
                next.TextColor = color;
                next.RightToLeft = rtl;
                next.Glyphs.reserve(piece.GlyphCount - g);
                line.Runs.push_back(std::move(next));
                run = &line.Runs.back();
            }
            // Takes all glyphs of the cluster, such as a base letter and its marks. Offsets move a
            // glyph away from the pen without moving the pen itself.
            for (; g < piece.GlyphCount && piece.Cluster(g) == cluster; ++g) {
                const ShapedGlyph& glyph = piece.Glyphs[g];
                run->Glyphs.push_back({glyph.GlyphId,
                                       {pen + static_cast<float>(glyph.XOffset) * piece.Scale,
                                        line.Baseline + static_cast<float>(glyph.YOffset) * piece.Scale},
                                       first});
                pen += static_cast<float>(glyph.XAdvance) * piece.Scale;
            }
            // Added before the boxes are placed, so a stretched space gets a wider box and no gap
            // opens between it and the next character.
            if (extraPerSpace > 0) {
                for (int i = first; i < last; ++i) {
                    if (unicode::IsSpace(text[static_cast<size_t>(i)])) pen += extraPerSpace;
                }
            }
            placeBoxes(first, last, groupStart, pen);
        }
        return pen;
    }

    const TextLayoutRequest& _r;
    const PreparedText& _t;
    TextShaper& _shaper;
    FontLibrary& _fonts;
    TextLayout::Scratch& _s;
};

// Moves everything down so the lines sit where the vertical alignment puts them in the box.
void AlignVertically(const TextLayoutRequest& r, const FontLibrary& fonts, FontId primary, float baseSize,
                     TextLayoutResult& out) {
    // The cases below read the first and last line, which do not exist for an empty result.
    if (out.Lines.empty()) return;
    // Without a box height the text's own height stands in, so Top, Middle and Bottom all leave
    // the lines in place.
    const float boxHeight = r.BoxSize.y > 0 ? r.BoxSize.y : out.Size.y;
    const float middle = -boxHeight / 2;
    float dy = 0;
    switch (r.Vertical) {
        case VerticalAlignment::Top:
            break;
        // Moving down is negative because y points up. A box of 100 with 40 pixels of text gives
        // -30 here and -60 for Bottom.
        case VerticalAlignment::Middle:
            dy = -(boxHeight - out.Size.y) / 2;
            break;
        case VerticalAlignment::Bottom:
            dy = -(boxHeight - out.Size.y);
            break;
        case VerticalAlignment::Baseline:
            dy = middle - out.Lines.front().Baseline;
            break;
        case VerticalAlignment::Capline: {
            const FontMetrics& m = fonts.Metrics(primary);
            // Uses the base size even if tags change the size of the first line, so such tags do
            // not alter the height of the capitals assumed here.
            float cap = static_cast<float>(m.CapHeight) * baseSize / static_cast<float>(m.UnitsPerEm);
            dy = middle - (out.Lines.front().Baseline + cap / 2);
            break;
        }
        case VerticalAlignment::Midline: {
            // The lines' own extent serves as a fallback when no glyph has ink, as in a label of
            // spaces. The first glyph with ink replaces it, and later ones widen the range.
            float inkTop = out.Lines.front().Ascender;
            float inkBottom = out.Lines.back().Descender;
            bool any = false;
            for (const TextLine& line : out.Lines) {
                for (const GlyphRun& run : line.Runs) {
                    float scale = run.Size / static_cast<float>(fonts.Metrics(run.Font).UnitsPerEm);
                    for (const PositionedGlyph& g : run.Glyphs) {
                        int top = 0;
                        int bottom = 0;
                        if (!fonts.GlyphInk(run.Font, g.GlyphId, top, bottom)) continue;
                        float t = g.Position.y + static_cast<float>(top) * scale;
                        float b = g.Position.y + static_cast<float>(bottom) * scale;
                        inkTop = any ? std::max(inkTop, t) : t;
                        inkBottom = any ? std::min(inkBottom, b) : b;
                        any = true;
                    }
                }
            }
            dy = middle - (inkTop + inkBottom) / 2;
            break;
        }
    }
    if (dy == 0) return;
    // Lines, glyphs and boxes each store absolute y values, so all of them have to move by the
    // same amount or selection and drawing would drift apart. Sizes and x positions are
    // unaffected.
    for (TextLine& line : out.Lines) {
        line.Baseline += dy;
        line.Ascender += dy;
        line.Descender += dy;
        for (GlyphRun& run : line.Runs) {
            for (PositionedGlyph& g : run.Glyphs) g.Position.y += dy;
        }
    }
    for (CharacterBox& box : out.Characters) {
        box.BottomLeft.y += dy;
        box.TopRight.y += dy;
        box.Baseline += dy;
        box.Ascender += dy;
        box.Descender += dy;
    }
}

}  // namespace

TextLayout::TextLayout(FontLibrary& fonts, size_t cacheCapacity)
    : _shaper(fonts, cacheCapacity), _scratch(std::make_unique<Scratch>()) {}

// Defined here because the header only declares Scratch, and the unique pointer needs the complete
// type to delete it.
TextLayout::~TextLayout() = default;

void TextLayout::ClearCaches() {
    _shaper.Cache().Clear();
    _bidi.Clear();
}

// Runs the whole sequence: prepare, choose a size, measure, emit, align. Preparing comes first and
// does not depend on the size, so the auto-size search repeats only the measuring.
TextLayoutResult TextLayout::Layout(const TextLayoutRequest& request) {
    TextLayoutResult out;
    PreparedText& text = _scratch->Text;
    PrepareText(request, _shaper, _bidi, text);
    out.VisibleText = text.Rich.Text;
    out.Links = text.Rich.Links;
    out.RightToLeft = !text.Paragraphs.empty() && text.Paragraphs.front().Bidi.RightToLeft;
    float size = std::max(0.0f, request.FontSize);
    LayoutRun run(request, text, _shaper, *_scratch);
    if (request.AutoSize) {
        // The largest size, in tenths of a pixel, at which the text fits; the smallest when none does.
        int low = static_cast<int>(std::ceil(std::max(0.0f, request.MinFontSize) * 10 - Slack));
        // Limits round inwards, so the result stays within them apart from the tolerance: a
        // minimum of 10.25 becomes 103 tenths and a maximum of 72.55 becomes 725. A maximum below
        // the minimum is raised to it.
        int high =
            static_cast<int>(std::floor(std::max(request.MinFontSize, request.MaxFontSize) * 10 + Slack));
        auto fits = [&](int tenths) {
            run.Measure(static_cast<float>(tenths) / 10, _scratch->Trial);
            return _scratch->Trial.Fits;
        };
        // The largest size is tried first, so short text needs a single trial. If the smallest
        // does not fit either, low is left as it is and the text overflows at that size.
        if (fits(high)) {
            low = high;
        } else if (fits(low)) {
            // low fits and high does not throughout the loop, which ends when they are neighbours.
            // From 100 and 720 the first try is 410, and at most ten are needed. This relies on
            // text that fits at one size also fitting at smaller ones.
            while (high - low > 1) {
                int mid = low + (high - low) / 2;
                (fits(mid) ? low : high) = mid;
            }
        }
        size = static_cast<float>(low) / 10;
    }
    out.FontSize = size;
    // Leaves after the font size, links and direction are set, but with no lines or boxes; Fits
    // keeps its default of true.
    if (text.Rich.Text.empty()) return out;
    Pass& pass = _scratch->Measured;
    // Measured again because Trial holds the last size tried, which need not be the one chosen.
    run.Measure(size, pass);
    out.Size = {pass.Width, pass.Height};
    out.Fits = pass.Fits;
    run.Emit(pass, size, out);
    // Must follow Emit, as it reads the baselines, glyph positions and total height and then
    // shifts them in place.
    AlignVertically(request, Fonts(), text.Primary, size, out);
    return out;
}

}  // namespace vk
