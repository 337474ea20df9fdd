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
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // A label asking for it still shows its text.
    TextLayout layout(library);
    TextLayoutRequest r;
    r.Text = "Papers, please";
    r.FontFamily = "Imaginary Border Sans";
    TextLayoutResult result = layout.Layout(r);
    ASSERT_EQ(result.Lines.size(), 1u);
    ASSERT_FALSE(result.Lines[0].Runs.empty());
    for (const PositionedGlyph& g : result.Lines[0].Runs[0].Glyphs) EXPECT_NE(g.GlyphId, 0u);
    EXPECT_GT(result.Size.x, 0);
}

TEST(FontLibraryLookup, SettingsChooseTheDefaultAndFallbackFamilies) {
    LogCapture log;
    FontSettings settings;
    settings.DefaultFamily = "Noto Sans Arabic";
    settings.FallbackFamilies = {"No Such Fallback", "Noto Sans"};
    FontLibrary library(settings);
    FontId primary = library.Find("");
    EXPECT_EQ(library.FamilyName(primary), "Noto Sans Arabic");
    EXPECT_EQ(library.FamilyName(library.FontFor(primary, U'Ж')), "Noto Sans");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Such Fallback"));
}

TEST_F(TextTest, GlyphsRasterizeToCoverageBitmaps) {
    FontId font = fonts->Find("Noto Sans");
    GlyphBitmap a = RasterizeGlyph(*fonts, font, fonts->GlyphIndex(font, U'A'), 32);
    ASSERT_GT(a.Width, 5);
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
    uint32_t beh = fonts->GlyphIndex(naskh, U'ب');
    GlyphBitmap upright = RasterizeGlyph(*fonts, naskh, beh, 40);
    GlyphBitmap slanted = RasterizeGlyph(*fonts, fakeItalic, beh, 40);
    EXPECT_NE(upright.Pixels, slanted.Pixels);
}

}  // namespace vk::test
