/*
 * Checks how a font is chosen for a family, a style and a single character, then how its glyphs
 * become bitmaps. The lookup tests build their own FontLibrary and follow one path: Find turns a
 * family name into an id, FontFor swaps that id when the font lacks a letter, and the id's family
 * name shows who won. The parameterised test sends whole labels through layout and reads the font
 * off the resulting glyph runs. The last test takes ids and glyph indices from the fixture's
 * shared library and rasterises them. Where a log is captured, the capture is created before the
 * library so that errors raised during its construction count too.
 */
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TextTestFonts.h"
#include "engine/base/Log.h"
#include "engine/text/GlyphRasterizer.h"

namespace vk::test {

TEST(FontLibraryLookup, FindsTheFamiliesOfEveryScriptWeShip) {
    FontLibrary library;
    for (const char* family : {"Noto Sans", "Noto Naskh Arabic", "Noto Sans CJK JP"}) {
        FontId id = library.Find(family);
        ASSERT_TRUE(library.IsValid(id)) << family;
        EXPECT_EQ(library.FamilyName(id), family);
    }
    // An empty name asks for the default family. FontFor then returns the same id for a letter
    // this font has, as with A, and another family's id for one it lacks.
    FontId latin = library.Find("");
    EXPECT_EQ(library.FamilyName(latin), "Noto Sans");
    EXPECT_TRUE(library.HasGlyph(latin, U'Ж'));  // Cyrillic lives in the Latin family
    EXPECT_EQ(library.FamilyName(library.FontFor(latin, U'ب')), "Noto Naskh Arabic");
    EXPECT_EQ(library.FamilyName(library.FontFor(latin, U'日')), "Noto Sans CJK JP");
    EXPECT_EQ(library.FontFor(latin, U'A'), latin);
}

TEST(FontLibraryLookup, StylesUseRealFacesOrFakeThemWhenTheFamilyHasNone) {
    FontLibrary library;
    FontId bold = library.Find("Noto Sans", true, false);
    EXPECT_NE(bold, library.Find("Noto Sans"));
    EXPECT_FALSE(library.SyntheticBold(bold));
    // Naskh has no italic face: the regular face is slanted when drawn.
    FontId italic = library.Find("Noto Naskh Arabic", false, true);
    EXPECT_TRUE(library.SyntheticItalic(italic));
    // Two font ids can share one face: the slant belongs to the id, so equal face indices show
    // that no separate italic face was picked.
    EXPECT_EQ(library.FaceIndex(italic), library.FaceIndex(library.Find("Noto Naskh Arabic")));
}

TEST(FontLibraryLookup, MissingFamilyLogsOnceAndFallsBackToTheDefault) {
    LogCapture log;
    FontLibrary library;
    FontId id = library.Find("Imaginary Border Sans");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Imaginary Border Sans"));
    ASSERT_TRUE(library.IsValid(id));
    EXPECT_EQ(library.FamilyName(id), "Noto Sans");
    library.Find("Imaginary Border Sans");
    // The count covers construction and both lookups, so the second request for the same missing
    // name must stay silent.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // A label asking for it still shows its text.
    TextLayout layout(library);
    TextLayoutRequest r;
    r.Text = "Entry denied";
    r.FontFamily = "Imaginary Border Sans";
    TextLayoutResult result = layout.Layout(r);
    ASSERT_EQ(result.Lines.size(), 1u);
    ASSERT_FALSE(result.Lines[0].Runs.empty());
    // Glyph 0 is the font's missing-glyph box, so a nonzero id means a real letter shape was
    // found.
    for (const PositionedGlyph& g : result.Lines[0].Runs[0].Glyphs) EXPECT_NE(g.GlyphId, 0u);
    EXPECT_GT(result.Size.x, 0);
}

TEST(FontLibraryLookup, SettingsChooseTheDefaultAndFallbackFamilies) {
    LogCapture log;
    FontSettings settings;
    settings.DefaultFamily = "Noto Sans Arabic";
    // The unknown name comes first on purpose: it must be reported and passed over, leaving Noto
    // Sans to supply the Cyrillic letter that the Arabic default lacks.
    settings.FallbackFamilies = {"No Such Fallback", "Noto Sans"};
    FontLibrary library(settings);
    FontId primary = library.Find("");
    EXPECT_EQ(library.FamilyName(primary), "Noto Sans Arabic");
    EXPECT_EQ(library.FamilyName(library.FontFor(primary, U'Ж')), "Noto Sans");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Such Fallback"));
}

// A label's own font draws what it has; a letter of another script goes to the family of that script:
// Latin and Cyrillic to the default family (never to the CJK family, which also has Latin glyphs), Arabic
// script to Naskh, Japanese to CJK.
struct FallbackCase {
    const char* name;
    const char* labelFamily;
    const char* text;
    char32_t character;
    const char* family;
    // Found by the test framework through argument-dependent lookup; it makes a failure show the
    // case's name instead of the struct's raw bytes.
    friend void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptFallback : public TextTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ScriptFallback, EachScriptOfALabelIsDrawnByAFamilyThatHasIt) {
    const FallbackCase& c = GetParam();
    TextLayoutResult result = Lay(c.text, 32, TextDirection::Auto, c.labelFamily);
    // This index counts visible characters, the same numbering the glyphs carry in Character. In
    // "Passport گذرنامه" the first Persian letter is at 9, after eight letters and a space.
    const size_t at = result.VisibleText.find(c.character);
    ASSERT_NE(at, std::u32string::npos);
    // Points into result, which must outlive it. It stays null if no glyph claims the character,
    // which the assertion after the loops catches before the font is read.
    const GlyphRun* holder = nullptr;
    for (const TextLine& line : result.Lines) {
        for (const GlyphRun& run : line.Runs) {
            for (const PositionedGlyph& g : run.Glyphs) {
                EXPECT_NE(g.GlyphId, 0u) << "a character drawn as the missing glyph";
                if (g.Character == static_cast<int>(at)) holder = &run;
            }
        }
    }
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(fonts->FamilyName(holder->Font), c.family);
}

// The two digit cases belong together: after ABC the 4 is drawn by Noto Sans, while after an
// Arabic word the 1 stays in Naskh, so a digit's font depends on the text around it. The final
// lambda turns each case name into part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Labels, ScriptFallback,
    ::testing::Values(
        FallbackCase{"EnglishWordInPersian", "Noto Naskh Arabic", "گذرنامه Passport معتبر", U'P',
                     "Noto Sans"},
        FallbackCase{"DigitsAfterEnglishInPersian", "Noto Naskh Arabic", "شماره ABC 1234", U'4', "Noto Sans"},
        FallbackCase{"DigitsInArabicKeepTheLabelsFont", "Noto Naskh Arabic", "رقم 1234", U'1',
                     "Noto Naskh Arabic"},
        FallbackCase{"RussianWordInArabic", "Noto Naskh Arabic", "جواز Паспорт", U'П', "Noto Sans"},
        FallbackCase{"JapaneseInPersian", "Noto Naskh Arabic", "گذرنامه 日本", U'日', "Noto Sans CJK JP"},
        FallbackCase{"PersianInEnglish", "Noto Sans", "Passport گذرنامه", U'گ', "Noto Naskh Arabic"},
        FallbackCase{"EnglishInJapaneseKeepsItsFont", "Noto Sans CJK JP", "パスポート Passport", U'P',
                     "Noto Sans CJK JP"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, GlyphsRasterizeToCoverageBitmaps) {
    FontId font = fonts->Find("Noto Sans");
    GlyphBitmap a = RasterizeGlyph(*fonts, font, fonts->GlyphIndex(font, U'A'), 32);
    ASSERT_GT(a.Width, 5);
    // These size checks must stop the test on failure, because max_element on an empty bitmap
    // would return an end iterator that is then dereferenced.
    ASSERT_GT(a.Height, 15);
    EXPECT_EQ(a.Pixels.size(), static_cast<size_t>(a.Width * a.Height));
    EXPECT_GT(a.BearingY, 15);  // the capital stands above the baseline
    EXPECT_EQ(*std::max_element(a.Pixels.begin(), a.Pixels.end()), 255);
    // Bigger size, bigger bitmap; a space has no pixels; a bad size or font gives nothing rather than
    // failing.
    EXPECT_GT(RasterizeGlyph(*fonts, font, fonts->GlyphIndex(font, U'A'), 64).Height, a.Height);
    EXPECT_TRUE(RasterizeGlyph(*fonts, font, fonts->GlyphIndex(font, U' '), 32).Pixels.empty());
    EXPECT_TRUE(RasterizeGlyph(*fonts, font, fonts->GlyphIndex(font, U'A'), -3).Pixels.empty());
    EXPECT_TRUE(RasterizeGlyph(*fonts, NoFont, 1, 32).Pixels.empty());
    // A faked italic slants the regular face's outline.
    FontId naskh = fonts->Find("Noto Naskh Arabic");
    FontId fakeItalic = fonts->Find("Noto Naskh Arabic", false, true);
    // The glyph index is looked up once and used with both ids, which works because the faked
    // italic shares the regular face and therefore its glyph numbering.
    uint32_t beh = fonts->GlyphIndex(naskh, U'ب');
    GlyphBitmap upright = RasterizeGlyph(*fonts, naskh, beh, 40);
    GlyphBitmap slanted = RasterizeGlyph(*fonts, fakeItalic, beh, 40);
    EXPECT_NE(upright.Pixels, slanted.Pixels);
}

}  // namespace vk::test
