#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestFonts.h"
#include "engine/text/Utf8.h"

namespace vk::test {

namespace {

bool IsArabicLetter(char32_t c) {
    return c >= 0x0621 && c <= 0x06D3 && c != 0x0640;
}
bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

struct SentenceCase {
    const char* name;
    const char* text;
    const char* language;
};

class RightToLeftSentence : public TextTest, public ::testing::WithParamInterface<SentenceCase> {};

}  // namespace

TEST_P(RightToLeftSentence, JoinsItsLettersAndKeepsDigitsLeftToRight) {
    TextLayoutRequest r;
    r.Text = GetParam().text;
    r.Language = GetParam().language;
    r.FontSize = 32;
    TextLayoutResult result = layout->Layout(r);
    ASSERT_TRUE(result.RightToLeft);
    ASSERT_EQ(result.Lines.size(), 1u);
    const std::u32string& text = result.VisibleText;

    // Joined letters take other glyphs than the same letters shaped alone; ligatures never add glyphs.
    int letters = 0;
    int joined = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsArabicLetter(text[i])) continue;
        ++letters;
        std::vector<uint32_t> inSentence = GlyphsOf(result, static_cast<int>(i));
        TextLayoutResult alone = Lay(utf8::Encode(std::u32string(1, text[i])));
        std::vector<uint32_t> isolated = GlyphsOf(alone, 0);
        if (!inSentence.empty() && inSentence != isolated) ++joined;
        if (!inSentence.empty()) {
            EXPECT_NE(inSentence.front(), 0u) << "no glyph for character " << i;
        }
    }
    EXPECT_GT(joined * 2, letters) << joined << " of " << letters << " letters joined";
    EXPECT_LE(GlyphCount(result), static_cast<int>(text.size()));

    // Digits read left to right; the letters of each word right to left (a lam-alef pair may share one
    // place).
    std::vector<float> digitX;
    int pairs = 0;
    int leftward = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiDigit(text[i])) digitX.push_back(result.Characters[i].BottomLeft.x);
        if (i + 1 < text.size() && IsArabicLetter(text[i]) && IsArabicLetter(text[i + 1])) {
            float here = result.Characters[i].TopRight.x;
            float next = result.Characters[i + 1].TopRight.x;
            EXPECT_GE(here, next) << "at " << i;
            ++pairs;
            leftward += here > next ? 1 : 0;
        }
    }
    EXPECT_GE(leftward + 2, pairs);
    ASSERT_EQ(digitX.size(), 3u);
    EXPECT_LT(digitX[0], digitX[1]);
    EXPECT_LT(digitX[1], digitX[2]);
    // The first word is the rightmost.
    EXPECT_GT(result.Characters[0].BottomLeft.x, result.Characters[text.size() - 1].BottomLeft.x);
}

INSTANTIATE_TEST_SUITE_P(Sentences, RightToLeftSentence,
                         ::testing::Values(SentenceCase{"Arabic", "السلام عليكم، لدي 123 كتابا", "ar"},
                                           SentenceCase{"Persian", "سلام دنیا، من 123 کتاب دارم", "fa"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, EnglishWordInsidePersianKeepsItsLetterOrder) {
    TextLayoutResult result = Lay("من English بلدم");
    const std::u32string& text = result.VisibleText;
    size_t e = text.find(U'E');
    ASSERT_NE(e, std::u32string::npos);
    for (size_t i = e; i + 1 < e + 7; ++i) {
        EXPECT_LT(result.Characters[i].BottomLeft.x, result.Characters[i + 1].BottomLeft.x) << "at " << i;
    }
    // Persian reading order: the first word on the right, then the English word, then the last word on the
    // left.
    EXPECT_GT(result.Characters[0].BottomLeft.x, result.Characters[e + 6].TopRight.x);
    EXPECT_LT(result.Characters[text.size() - 1].TopRight.x, result.Characters[e].BottomLeft.x);
}

// A line that wraps inside a paragraph ends with white space that reads in the paragraph's direction,
// whatever run it belongs to: the spaces after a Latin word ending a Persian line lie left of the line, the
// first of them rightmost; a figure space where a long word is broken lies on the paragraph's end side of
// the word too. The same mirrored in an English paragraph.
struct LineEndCase {
    const char* name;
    std::string firstLine;  // what the box is made to hold
    std::string text;
    char32_t lastContent;  // the last character before the line-end white space
    bool rightToLeft;      // the paragraph's direction
    friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }
};

class LineEndWhiteSpace : public TextTest, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEndWhiteSpace, TakesTheParagraphsDirection) {
    const LineEndCase& c = GetParam();
    TextLayoutRequest r;
    r.Text = c.text;
    r.FontSize = 20;
    r.BoxSize = {Lay(c.firstLine, 20).Size.x + 1, 0};
    TextLayoutResult result = layout->Layout(r);
    ASSERT_EQ(result.RightToLeft, c.rightToLeft);
    ASSERT_GT(result.Lines.size(), 1u);
    const std::u32string& text = result.VisibleText;
    const size_t last = text.find(c.lastContent);
    ASSERT_NE(last, std::u32string::npos);
    const int line = result.Characters[last].Line;
    std::vector<size_t> content;
    std::vector<size_t> ending;
    for (size_t i = 0; i < text.size(); ++i) {
        if (result.Characters[i].Line != line || text[i] == U'\n') continue;
        (i > last ? ending : content).push_back(i);
    }
    ASSERT_FALSE(ending.empty()) << "the line ends without white space";
    ASSERT_EQ(ending.back() + 1, static_cast<size_t>(result.Lines[static_cast<size_t>(line)].FirstCharacter +
                                                     result.Lines[static_cast<size_t>(line)].CharacterCount));
    constexpr float eps = 0.01f;
    for (size_t k = 0; k < ending.size(); ++k) {
        const CharacterBox& box = result.Characters[ending[k]];
        if (k > 0) {
            const CharacterBox& before = result.Characters[ending[k - 1]];
            if (c.rightToLeft)
                EXPECT_LE(box.TopRight.x, before.BottomLeft.x + eps) << "white space " << k << " in order";
            else
                EXPECT_GE(box.BottomLeft.x, before.TopRight.x - eps) << "white space " << k << " in order";
        }
        for (size_t i : content) {
            const CharacterBox& ink = result.Characters[i];
            if (c.rightToLeft)
                EXPECT_LE(box.TopRight.x, ink.BottomLeft.x + eps) << "white space " << k << " / " << i;
            else
                EXPECT_GE(box.BottomLeft.x, ink.TopRight.x - eps) << "white space " << k << " / " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wrapped, LineEndWhiteSpace,
    ::testing::Values(LineEndCase{"SpacesAfterEnglishInPersian", "سلام abc", "سلام abc   def", U'c', true},
                      LineEndCase{"SpacesAfterPersianInEnglish", "go سلام", "go سلام   دنیا", U'م', false},
                      LineEndCase{"FigureSpacesWhereAWordBreaksInPersian", "abc\u2007\u2007",
                                  "س abc\u2007\u2007\u2007\u2007\u2007\u2007def", U'c', true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, DirectionOfTheRequestOverridesTheText) {
    TextLayoutResult ltr = Lay("abc", 32, TextDirection::RightToLeft);
    EXPECT_TRUE(ltr.RightToLeft);
    TextLayoutResult auto_ = Lay("abc", 32, TextDirection::Auto);
    EXPECT_FALSE(auto_.RightToLeft);
    // In a right-to-left paragraph "abc!" keeps its letters in order but puts the "!" on the left.
    TextLayoutResult mixed = Lay("abc!", 32, TextDirection::RightToLeft);
    EXPECT_LT(mixed.Characters[3].BottomLeft.x, mixed.Characters[0].BottomLeft.x);
    EXPECT_LT(mixed.Characters[0].BottomLeft.x, mixed.Characters[1].BottomLeft.x);
}

TEST_F(TextTest, JapaneseFallsBackToTheCjkFontAndWrapsBetweenCharacters) {
    TextLayoutRequest r;
    r.Text = "日本語のテキストを表示します";
    r.FontSize = 20;
    r.BoxSize = {90, 0};
    TextLayoutResult result = layout->Layout(r);
    ASSERT_GT(result.Lines.size(), 1u);
    for (const TextLine& line : result.Lines) {
        EXPECT_LE(line.Width, 90.01f);
        for (const GlyphRun& run : line.Runs) {
            EXPECT_EQ(fonts->FamilyName(run.Font), "Noto Sans CJK JP");
            for (const PositionedGlyph& g : run.Glyphs) EXPECT_NE(g.GlyphId, 0u);
        }
    }
    EXPECT_TRUE(result.Fits);
}

}  // namespace vk::test
