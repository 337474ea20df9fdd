#include <gtest/gtest.h>

#include "TextTestFonts.h"

namespace vk::test {

namespace {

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
        EXPECT_GT(line.Width, 100.0f) << "line " << i << " is too short: a break was missed";
        if (i > 0) {
            EXPECT_EQ(text[static_cast<size_t>(line.FirstCharacter) - 1], U' ');
            EXPECT_NE(text[static_cast<size_t>(line.FirstCharacter)], U' ');
            EXPECT_LT(line.Baseline, result.Lines[i - 1].Baseline);
        }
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

    TextLayoutRequest bigger = r;
    bigger.AutoSize = false;
    bigger.FontSize = result.FontSize + 0.1f;
    EXPECT_FALSE(layout->Layout(bigger).Fits);

    TextLayoutRequest shortText = r;
    shortText.Text = "OK";
    shortText.BoxSize = {300, 200};
    EXPECT_FLOAT_EQ(layout->Layout(shortText).FontSize, 72.0f);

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
        EXPECT_NEAR(result.Characters[0].BottomLeft.x, line.Left, 1.5f);  // the 'S' starts the line
        EXPECT_NEAR(line.Ascender, -(200 - result.Size.y) * c.top, 0.01f);
    }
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
        int lastVisible = line.FirstCharacter + line.CharacterCount - 1;
        while (!result.Characters[static_cast<size_t>(lastVisible)].Visible) --lastVisible;
        EXPECT_NEAR(result.Characters[static_cast<size_t>(lastVisible)].TopRight.x, 260, 0.05f)
            << "line " << i;
    }
    const TextLine& last = result.Lines.back();
    EXPECT_NEAR(result.Characters[static_cast<size_t>(last.FirstCharacter)].BottomLeft.x, 0, 1.5f);
}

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

TEST_F(TextTest, EmptyTextHasNoLinesAndNoSize) {
    TextLayoutResult result = Lay("");
    EXPECT_TRUE(result.Lines.empty());
    EXPECT_TRUE(result.Characters.empty());
    EXPECT_EQ(result.Size, Vector2(0, 0));
}

}  // namespace vk::test
