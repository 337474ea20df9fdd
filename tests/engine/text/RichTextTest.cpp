/*
 * Checks rich-text markup first in the parser alone, then through layout. The parser takes decoded
 * code points and returns the visible text, a style index for each visible character and the link
 * ranges, all counted without the tags. The layout tests then confirm that those indices still
 * line up with character boxes and glyph runs, and that a style change does not disturb the
 * shaping of joined letters.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "TextTestFonts.h"
#include "engine/text/Utf8.h"

namespace vk::test {

TEST(RichTextParsing, TagsAreStrippedAndUnknownOrBrokenTagsStayAsText) {
    struct Case {
        const char* markup;
        const char* visible;
    };
    // An opening tag with a bad value stays as text, yet its closing tag is still recognised and
    // dropped, so the #GG0000 row loses only </color>. An unknown tag keeps both halves, and a
    // close with nothing open vanishes.
    const Case cases[] = {
        {"<b>bold</b> and <i>italic</i>", "bold and italic"},
        {"<color=#FF0000>red</color><color=#00ff0080>half</color>", "redhalf"},
        {"<color=orange>named</color> <COLOR=\"Blue\">quoted</color>", "named quoted"},
        {"<size=70%>small</size><size=20>px</size><size=+4>more</size>", "smallpxmore"},
        {"<link=go>here</link>", "here"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad"},
        {"<color=nocolour>bad", "<color=nocolour>bad"},
        {"a < b > c", "a < b > c"},
        {"<>", "<>"},
        {"</b>stray close", "stray close"},
    };
    for (const Case& c : cases) {
        RichText rich = ParseRichText(utf8::Decode(c.markup));
        EXPECT_EQ(utf8::Encode(rich.Text), c.visible) << c.markup;
    }
    // Passing false turns parsing off, so even a valid tag comes through as text.
    EXPECT_EQ(utf8::Encode(ParseRichText(utf8::Decode("<b>x</b>"), false).Text), "<b>x</b>");
}

TEST(RichTextParsing, StylesNestAndColoursReadEveryForm) {
    // The visible text is "rbxrn": red, red bold, half-clear blue bold, red again, then unstyled.
    // Each close must restore what the enclosing tags had set, not reset to plain.
    RichText rich = ParseRichText(utf8::Decode("<color=red>r<b>b<color=#0000FF80>x</color></b>r</color>n"));
    ASSERT_EQ(rich.Text.size(), 5u);
    auto style = [&](size_t i) { return rich.Styles[static_cast<size_t>(rich.StyleIndex[i])]; };
    EXPECT_EQ(style(0).TextColor, Color(1, 0, 0, 1));
    EXPECT_TRUE(style(1).Bold);
    EXPECT_EQ(style(2).TextColor, Color(0, 0, 1, 128.0f / 255.0f));
    EXPECT_TRUE(style(2).Bold);
    EXPECT_FALSE(style(3).Bold);
    EXPECT_EQ(style(3).TextColor, Color(1, 0, 0, 1));
    // No colour is stored outside the tags, which leaves the choice to the label's own colour.
    EXPECT_FALSE(style(4).TextColor.has_value());
    EXPECT_EQ(ParseHexColor("#fff"), Color(1, 1, 1, 1));
    EXPECT_FALSE(ParseHexColor("#12345").has_value());
    EXPECT_FALSE(NamedTextColor("chartreuse").has_value());

    // Relative sizes are taken from the label's size, not from the enclosing tag: with 40 as the
    // base, 1.5em inside 50% gives 60, not 30. The last character, after both closes, is back at
    // 40.
    RichText sizes =
        ParseRichText(utf8::Decode("<size=50%>a<size=1.5em>b</size><size=12px>c</size></size>d"));
    EXPECT_FLOAT_EQ(sizes.Styles[static_cast<size_t>(sizes.StyleIndex[0])].SizeFor(40), 20);
    EXPECT_FLOAT_EQ(sizes.Styles[static_cast<size_t>(sizes.StyleIndex[1])].SizeFor(40), 60);
    EXPECT_FLOAT_EQ(sizes.Styles[static_cast<size_t>(sizes.StyleIndex[2])].SizeFor(40), 12);
    EXPECT_FLOAT_EQ(sizes.Styles[static_cast<size_t>(sizes.StyleIndex[3])].SizeFor(40), 40);
}

TEST(RichTextParsing, UnclosedLinkRunsToTheEnd) {
    RichText rich = ParseRichText(utf8::Decode("see <link=\"Rules\">the rules"));
    ASSERT_EQ(rich.Links.size(), 1u);
    EXPECT_EQ(rich.Links[0].Id, "Rules");
    // "see " takes indices 0 to 3, so the link starts at 4 and its nine characters reach the end
    // of the text. The quotes are not part of the id.
    EXPECT_EQ(rich.Links[0].FirstCharacterIndex, 4);
    EXPECT_EQ(rich.Links[0].Length, 9);
}

TEST_F(TextTest, RichTextSampleGivesLinksBoxesAndStyledRuns) {
    // In the visible text "here" is 6 to 9, "stamp" 14 to 18 and "small" 20 to 24; the ranges
    // tested below depend on this wording.
    const std::string markup =
        "Press <link=stamp><color=#EC0F0F>here</color></link> to <b>stamp</b> <size=50%>small</size> <foo>";
    TextLayoutRequest r;
    r.Text = markup;
    r.FontSize = 40;
    r.TextColor = Color(0, 0, 0, 1);
    TextLayoutResult result = layout->Layout(r);
    EXPECT_EQ(utf8::Encode(result.VisibleText), "Press here to stamp small <foo>");

    ASSERT_EQ(result.Links.size(), 1u);
    EXPECT_EQ(result.Links[0].Id, "stamp");
    EXPECT_EQ(result.Links[0].FirstCharacterIndex, 6);
    EXPECT_EQ(result.Links[0].Length, 4);

    // The boxes of "here" follow each other on the first line; 'h' points back into the markup.
    const CharacterBox& h = result.Characters[6];
    EXPECT_EQ(h.Character, U'h');
    // SourceIndex counts the tags as well: 6 characters, a 12-character link tag and a
    // 15-character colour tag put the h at 33. Byte and character positions agree only because the
    // markup is plain ASCII.
    EXPECT_EQ(h.SourceIndex, static_cast<int>(markup.find("here")));
    // Stops at 8 because each step also reads the next box, the last being the final letter of
    // "here".
    for (size_t i = 6; i < 9; ++i) {
        EXPECT_NEAR(result.Characters[i].TopRight.x, result.Characters[i + 1].BottomLeft.x, 0.01f);
        EXPECT_EQ(result.Characters[i].Line, 0);
        EXPECT_TRUE(result.Characters[i].Visible);
        EXPECT_GT(result.Characters[i].TopRight.y, result.Characters[i].BottomLeft.y);
    }
    EXPECT_FALSE(result.Characters[5].Visible);  // the space

    // Colour, bold and size reach the glyph runs.
    bool red = false;
    bool bold = false;
    bool small = false;
    for (const GlyphRun& run : result.Lines[0].Runs) {
        for (const PositionedGlyph& g : run.Glyphs) {
            if (g.Character >= 6 && g.Character < 10) {
                red = run.TextColor == Color(0xEC / 255.0f, 0x0F / 255.0f, 0x0F / 255.0f, 1);
                EXPECT_TRUE(red);
            } else if (g.Character >= 14 && g.Character < 19) {
                bold = run.Bold;
                EXPECT_TRUE(bold);
                EXPECT_NE(run.Font, result.Lines[0].Runs.front().Font);  // the family's bold face
            } else if (g.Character >= 20 && g.Character < 25) {
                small = run.Size == 20.0f;
                EXPECT_TRUE(small);
            } else {
                EXPECT_EQ(run.TextColor, Color(0, 0, 0, 1));
                EXPECT_FALSE(run.Bold);
            }
        }
    }
    EXPECT_TRUE(red && bold && small);
}

// Arabic letters take their shape from their neighbours, so shaping each colour separately would
// give the first letter its standalone form. Comparing glyphs character by character with the
// uncoloured word exposes that, and is meaningful only once both visible texts are known to match.
TEST_F(TextTest, ColourInsideAnArabicWordKeepsTheLettersJoined) {
    TextLayoutResult plain = Lay("سلام");
    TextLayoutResult coloured = Lay("س<color=red>لا</color>م");
    ASSERT_EQ(plain.VisibleText, coloured.VisibleText);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(GlyphsOf(plain, i), GlyphsOf(coloured, i)) << "character " << i;
}

}  // namespace vk::test
