/*
 * Checks how a text layout fills a box: wrapping, broken words, automatic size, alignment,
 * justified lines, and the reuse of earlier work. Boxed builds a request, the shared layout turns
 * it into lines and character boxes, and the tests compare positions between the two. The origin
 * is the top left corner of the box with y pointing up, so lines further down have lower, negative
 * positions. A box side of 0 sets no limit in that direction. The shared layout keeps its cache
 * from test to test, so cache counts are compared with earlier readings, and the reuse test builds
 * layouts of its own.
 */
#include <gtest/gtest.h>

#include "TextTestFonts.h"

namespace vk::test {

namespace {

// Single spaces between plain words let the wrapping test expect exactly one space before each
// line start. The text must stay long enough to give more than two lines at widths 200 and 260.
constexpr const char* LongEnglish =
    "The inspector checks every passport at the frontier booth and stamps the papers of those who may enter";

TextLayoutRequest Boxed(const std::string& text, Vector2 box, float size = 20) {
    TextLayoutRequest r;
    r.Text = text;
    r.FontSize = size;
    r.BoxSize = box;
    return r;
}

}  // namespace

TEST_F(TextTest, LongLineWrapsAtSpacesWithinTheWidth) {
    TextLayoutResult result = layout->Layout(Boxed(LongEnglish, {200, 0}));
    ASSERT_GT(result.Lines.size(), 2u);
    const std::u32string& text = result.VisibleText;
    for (size_t i = 0; i < result.Lines.size(); ++i) {
        const TextLine& line = result.Lines[i];
        EXPECT_LE(line.Width, 200.01f);
        // Half the box width is the lower bound for every line, the last one included, so another
        // sentence, size or width may need another bound.
        EXPECT_GT(line.Width, 100.0f) << "line " << i << " is too short: a break was missed";
        if (i > 0) {
            // The space at a break belongs to the line it ends, and the next line starts directly
            // with its word.
            EXPECT_EQ(text[static_cast<size_t>(line.FirstCharacter) - 1], U' ');
            EXPECT_NE(text[static_cast<size_t>(line.FirstCharacter)], U' ');
            EXPECT_LT(line.Baseline, result.Lines[i - 1].Baseline);
        }
        // The line number stored with each character must agree with the character range stored in
        // the line, as callers may use either.
        for (int c = line.FirstCharacter; c < line.FirstCharacter + line.CharacterCount; ++c) {
            EXPECT_EQ(result.Characters[static_cast<size_t>(c)].Line, static_cast<int>(i));
        }
    }
    EXPECT_TRUE(result.Fits);
    // Every character lands on exactly one line.
    const TextLine& last = result.Lines.back();
    EXPECT_EQ(last.FirstCharacter + last.CharacterCount, static_cast<int>(text.size()));
}

TEST_F(TextTest, WordLongerThanTheLineBreaksBetweenCharacters) {
    TextLayoutResult result =
        layout->Layout(Boxed("a Pneumonoultramicroscopicsilicovolcanoconiosis b", {120, 0}));
    ASSERT_GT(result.Lines.size(), 2u);
    for (const TextLine& line : result.Lines) EXPECT_LE(line.Width, 120.01f);
    // Every line is within the width, yet the result does not count as fitting, because a word had
    // to be broken to get there.
    EXPECT_FALSE(result.Fits);
}

TEST_F(TextTest, NewlinesStartNewLinesAndEmptyLinesKeepTheirHeight) {
    TextLayoutResult result = layout->Layout(Boxed("first\n\nthird", {0, 0}));
    ASSERT_EQ(result.Lines.size(), 3u);
    EXPECT_EQ(result.Characters[7].Line, 2);  // the 't' of "third"
    EXPECT_EQ(result.Characters[5].Line, 0);  // the newline ends its line
    float step1 = result.Lines[0].Baseline - result.Lines[1].Baseline;
    float step2 = result.Lines[1].Baseline - result.Lines[2].Baseline;
    EXPECT_NEAR(step1, step2, 0.01f);
    // The empty line adds a full step to the height, so the block is three steps high and not two.
    EXPECT_NEAR(result.Size.y, step1 * 3, 0.01f);
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    TextLayoutRequest r = Boxed(LongEnglish, {300, 90});
    r.AutoSize = true;
    r.MinFontSize = 8;
    r.MaxFontSize = 72;
    TextLayoutResult result = layout->Layout(r);
    EXPECT_TRUE(result.Fits);
    EXPECT_GT(result.FontSize, 8.0f);
    EXPECT_LT(result.FontSize, 72.0f);
    EXPECT_LE(result.Size.y, 90.01f);

    // Laying out at a fixed size only 0.1 larger must fail. This shows that the size found is the
    // largest one to within 0.1, not merely one that fits.
    TextLayoutRequest bigger = r;
    bigger.AutoSize = false;
    bigger.FontSize = result.FontSize + 0.1f;
    EXPECT_FALSE(layout->Layout(bigger).Fits);

    // Text with room to spare stops at exactly the maximum, 72, although the request's own
    // FontSize is 20: with AutoSize on, that size is no upper limit.
    TextLayoutRequest shortText = r;
    shortText.Text = "OK";
    shortText.BoxSize = {300, 200};
    EXPECT_FLOAT_EQ(layout->Layout(shortText).FontSize, 72.0f);

    // No size from 8 up fits a height of 4. The layout then returns the minimum and reports that
    // it does not fit, so callers must look at Fits and not only at the size.
    TextLayoutRequest impossible = r;
    impossible.BoxSize = {300, 4};
    TextLayoutResult tooSmall = layout->Layout(impossible);
    EXPECT_FLOAT_EQ(tooSmall.FontSize, 8.0f);
    EXPECT_FALSE(tooSmall.Fits);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float left;  // expected line left as a share of the free width
        float top;   // expected block top as a share of the free height (downwards)
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 1},
    };
    for (const Case& c : cases) {
        TextLayoutRequest r = Boxed("Stamp", {400, 200});
        r.Horizontal = c.h;
        r.Vertical = c.v;
        TextLayoutResult result = layout->Layout(r);
        ASSERT_EQ(result.Lines.size(), 1u);
        const TextLine& line = result.Lines[0];
        EXPECT_NEAR(line.Left, (400 - line.Width) * c.left, 0.01f);
        // The tolerance is wider here because a glyph's ink need not start exactly at the line's
        // left edge.
        EXPECT_NEAR(result.Characters[0].BottomLeft.x, line.Left, 1.5f);  // the 'S' starts the line
        // Ascender is the height of the line's top within the box, hence the minus sign: a block
        // 24 high in the middle has its top at -(200 - 24) * 0.5 = -88.
        EXPECT_NEAR(line.Ascender, -(200 - result.Size.y) * c.top, 0.01f);
    }
    // Baseline alignment puts the baseline itself at half the height, -100 of 200, whatever the
    // height of the letters.
    TextLayoutRequest baseline = Boxed("Stamp", {400, 200});
    baseline.Vertical = VerticalAlignment::Baseline;
    EXPECT_NEAR(layout->Layout(baseline).Lines[0].Baseline, -100, 0.01f);
}

TEST_F(TextTest, JustifiedLinesFillTheWidthExceptTheLast) {
    TextLayoutRequest r = Boxed(LongEnglish, {260, 0});
    r.Horizontal = HorizontalAlignment::Justified;
    TextLayoutResult result = layout->Layout(r);
    ASSERT_GT(result.Lines.size(), 2u);
    for (size_t i = 0; i + 1 < result.Lines.size(); ++i) {
        const TextLine& line = result.Lines[i];
        // A wrapped line keeps its trailing space as an invisible character. Stepping back over it
        // finds the last visible character, which is the one that must touch the right edge at
        // 260.
        int lastVisible = line.FirstCharacter + line.CharacterCount - 1;
        while (!result.Characters[static_cast<size_t>(lastVisible)].Visible) --lastVisible;
        EXPECT_NEAR(result.Characters[static_cast<size_t>(lastVisible)].TopRight.x, 260, 0.05f)
            << "line " << i;
    }
    const TextLine& last = result.Lines.back();
    EXPECT_NEAR(result.Characters[static_cast<size_t>(last.FirstCharacter)].BottomLeft.x, 0, 1.5f);
}

// In a right-to-left line the trailing space comes last in reading order and so lies at the left
// end. Counting it on the right would push the first letter away from the edge.
TEST_F(TextTest, RightToLeftLineTrailingSpaceDoesNotShiftTheText) {
    TextLayoutRequest r = Boxed("سلام دنیا ", {300, 0});
    r.Horizontal = HorizontalAlignment::Right;
    TextLayoutResult result = layout->Layout(r);
    ASSERT_EQ(result.Lines.size(), 1u);
    // The first letter is the rightmost one and touches the right edge.
    EXPECT_NEAR(result.Characters[0].TopRight.x, 300, 0.05f);
}

TEST_F(TextTest, RepeatedLayoutOfALabelIsServedFromTheCache) {
    TextLayoutRequest r = Boxed("A label that is laid out on every frame: 42", {500, 0});
    layout->Layout(r);
    // Taken after the first layout as a baseline, since other tests may already have added to both
    // counts.
    size_t misses = layout->Cache().Misses();
    size_t hits = layout->Cache().Hits();
    TextLayoutResult again = layout->Layout(r);
    EXPECT_EQ(layout->Cache().Misses(), misses);
    EXPECT_GT(layout->Cache().Hits(), hits);
    EXPECT_FALSE(again.Lines.empty());
    // Another size reuses the shaped runs too.
    r.FontSize = 31;
    layout->Layout(r);
    EXPECT_EQ(layout->Cache().Misses(), misses);
}

// A layout keeps its working lists, the shaped runs and the paragraphs' levels between calls. Whatever it
// laid out before (a longer text, another direction, more lines, rich styles), laying a text out again must
// give what a fresh layout gives.
TEST_F(TextTest, LayingOutAfterOtherTextsGivesWhatAFreshLayoutGives) {
    struct Case {
        const char* text;
        float width;
        bool autoSize;
    };
    const Case cases[] = {
        {"بازرس گذرنامه را با دقت بررسی می‌کند و ۱۲ مهر دارد؛ "
         "امروز "
         "300 "
         "نفر "
         "منتظرند.",
         260, false},
        {"Short", 0, false},
        {"The inspector checks every passport\nand keeps <b>12</b> <color=red>stamps</color> on the desk.",
         220, false},
        {"مرز (بسته) است ABC 42", 0, false},
        {"Entry denied: a very long word Supercalifragilisticexpialidocious", 150, true},
        {"سلام\nدنیا\n", 0, false},
    };
    auto request = [](const Case& c) {
        TextLayoutRequest r;
        r.Text = c.text;
        r.RichText = true;
        r.FontSize = 24;
        // Only the automatic size case gets a height, 80, since without one nothing but the width
        // would limit the size. The others may grow downwards freely.
        r.BoxSize = {c.width, c.autoSize ? 80.f : 0.f};
        r.AutoSize = c.autoSize;
        r.MinFontSize = 8;
        r.MaxFontSize = 30;
        return r;
    };
    // Floats are compared exactly on purpose: the same text and settings must give the same
    // numbers, and a tolerance could hide leftovers of an earlier text.
    auto same = [](const TextLayoutResult& a, const TextLayoutResult& b) {
        // The counts are compared first because the loops below index b with the counts of a.
        if (a.VisibleText != b.VisibleText || a.Lines.size() != b.Lines.size() || a.FontSize != b.FontSize ||
            a.Characters.size() != b.Characters.size() || a.RightToLeft != b.RightToLeft)
            return false;
        for (size_t i = 0; i < a.Characters.size(); ++i)
            if (a.Characters[i].BottomLeft != b.Characters[i].BottomLeft ||
                a.Characters[i].Line != b.Characters[i].Line)
                return false;
        for (size_t l = 0; l < a.Lines.size(); ++l) {
            if (a.Lines[l].Runs.size() != b.Lines[l].Runs.size()) return false;
            for (size_t r = 0; r < a.Lines[l].Runs.size(); ++r) {
                const auto& ga = a.Lines[l].Runs[r].Glyphs;
                const auto& gb = b.Lines[l].Runs[r].Glyphs;
                if (ga.size() != gb.size()) return false;
                for (size_t g = 0; g < ga.size(); ++g)
                    if (ga[g].GlyphId != gb[g].GlyphId || ga[g].Position != gb[g].Position ||
                        ga[g].Character != gb[g].Character)
                        return false;
            }
        }
        return true;
    };
    std::vector<TextLayoutResult> fresh;
    for (const Case& c : cases) {
        // A new layout for each text, so nothing can carry over into the expected results. Only
        // the font library is shared.
        TextLayout alone(*fonts);
        fresh.push_back(alone.Layout(request(c)));
        ASSERT_FALSE(fresh.back().Lines.empty()) << c.text;
    }
    TextLayout shared(*fonts);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            // With six texts the second round runs from index 5 down to 0, so texts follow
            // different neighbours than before and meet the runs kept from the first round.
            size_t k = round == 0 ? i : std::size(cases) - 1 - i;  // the other way round the second time
            EXPECT_TRUE(same(shared.Layout(request(cases[k])), fresh[k]))
                << "round " << round << ": " << cases[k].text;
        }
    // Clearing must leave the layout usable, with the first text coming out the same when
    // everything has to be built again.
    shared.ClearCaches();
    EXPECT_TRUE(same(shared.Layout(request(cases[0])), fresh[0]));
}

// Empty text gives no line at all, unlike an empty line between newlines, so callers must not
// assume that Lines[0] exists.
TEST_F(TextTest, EmptyTextHasNoLinesAndNoSize) {
    TextLayoutResult result = Lay("");
    EXPECT_TRUE(result.Lines.empty());
    EXPECT_TRUE(result.Characters.empty());
    EXPECT_EQ(result.Size, Vector2(0, 0));
}

}  // namespace vk::test
